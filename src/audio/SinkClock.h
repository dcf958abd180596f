#pragma once
// The time base of the silent output: a real elapsed timer, or a clock a test moves by hand.

#include <QElapsedTimer>
#include <QtGlobal>
#include <algorithm>

class SinkClock {
public:
    virtual ~SinkClock() = default;
    // Microseconds since an arbitrary fixed start; never decreases.
    virtual qint64 nowMicroseconds() const = 0;
};

// Wall-clock time since construction.
class ElapsedSinkClock : public SinkClock {
public:
    ElapsedSinkClock() { m_timer.start(); }
    qint64 nowMicroseconds() const override { return m_timer.nsecsElapsed() / 1000; }

private:
    QElapsedTimer m_timer;
};

// Time that moves only when advanced, so tests decide how much sound has "played".
class ManualSinkClock : public SinkClock {
public:
    qint64 nowMicroseconds() const override { return m_now; }
    void advanceMilliseconds(qint64 ms) { m_now += std::max<qint64>(0, ms) * 1000; }

private:
    qint64 m_now = 0;
};
