// MBrowser: opens web pages in the user's default browser, through one installable instance.
#include "MBrowser.h"

#include "MPrompts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace {

MBrowser* g_currentBrowser = nullptr;

} // namespace

MBrowser* MBrowser::Current()
{
    if (g_currentBrowser)
        return g_currentBrowser;
    static MDesktopBrowser desktop;
    return &desktop;
}

void MBrowser::SetCurrent(MBrowser* browser)
{
    g_currentBrowser = browser;
}

bool OpenInBrowser(const QUrl& url, QWidget* parent)
{
    if (MBrowser::Current()->OpenUrl(url))
        return true;
    const QString address = url.toString();
    qWarning("The browser could not be started for %s", qUtf8Printable(address));
    MPrompts::Current()->Warning(
        parent, QCoreApplication::translate("MBrowser", "Browser Not Started"),
        QCoreApplication::translate("MBrowser", "The web browser could not be started. To see the page, open "
                                                "this address in a browser:\n\n%1")
            .arg(address));
    return false;
}

bool MDesktopBrowser::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
