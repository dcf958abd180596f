#pragma once
// The output used when there is no sound device: it pulls and discards the source's frames at
// the pace of a clock, so players, scrolling and karaoke advance exactly as with a device.

#include "audio/AudioSink.h"

#include <QObject>
#include <QVector>
#include <memory>

class QTimer;
class SinkClock;

class SilentSink : public QObject, public AudioSink {
    Q_OBJECT
public:
    // `clock` is not owned; nullptr uses a real elapsed timer of its own.
    explicit SilentSink(SinkClock* clock = nullptr, QObject* parent = nullptr);
    ~SilentSink() override;

    bool start(PullSource* source) override;
    void suspend() override;
    void resume() override;
    void stop() override;
    void setVolume(double volume) override;
    double volume() const override { return m_volume; }
    qint64 framesPlayed() const override { return m_framesPlayed; }
    qint64 framesQueued() const override { return 0; }
    QString error() const override { return {}; }
    State state() const override { return m_state; }

    // Pulls every frame that the clock says has played since the last call. A timer calls it
    // while playing; tests with a hand-moved clock call it after advancing the clock.
    void pump();

private:
    std::unique_ptr<SinkClock> m_ownClock;
    SinkClock* m_clock;
    QTimer* m_timer;
    PullSource* m_source = nullptr;
    State m_state = State::Stopped;
    double m_volume = 1.0;
    qint64 m_lastClock = 0;
    qint64 m_playedMicroseconds = 0;
    qint64 m_framesPlayed = 0;
    QVector<qint16> m_scratch;
};
