// MBrowser: opens web pages in the user's default browser, through one installable instance.
#include "MBrowser.h"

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

bool MDesktopBrowser::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
