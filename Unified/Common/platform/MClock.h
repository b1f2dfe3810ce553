// MClock: the current date and time and a monotonic millisecond count, through one installable instance.
#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>

#include <cstdint>

// The default instance reads the system clock; tests install a fixed or stepping one.
class MClock
{
public:
    virtual ~MClock() = default;

    // The installed instance, or the system clock when none is installed.
    static MClock* Current();
    // Null goes back to the system clock. The caller keeps ownership.
    static void SetCurrent(MClock* clock);

    virtual QDateTime Now() = 0;
    // Milliseconds from an arbitrary start; never goes back. For time budgets.
    virtual int64_t MonotonicMs() = 0;

    QDate Today() { return Now().date(); }
};

// QDateTime::currentDateTime and a QElapsedTimer started with the instance.
class MSystemClock : public MClock
{
public:
    MSystemClock();

    QDateTime Now() override;
    int64_t MonotonicMs() override;

private:
    QElapsedTimer m_timer;
};
