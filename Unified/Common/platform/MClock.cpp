// MClock: the current date and time and a monotonic millisecond count, through one installable instance.
#include "MClock.h"

namespace {

MClock* g_currentClock = nullptr;

} // namespace

MClock* MClock::Current()
{
    if (g_currentClock)
        return g_currentClock;
    static MSystemClock system;
    return &system;
}

void MClock::SetCurrent(MClock* clock)
{
    g_currentClock = clock;
}

MSystemClock::MSystemClock()
{
    m_timer.start();
}

QDateTime MSystemClock::Now()
{
    return QDateTime::currentDateTime();
}

int64_t MSystemClock::MonotonicMs()
{
    return m_timer.elapsed();
}
