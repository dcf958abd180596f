/*
 * Turns a decoded MP3 into the 16-bit stereo frames an audio sink pulls. pull() takes float frames
 * from the decoder, passing them through SoundTouch only when tempo, pitch or rate are not
 * neutral. It then runs the equaliser, the spectrum tap, the optional encoder at full gain and
 * finally the volume. The position is a recording frame where counting began plus the frames
 * handed out since, scaled by the speed. Each seek or setting change calls rebase(), which clears
 * that count and the processor's buffered samples.
 */
#include "audio/Mp3Stream.h"

#include "audio/AudioEncoder.h"

#include <QFile>
#include <cmath>
#include <soundtouch/SoundTouch.h>

namespace {

// Frames asked of the decoder per refill of the processor; 4096 frames fill 8192 floats of
// m_input.
constexpr qint64 chunkFrames = 4096;

// Cuts a fixed-width field at its first NUL byte, so padding after the text is dropped, then trims
// surrounding spaces.
QString latin8(const QByteArray& block, int from, int length) {
    QByteArray field = block.mid(from, length);
    const int zero = field.indexOf('\0');
    if (zero >= 0)
        field.truncate(zero);
    // ID3v1 has no declared code page; the 8-bit text is read as Latin-1.
    return QString::fromLatin1(field).trimmed();
}

} // namespace

// Returns a tag with present false when the file cannot be opened, is under 128 bytes or lacks the
// marker; the marker is compared after upper-casing, so "tag" matches too.
Id3v1Tag readId3v1(const QString& path) {
    Id3v1Tag tag;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 128 || !file.seek(file.size() - 128))
        return tag;
    const QByteArray block = file.read(128);
    if (block.size() != 128 || block.left(3).toUpper() != "TAG")
        return tag;
    tag.present = true;
    // Fields are 30 bytes each: title at offsets 3 to 32, artist 33 to 62, album 63 to 92.
    tag.title = latin8(block, 3, 30);
    tag.artist = latin8(block, 33, 30);
    tag.album = latin8(block, 63, 30);
    return tag;
}

Mp3Stream::Mp3Stream() : m_processor(std::make_unique<soundtouch::SoundTouch>()) {
    m_processor->setSampleRate(Mp3Decoder::rate);
    m_processor->setChannels(2);
}

Mp3Stream::~Mp3Stream() = default;

bool Mp3Stream::load(const QString& path) {
    unload();
    if (!m_decoder.open(path))
        return false;
    m_path = path;
    m_tag = readId3v1(path);
    rebase(0);
    return true;
}

void Mp3Stream::unload() {
    m_decoder.close();
    m_path.clear();
    m_tag = {};
    m_processor->clear();
    m_spectrum.clear();
    m_baseFrame = m_outputFrames = 0;
    m_ended = m_decoderEnded = false;
}

bool Mp3Stream::processing() const {
    // With all three neutral, the decoder feeds pull() directly and SoundTouch is bypassed.
    return m_tempoPercent != 0 || m_pitch != 0 || m_rate != 1;
}

void Mp3Stream::configureProcessor() {
    const qint64 here = positionBytes() / bytesPerFrame;
    m_processor->setTempoChange(m_tempoPercent);
    m_processor->setPitchSemiTones(m_pitch);
    m_processor->setRate(m_rate);
    // Samples already inside the processor were made for the old settings: start again here.
    if (isLoaded())
        setPositionBytes(here * bytesPerFrame);
}

void Mp3Stream::rebase(qint64 frame) {
    m_baseFrame = frame;
    m_outputFrames = 0;
    m_processor->clear();
    m_equalizer.reset();
    m_decoderEnded = false;
    m_ended = false;
}

double Mp3Stream::rateRatio() const {
    if (!isLoaded())
        return 0;
    // Example: tempo +50 and rate 2 give 1.5 × 2 = 3.
    return (1 + m_tempoPercent / 100) * m_rate;
}

qint64 Mp3Stream::lengthBytes() const {
    return isLoaded() ? m_decoder.lengthFrames() * bytesPerFrame : 0;
}

qint64 Mp3Stream::positionBytes() const {
    if (!isLoaded())
        return 0;
    const double speed = processing() ? rateRatio() : 1.0;
    // Example: base 1000 with 441 frames given at speed 1.5 gives 1000 + 662 = 1662 frames, 6648
    // bytes. Once ended, a known length is reported exactly; otherwise a known length only caps
    // the result.
    qint64 frame = m_baseFrame + qint64(std::llround(m_outputFrames * speed));
    if (m_ended || (m_decoder.lengthFrames() > 0 && frame > m_decoder.lengthFrames()))
        frame = qMax(frame, m_decoder.lengthFrames());
    if (m_decoder.lengthFrames() > 0)
        frame = qMin(frame, m_decoder.lengthFrames());
    return frame * bytesPerFrame;
}

void Mp3Stream::setPositionBytes(qint64 bytes) {
    if (!isLoaded())
        return;
    // Integer division aligns down, so 10 bytes become frame 2. The rebase happens whatever seek
    // returns.
    qint64 frame = qMax<qint64>(0, bytes / bytesPerFrame);
    if (m_decoder.lengthFrames() > 0)
        frame = qMin(frame, m_decoder.lengthFrames());
    m_decoder.seek(frame);
    rebase(frame);
}

double Mp3Stream::bytesToSeconds(qint64 bytes) const {
    if (!isLoaded())
        return 0;
    return double(bytes) / bytesPerFrame / Mp3Decoder::rate;
}

void Mp3Stream::setTempoPercent(double percent) {
    m_tempoPercent = qBound(-90.0, percent, 400.0);
    configureProcessor();
}

void Mp3Stream::setPitchSemitones(double semitones) {
    m_pitch = qBound(-24.0, semitones, 24.0);
    configureProcessor();
}

void Mp3Stream::setRate(double factor) {
    m_rate = qBound(0.1, factor, 4.0);
    configureProcessor();
}

void Mp3Stream::setVolume(double volume) {
    m_volume = qBound(0.0, volume, 1.0);
}

qint64 Mp3Stream::fillFromProcessor(float* out, qint64 frames) {
    // Decodes chunk by chunk until the processor holds enough frames or the decoder is drained. A
    // short chunk marks the end and flushes the processor so its tail can still be received; later
    // calls only drain what is left.
    while (qint64(m_processor->numSamples()) < frames && !m_decoderEnded) {
        m_input.resize(chunkFrames * 2);
        const qint64 got = m_decoder.read(m_input.data(), chunkFrames);
        if (got > 0)
            m_processor->putSamples(m_input.constData(), uint(got));
        if (got < chunkFrames) {
            m_decoderEnded = true;
            m_processor->flush();
        }
    }
    return qint64(m_processor->receiveSamples(out, uint(frames)));
}

qint64 Mp3Stream::pull(qint16* samples, qint64 frames) {
    if (!isLoaded() || m_ended || frames <= 0)
        return 0;
    m_floats.resize(frames * 2);
    float* buffer = m_floats.data();
    const qint64 got =
        processing() ? fillFromProcessor(buffer, frames) : m_decoder.read(buffer, frames);
    m_equalizer.process(buffer, got);
    m_spectrum.feed(buffer, got);
    auto toPcm = [](float v, double gain) {
        // The clamp to [-1, 32767/32768] keeps the scaled value inside qint16: 1.0 becomes 32767
        // and -1.0 becomes -32768.
        return qint16(std::lround(qBound(-1.0, v * gain, 32767.0 / 32768.0) * 32768.0));
    };
    // The encoder gets the frames at gain 1, so the volume never changes a recording.
    if (m_encoder) {
        m_pcm.resize(got * 2);
        for (qint64 i = 0; i < got * 2; ++i)
            m_pcm[i] = toPcm(buffer[i], 1.0);
        m_encoder->write(m_pcm.constData(), got);
    }
    for (qint64 i = 0; i < got * 2; ++i)
        samples[i] = toPcm(buffer[i], m_volume);
    m_outputFrames += got;
    // A short answer is taken as the end; later pulls return 0 until a seek or load rebases.
    if (got < frames)
        m_ended = true;
    return got;
}
