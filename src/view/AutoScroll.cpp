#include "view/AutoScroll.h"

#include "database/SongValues.h"

#include <QTimer>
#include <cmath>

namespace {

// How far the recording may move between two ticks beyond what the time passed explains before
// it counts as a jump (a seek, or a new section start) that the view follows at once.
constexpr double JumpToleranceMs = 250;
// How often a timed scroll looks whether its recording has started.
constexpr int WaitingIntervalMs = 20;

int roundedInterval(double ms) {
    // Whole-number rounding sends halves to the even neighbour.
    return qMax(1, int(std::nearbyint(ms)));
}

} // namespace

AutoScroll::AutoScroll(ScrollSurface& surface, const ScrollClock& clock, QObject* parent)
    : QObject(parent), m_surface(surface), m_clock(clock), m_timer(new QTimer(this)) {
    m_timer->setObjectName(QStringLiteral("Timer3"));
    m_timer->setInterval(m_intervalMs);
    connect(m_timer, &QTimer::timeout, this, &AutoScroll::tick);
}

AutoScroll::~AutoScroll() = default;

int AutoScroll::speedOfTempo(const QString& tempo) {
    return qBound(MinimumSpeed, SongValues::tempo(tempo), MaximumSpeed);
}

void AutoScroll::setSpeed(int ms) {
    m_speed = qBound(MinimumSpeed, ms, MaximumSpeed);
    m_timed = false;
    m_waiting = false;
    startTimer(m_speed);
    if (m_running)
        m_timer->start();
}

bool AutoScroll::toggleFixed() {
    if (m_running) {
        stop();
        return false;
    }
    startFixed();
    return true;
}

void AutoScroll::startFixed() {
    m_timed = false;
    m_waiting = false;
    m_recording = nullptr;
    m_step = 1;
    startTimer(m_speed);
    m_wanted = true;
    m_timer->start();
    setRunning(true);
}

void AutoScroll::pauseOrResume() {
    m_timed = false;
    if (m_waiting) {
        // Nothing scrolled yet: a resume scrolls at the set speed.
        m_waiting = false;
        startTimer(m_speed);
    }
    if (m_running) {
        m_timer->stop();
        setRunning(false);
    } else if (m_wanted) {
        startTimer(m_intervalMs);
        m_timer->start();
        setRunning(true);
    }
}

void AutoScroll::stop() {
    m_timer->stop();
    m_wanted = false;
    m_waiting = false;
    m_recording = nullptr;
    setRunning(false);
}

void AutoScroll::startTimed(const RecordingSource& recording) {
    m_recording = &recording;
    m_timed = true;
    m_waiting = true;
    m_step = 1;
    m_wanted = true;
    startTimer(WaitingIntervalMs);
    m_timer->start();
    setRunning(true);
    // A recording that plays already (no delayed start) is followed from now on.
    tick();
}

void AutoScroll::startTimer(int intervalMs) {
    m_intervalMs = qMax(1, intervalMs);
    // The coarse timer may fire 5 % late, which short intervals cannot afford.
    m_timer->setTimerType(m_intervalMs < PreciseBelowMs ? Qt::PreciseTimer : Qt::CoarseTimer);
    m_timer->setInterval(m_intervalMs);
    anchorFixed();
}

void AutoScroll::setRunning(bool running) {
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged(running);
}

void AutoScroll::anchorFixed() {
    m_anchorMs = m_clock.nowMs();
    m_moved = 0;
}

void AutoScroll::tick() {
    if (!m_running)
        return;
    if (m_timed && m_recording)
        timedTick();
    else
        fixedTick();
}

void AutoScroll::fixedTick() {
    // One pixel per interval, counted on the clock (a tick a little early still moves).
    const qint64 elapsed = m_clock.nowMs() - m_anchorMs;
    const qint64 due = (elapsed + m_intervalMs / 2) / m_intervalMs;
    m_step = int(qMax<qint64>(0, due - m_moved));
    m_moved = qMax(m_moved, due);
    move(m_step);
}

void AutoScroll::timedTick() {
    const RecordingTime now = m_recording->recordingTime();
    if (m_waiting) {
        if (now.state == RecordingTime::Waiting)
            return;
        if (now.state != RecordingTime::Playing || now.lengthMs <= 0 || now.playingLengthMs <= 0 ||
            m_surface.maximum() <= 0) {
            // The start was called off or there is nothing to follow.
            stop();
            emit finished();
            return;
        }
        beginTimed(now);
        return;
    }
    const qint64 wall = m_clock.nowMs();
    if (now.state == RecordingTime::Paused || now.state == RecordingTime::Waiting) {
        // A paused recording holds the view where it is.
        m_lastWallMs = wall;
        m_lastRecordingMs = now.positionMs;
        return;
    }
    const int distance = m_surface.maximum();
    if (now.state == RecordingTime::Stopped || now.lengthMs <= 0 || now.playingLengthMs <= 0 ||
        distance <= 0) {
        stop();
        emit finished();
        return;
    }
    const double ideal = distance * qBound(0.0, now.positionMs / now.lengthMs, 1.0);
    const double rate = now.lengthMs / now.playingLengthMs;
    const double moved = now.positionMs - m_lastRecordingMs;
    const double explained = double(wall - m_lastWallMs) * rate;
    m_lastWallMs = wall;
    m_lastRecordingMs = now.positionMs;
    // A tempo change gives the recording a new playing length: the interval follows it.
    setPeriod(now.playingLengthMs / distance);
    if (moved < -JumpToleranceMs || moved > explained + JumpToleranceMs) {
        // A seek: the view goes where the recording now is.
        m_step = 1;
        const int target = int(std::nearbyint(ideal));
        m_surface.setPosition(target);
        if (target >= distance) {
            stop();
            emit finished();
        }
        return;
    }
    if (m_intervalMs < CorrectionBelowMs || m_forceCorrection) {
        // Behind the recording: one pixel more each tick; ahead: one less, down to standing
        // still; in step: one pixel a tick.
        const double achieved = m_surface.position();
        if (achieved < ideal - 0.5)
            ++m_step;
        else if (achieved > ideal + 0.5)
            m_step = qMax(0, m_step - 1);
        else
            m_step = 1;
    }
    move(m_step);
}

void AutoScroll::beginTimed(const RecordingTime& now) {
    m_waiting = false;
    m_step = 1;
    const int distance = m_surface.maximum();
    // A section that starts later in the recording starts lower in the song.
    const double ideal = distance * qBound(0.0, now.positionMs / now.lengthMs, 1.0);
    m_surface.setPosition(int(std::nearbyint(ideal)));
    m_lastWallMs = m_clock.nowMs();
    m_lastRecordingMs = now.positionMs;
    m_periodMs = 0;
    setPeriod(now.playingLengthMs / distance);
}

void AutoScroll::setPeriod(double periodMs) {
    if (periodMs == m_periodMs)
        return;
    m_periodMs = periodMs;
    const int interval = roundedInterval(periodMs);
    if (interval != m_intervalMs || m_timer->interval() != interval)
        startTimer(interval);
}

bool AutoScroll::move(int step) {
    const int bottom = m_surface.maximum();
    const int target = qMin(m_surface.position() + step, qMax(0, bottom));
    if (step > 0)
        m_surface.setPosition(target);
    if (target >= bottom) {
        stop();
        emit finished();
        return true;
    }
    return false;
}
