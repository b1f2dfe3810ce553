// ScriptedBrowser: records the pages the program asks the browser to open, and opens none.
#include "ScriptedBrowser.h"

ScriptedBrowser::ScriptedBrowser()
    : m_previous(MBrowser::Current())
{
    MBrowser::SetCurrent(this);
}

ScriptedBrowser::~ScriptedBrowser()
{
    MBrowser::SetCurrent(m_previous);
}

int ScriptedBrowser::EndFailedOpeners()
{
    const QList<LateFailure> failures = m_lateFailures;
    m_lateFailures.clear();
    for (const LateFailure& failed : failures) {
        if (failed)
            failed();
    }
    return failures.size();
}

bool ScriptedBrowser::OpenUrl(const QUrl& url, const LateFailure& failed)
{
    m_opened.append(url);
    if (m_refuse)
        return false;
    if (m_failLater)
        m_lateFailures.append(failed);
    return true;
}
