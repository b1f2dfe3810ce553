// ScriptedClock: a clock that stands still or moves a fixed step at every reading.
#pragma once

#include "MClock.h"

// Installs itself as MClock::Current for its lifetime and puts the previous instance back afterwards.
class ScriptedClock : public MClock
{
public:
    explicit ScriptedClock(const QDateTime& start, int64_t stepMs = 0);
    ~ScriptedClock() override;

    ScriptedClock(const ScriptedClock&) = delete;
    ScriptedClock& operator=(const ScriptedClock&) = delete;

    // Each reading returns the current time, then moves both clocks by the step.
    QDateTime Now() override;
    int64_t MonotonicMs() override;

    void Advance(int64_t ms);
    void SetStep(int64_t ms) { m_stepMs = ms; }
    int Readings() const { return m_readings; }

private:
    MClock* m_previous;
    QDateTime m_now;
    int64_t m_ms = 0;
    int64_t m_stepMs;
    int m_readings = 0;
};
