/*
 * Plays a pull source on a Qt sound device. start checks that the device takes 16-bit PCM at the
 * source's rate and channel count, then hands QAudioSink a PullDevice whose reads call the source.
 * Frames played and queued are derived from the sink's processed time and its free buffer bytes.
 * Every start stops the previous play first, and stop deletes the sink before the device it reads
 * from.
 */
#include "audio/DeviceSink.h"

#include "audio/PullSource.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>

// Hands the sink's reads to the pull source.
class PullDevice : public QIODevice {
public:
    explicit PullDevice(PullSource* source, QObject* parent) : QIODevice(parent), m_source(source) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // Reports 64 KiB ready until the source runs short, so the sink keeps reading; afterwards 0
    // lets it go idle.
    qint64 bytesAvailable() const override { return m_ended ? 0 : 1 << 16; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_ended)
            return 0;
        const int frameBytes = 2 * m_source->format().channels;
        // Whole frames only: in stereo (4 bytes a frame), a 4098-byte read asks for 1024 frames.
        const qint64 frames = maxSize / frameBytes;
        const qint64 got = m_source->pull(reinterpret_cast<qint16*>(data), frames);
        // A short pull marks the end for good; later reads return 0 without calling the source.
        if (got < frames)
            m_ended = true;
        return got * frameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    PullSource* m_source;
    bool m_ended = false;
};

DeviceSink::DeviceSink(const QAudioDevice& device, QObject* parent)
    : QObject(parent), m_device(device) {}

DeviceSink::~DeviceSink() {
    stop();
}

bool DeviceSink::start(PullSource* source) {
    stop();
    if (!source)
        return false;
    const AudioFormat wanted = source->format();
    QAudioFormat format;
    format.setSampleRate(wanted.sampleRate);
    format.setChannelCount(wanted.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!m_device.isFormatSupported(format)) {
        m_error = QStringLiteral("The sound device does not take 16-bit PCM at %1 Hz.")
                      .arg(wanted.sampleRate);
        return false;
    }
    m_sampleRate = wanted.sampleRate;
    m_bytesPerFrame = 2 * wanted.channels;
    m_sink = new QAudioSink(m_device, format, this);
    // The buffer is a whole number of frames, at least one: 200 ms at 44100 Hz stereo gives 8820
    // frames, or 35280 bytes.
    m_sink->setBufferSize(qMax(1, m_sampleRate * m_bufferMilliseconds / 1000) * m_bytesPerFrame);
    m_sink->setVolume(m_volume);
    m_pull = new PullDevice(source, this);
    m_sink->start(m_pull);
    if (m_sink->error() != QAudio::NoError) {
        m_error = QStringLiteral("The sound device could not be opened.");
        stop();
        return false;
    }
    m_error.clear();
    return true;
}

void DeviceSink::setBufferMilliseconds(int milliseconds) {
    // Clamped to 20..2000 ms; only the next start uses it.
    m_bufferMilliseconds = qBound(20, milliseconds, 2000);
}

void DeviceSink::suspend() {
    if (m_sink)
        m_sink->suspend();
}

void DeviceSink::resume() {
    if (m_sink)
        m_sink->resume();
}

void DeviceSink::stop() {
    if (m_sink) {
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
    }
    delete m_pull;
    m_pull = nullptr;
}

void DeviceSink::setVolume(double volume) {
    m_volume = qBound(0.0, volume, 1.0);
    if (m_sink)
        m_sink->setVolume(m_volume);
}

qint64 DeviceSink::framesPlayed() const {
    // Derived from the sink's processed microseconds: 1,500,000 us at 44100 Hz is 66150 frames.
    return m_sink ? m_sink->processedUSecs() * m_sampleRate / 1000000 : 0;
}

qint64 DeviceSink::framesQueued() const {
    return m_sink ? (m_sink->bufferSize() - m_sink->bytesFree()) / m_bytesPerFrame : 0;
}

AudioSink::State DeviceSink::state() const {
    if (!m_sink)
        return State::Stopped;
    switch (m_sink->state()) {
    case QAudio::ActiveState:
        return State::Playing;
    case QAudio::SuspendedState:
        return State::Suspended;
    case QAudio::IdleState:
        return State::Idle;
    default:
        return State::Stopped;
    }
}
