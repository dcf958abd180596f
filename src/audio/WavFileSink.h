#pragma once
// An output into a 16-bit PCM WAV file: frames are pulled when asked (as fast as they can be
// made) and the file is written whole when the play stops.

#include "audio/AudioFormat.h"
#include "audio/AudioSink.h"

#include <QVector>

class WavFileSink : public AudioSink {
public:
    explicit WavFileSink(const QString& path);
    ~WavFileSink() override;

    bool start(PullSource* source) override;
    void suspend() override;
    void resume() override;
    // Writes the file (through a save file, so a failure leaves no half file) and stops.
    void stop() override;
    void setVolume(double volume) override;
    double volume() const override { return m_volume; }
    qint64 framesPlayed() const override { return m_framesPlayed; }
    qint64 framesQueued() const override { return 0; }
    QString error() const override { return m_error; }
    State state() const override { return m_state; }

    // Pulls up to `frames` frames into the file; returns how many the source gave.
    qint64 render(qint64 frames);
    // stop() and whether the file was written.
    bool finish();

private:
    QString m_path;
    PullSource* m_source = nullptr;
    AudioFormat m_format;
    State m_state = State::Stopped;
    double m_volume = 1.0;
    qint64 m_framesPlayed = 0;
    QVector<qint16> m_samples;
    QString m_error;
    bool m_written = false;
};
