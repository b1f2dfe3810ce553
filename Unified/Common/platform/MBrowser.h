// MBrowser: opens web pages in the user's default browser, through one installable instance.
#pragma once

class QUrl;
class QWidget;

// The default instance hands the address to the desktop; tests install one that records it.
class MBrowser
{
public:
    virtual ~MBrowser() = default;

    // The installed instance, or the desktop's one when none is installed.
    static MBrowser* Current();
    // Null goes back to the desktop's instance. The caller keeps ownership.
    static void SetCurrent(MBrowser* browser);

    // False when nothing could be asked to show the page; whether a browser really started is unknown.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

// Opens the page in the installed instance; when no browser could be asked to show it, says so in a warning
// (parent: its window) that names the address to open by hand. False then.
bool OpenInBrowser(const QUrl& url, QWidget* parent);

// QDesktopServices::openUrl.
class MDesktopBrowser : public MBrowser
{
public:
    bool OpenUrl(const QUrl& url) override;
};
