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

bool ScriptedBrowser::OpenUrl(const QUrl& url)
{
    m_opened.append(url);
    return !m_refuse;
}
