// MJustAHeadingDlg: the "Not a Topic" notice, shown when a chapter heading of the topic catalogue is activated.
#include "MJustAHeadingDlg.h"

#include "MPreferences.h"

#include "ui_MJustAHeadingDlg.h"

MJustAHeadingDlg::MJustAHeadingDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(new Ui::MJustAHeadingDlg)
{
    m_form->setupUi(this);
}

MJustAHeadingDlg::~MJustAHeadingDlg()
{
    delete m_form;
}

void MJustAHeadingDlg::on_MJustAHeadingDlg_accepted()
{
    MPreferences* prefs = MPreferences::Current();
    const int32_t shown = m_form->dontShowAgain->isChecked() ? 0 : 1;
    // Only a change is written.
    if ((prefs->m_warnOnHeadingClick != 0) == (shown != 0))
        return;
    prefs->m_warnOnHeadingClick = shown;
    prefs->Save();
}
