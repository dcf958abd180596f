/*
 * An output with no device, paced by a clock. start hands it a source, a 20 ms timer calls pump,
 * and pump pulls and throws away as many frames as the clock's elapsed time covers. suspend and
 * resume stop and restart that pacing, and the sink turns Idle by itself once the source runs dry.
 */
#include "audio/SilentSink.h"

#include "audio/PullSource.h"
#include "audio/SinkClock.h"

#include <QTimer>
#include <algorithm>

// Without a given clock, m_ownClock is built first because it is declared before m_clock, so
// m_clock can point at it.
SilentSink::SilentSink(SinkClock* clock, QObject* parent)
    : QObject(parent), m_ownClock(clock ? nullptr : new ElapsedSinkClock),
      m_clock(clock ? clock : m_ownClock.get()), m_timer(new QTimer(this)) {
    m_timer->setInterval(20);
    connect(m_timer, &QTimer::timeout, this, &SilentSink::pump);
}

SilentSink::~SilentSink() = default;

bool SilentSink::start(PullSource* source) {
    // Starting again drops any earlier source and counts from zero.
    stop();
    if (!source)
        return false;
    m_source = source;
    m_framesPlayed = 0;
    m_playedMicroseconds = 0;
    m_lastClock = m_clock->nowMicroseconds();
    m_state = State::Playing;
    m_timer->start();
    return true;
}

void SilentSink::suspend() {
    if (m_state != State::Playing)
        return;
    // Pulls what has played up to now, so those frames are not lost to the pause.
    pump();
    m_state = State::Suspended;
    m_timer->stop();
}

void SilentSink::resume() {
    if (m_state != State::Suspended)
        return;
    // Counting from now keeps the suspended time out of the played total.
    m_lastClock = m_clock->nowMicroseconds();
    m_state = State::Playing;
    m_timer->start();
}

void SilentSink::stop() {
    m_timer->stop();
    m_source = nullptr;
    m_state = State::Stopped;
}

void SilentSink::setVolume(double volume) {
    m_volume = qBound(0.0, volume, 1.0);
}

void SilentSink::pump() {
    if (m_state != State::Playing || !m_source)
        return;
    const qint64 now = m_clock->nowMicroseconds();
    // A clock that goes backwards adds nothing.
    m_playedMicroseconds += std::max<qint64>(0, now - m_lastClock);
    m_lastClock = now;
    const AudioFormat format = m_source->format();
    // Frames owed come from the total played time and not from each tick, so rounding does not
    // build up; 20 ms at 44,100 Hz gives 882.
    const qint64 due = m_playedMicroseconds * format.sampleRate / 1000000 - m_framesPlayed;
    qint64 left = due;
    while (left > 0) {
        const qint64 chunk = std::min<qint64>(left, 4096);
        m_scratch.resize(chunk * format.channels);
        const qint64 got = m_source->pull(m_scratch.data(), chunk);
        m_framesPlayed += got;
        left -= got;
        // A short pull means the source has ended, so the sink goes Idle and lets go of it.
        if (got < chunk) {
            m_state = State::Idle;
            m_timer->stop();
            m_source = nullptr;
            return;
        }
    }
}
