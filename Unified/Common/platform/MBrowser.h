// MBrowser: opens web pages in the user's default browser, through one installable instance.
#pragma once

class QUrl;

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

// QDesktopServices::openUrl.
class MDesktopBrowser : public MBrowser
{
public:
    bool OpenUrl(const QUrl& url) override;
};
