#pragma once
// The output on a real sound device: Qt's QAudioSink in pull mode with a buffer of about 200 ms
// (an owner may choose another).

#include "audio/AudioSink.h"

#include <QAudioDevice>
#include <QObject>

class QAudioSink;
class PullDevice;

class DeviceSink : public QObject, public AudioSink {
    Q_OBJECT
public:
    explicit DeviceSink(const QAudioDevice& device, QObject* parent = nullptr);
    ~DeviceSink() override;

    bool start(PullSource* source) override;
    void suspend() override;
    void resume() override;
    void stop() override;
    void setVolume(double volume) override;
    double volume() const override { return m_volume; }
    qint64 framesPlayed() const override;
    qint64 framesQueued() const override;
    QString error() const override { return m_error; }
    State state() const override;
    void setBufferMilliseconds(int milliseconds) override;

private:
    QAudioDevice m_device;
    QAudioSink* m_sink = nullptr;
    PullDevice* m_pull = nullptr;
    int m_sampleRate = 44100;
    int m_bytesPerFrame = 4;
    int m_bufferMilliseconds = 200;
    double m_volume = 1.0;
    QString m_error;
};
