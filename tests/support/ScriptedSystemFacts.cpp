// ScriptedSystemFacts: a desktop, screen count and default printer that the test chooses.
#include "ScriptedSystemFacts.h"

ScriptedSystemFacts::ScriptedSystemFacts(const QSize& desktop, int screens, const QString& printer)
    : m_previous(MSystemFacts::Current())
    , m_desktop(desktop)
    , m_screens(screens)
    , m_printer(printer)
{
    MSystemFacts::SetCurrent(this);
}

ScriptedSystemFacts::~ScriptedSystemFacts()
{
    MSystemFacts::SetCurrent(m_previous);
}
