// ScriptedClock: a clock that stands still or moves a fixed step at every reading.
#include "ScriptedClock.h"

ScriptedClock::ScriptedClock(const QDateTime& start, int64_t stepMs)
    : m_previous(MClock::Current())
    , m_now(start)
    , m_stepMs(stepMs)
{
    MClock::SetCurrent(this);
}

ScriptedClock::~ScriptedClock()
{
    MClock::SetCurrent(m_previous);
}

QDateTime ScriptedClock::Now()
{
    const QDateTime now = m_now;
    ++m_readings;
    Advance(m_stepMs);
    return now;
}

int64_t ScriptedClock::MonotonicMs()
{
    const int64_t ms = m_ms;
    ++m_readings;
    Advance(m_stepMs);
    return ms;
}

void ScriptedClock::Advance(int64_t ms)
{
    m_now = m_now.addMSecs(ms);
    m_ms += ms;
}
