// MPreferencePage: the base of the preferences dialog's pages, which all edit the dialog's one working copy.
#include "MPreferencePage.h"

MPreferencePage::MPreferencePage(MPreferences* workingCopy, QWidget* parent)
    : QWidget(parent)
    , m_preferences(workingCopy)
{
}

void MPreferencePage::restoreDefaults()
{
}

bool MPreferencePage::okToAccept()
{
    return true;
}
