// UpdatePageAndVersion: what the update pages and dialogs show of the product: its update page and version.
#include "UpdatePageAndVersion.h"

#include "MBrowser.h"
#include "ProgramInfo.h"

#include <QtCore/QUrl>

QString RunningVersionText()
{
    return ProgramInfo::Current()->m_version.print(2).ToQString();
}

void OpenUpdatePage(QWidget* parent)
{
    OpenInBrowser(QUrl(ProgramInfo::Current()->m_updatePage), parent);
}
