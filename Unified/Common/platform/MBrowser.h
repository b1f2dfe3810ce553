// MBrowser: opens web pages in the user's default browser, through one installable instance.
#pragma once

#include <QtCore/QString>

#include <functional>

class QUrl;
class QWidget;

// The default instance hands the address to the desktop; tests install one that records it.
class MBrowser
{
public:
    // Called on the GUI thread when an opener that had started says afterwards that it showed nothing.
    using LateFailure = std::function<void()>;

    virtual ~MBrowser() = default;

    // The installed instance, or the desktop's one when none is installed.
    static MBrowser* Current();
    // Null goes back to the desktop's instance. The caller keeps ownership.
    static void SetCurrent(MBrowser* browser);

    // False when nothing could be asked to show the page. True once an opener was asked; where the opener
    // reports its result only when it ends, failed is called then. Never waits for the opener.
    virtual bool OpenUrl(const QUrl& url, const LateFailure& failed) = 0;
};

// Opens the page in the installed instance; when no browser could be asked to show it, or the opener says
// later that it failed, says so in a warning (parent: its window, while it exists) that names the address to
// open by hand. False when the failure was known at once.
bool OpenInBrowser(const QUrl& url, QWidget* parent);

// Runs an opener program with the address as its one argument (no shell between) and reports its failure
// when it exits with a status other than 0, crashes or cannot be run. Nothing waits for it.
class MProcessBrowser : public MBrowser
{
public:
    explicit MProcessBrowser(const QString& program);

    bool OpenUrl(const QUrl& url, const LateFailure& failed) override;

private:
    QString m_program;
};

// On Linux and the other free desktops xdg-open through MProcessBrowser, whose exit status tells whether a
// page was shown; elsewhere, or where xdg-open is missing, QDesktopServices::openUrl.
class MDesktopBrowser : public MBrowser
{
public:
    bool OpenUrl(const QUrl& url, const LateFailure& failed) override;
};
