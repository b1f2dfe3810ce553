// ScriptedBrowser: records the pages the program asks the browser to open, and opens none.
#pragma once

#include "MBrowser.h"

#include <QtCore/QList>
#include <QtCore/QUrl>

// Installs itself as MBrowser::Current for its lifetime and puts the previous instance back afterwards.
class ScriptedBrowser : public MBrowser
{
public:
    ScriptedBrowser();
    ~ScriptedBrowser() override;

    ScriptedBrowser(const ScriptedBrowser&) = delete;
    ScriptedBrowser& operator=(const ScriptedBrowser&) = delete;

    const QList<QUrl>& Opened() const { return m_opened; }
    // From now on every page is refused, as where no browser can be started; they are still recorded.
    void RefuseAll() { m_refuse = true; }
    // From now on every page is taken, as by an opener that starts, and its failure is kept for
    // EndFailedOpeners, as an opener's exit status arrives after the call.
    void FailAfterStarting() { m_failLater = true; }
    // Reports each kept failure once, in order; how many there were.
    int EndFailedOpeners();

    bool OpenUrl(const QUrl& url, const LateFailure& failed) override;

private:
    MBrowser* m_previous;
    QList<QUrl> m_opened;
    QList<LateFailure> m_lateFailures;
    bool m_refuse = false;
    bool m_failLater = false;
};
