/*
 * Writes 16-bit PCM samples, interleaved for stereo, to a WAV or MP3 file through one interface:
 * open() with the format, write() any number of times, then finish(), which completes the file and
 * commits it. Both encoders write through QSaveFile, so the target path is replaced only on a
 * successful commit. WAV writes its header with a zero data size first and rewrites it at finish
 * with the counted bytes. MP3 encodes through LAME in chunks and writes its Info frame over the
 * file's start at finish. encoderFor picks the encoder by file extension.
 */
#include "audio/AudioEncoder.h"
#include "audio/WavImage.h"

#include <QSaveFile>
#include <QVector>
#include <lame.h>

AudioEncoder::~AudioEncoder() = default;

namespace {

QByteArray streamHeader(const AudioFormat& format, qint64 dataBytes) {
    // The data size is capped so that it plus the 36 other header bytes still fits in 32 bits;
    // longer data keeps the capped size in the header.
    return wavHeader({format.sampleRate, format.channels, 16, false},
                     quint32(qMin<qint64>(dataBytes, 0xFFFFFFFFLL - 36)));
}

} // namespace

WavEncoder::WavEncoder() = default;
WavEncoder::~WavEncoder() = default;

bool WavEncoder::open(const QString& path, const AudioFormat& format) {
    m_format = format;
    m_dataBytes = 0;
    m_file = std::make_unique<QSaveFile>(path);
    // The header is 44 bytes; a short write fails the open and drops the file.
    if (!m_file->open(QIODevice::WriteOnly) || m_file->write(streamHeader(format, 0)) != 44) {
        m_error = m_file->errorString();
        m_file.reset();
        return false;
    }
    return true;
}

bool WavEncoder::write(const qint16* samples, qint64 frames) {
    if (!m_file)
        return false;
    // Two bytes per sample: for example, 1000 stereo frames are 4000 bytes.
    const qint64 bytes = frames * m_format.channels * 2;
    QByteArray little(reinterpret_cast<const char*>(samples), bytes);
    // WAV data is little-endian, so on big-endian machines each sample's two bytes are swapped in
    // the copy.
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
        for (qint64 i = 0; i + 1 < bytes; i += 2)
            std::swap(little[i], little[i + 1]);
    if (m_file->write(little) != bytes) {
        m_error = m_file->errorString();
        return false;
    }
    m_dataBytes += bytes;
    return true;
}

bool WavEncoder::finish() {
    if (!m_file)
        return false;
    // Seeks back to rewrite the header with the real data size; the write fails after a failed
    // seek, and nothing is committed.
    const bool ok = m_file->seek(0) && m_file->write(streamHeader(m_format, m_dataBytes)) == 44 &&
                    m_file->commit();
    if (!ok)
        m_error = m_file->errorString();
    // After finish, with or without success, further writes return false until the next open.
    m_file.reset();
    return ok;
}

Mp3Encoder::Mp3Encoder(int kbps) : m_kbps(kbps) {}

Mp3Encoder::~Mp3Encoder() {
    release();
}

void Mp3Encoder::release() {
    if (m_lame)
        lame_close(m_lame);
    m_lame = nullptr;
    m_file.reset();
}

bool Mp3Encoder::open(const QString& path, const AudioFormat& format) {
    // An encoder can be reopened; the earlier LAME state and file are released first.
    release();
    m_format = format;
    m_lame = lame_init();
    if (!m_lame) {
        m_error = QStringLiteral("The MP3 encoder could not start.");
        return false;
    }
    lame_set_in_samplerate(m_lame, format.sampleRate);
    lame_set_num_channels(m_lame, format.channels);
    lame_set_out_samplerate(m_lame, format.sampleRate);
    lame_set_brate(m_lame, m_kbps);
    lame_set_VBR(m_lame, vbr_off);
    lame_set_quality(m_lame, 3);
    // Mono input is encoded as a mono stream.
    if (format.channels == 1)
        lame_set_mode(m_lame, MONO);
    if (lame_init_params(m_lame) < 0) {
        m_error = QStringLiteral("The MP3 encoder does not take %1 Hz at %2 kbit/s.")
                      .arg(format.sampleRate)
                      .arg(m_kbps);
        release();
        return false;
    }
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = m_file->errorString();
        release();
        return false;
    }
    return true;
}

bool Mp3Encoder::write(const qint16* samples, qint64 frames) {
    if (!m_lame || !m_file)
        return false;
    // The encoder takes at most a second at a time so its output buffer stays small.
    QByteArray out;
    QVector<qint16> mono;
    while (frames > 0) {
        const int chunk = int(qMin<qint64>(frames, 44100));
        // The buffer is sized by 1.25 times the frames plus 7200 bytes: a full chunk of 44100
        // frames gets 62325 bytes.
        out.resize(int(1.25 * chunk) + 7200);
        auto* pcm = const_cast<short*>(reinterpret_cast<const short*>(samples));
        const int n =
            m_format.channels == 2
                ? lame_encode_buffer_interleaved(m_lame, pcm, chunk,
                                                 reinterpret_cast<unsigned char*>(out.data()),
                                                 int(out.size()))
                : lame_encode_buffer(m_lame, pcm, pcm, chunk,
                                     reinterpret_cast<unsigned char*>(out.data()), int(out.size()));
        if (n < 0 || m_file->write(out.constData(), n) != n) {
            m_error = n < 0 ? QStringLiteral("The MP3 encoder failed.") : m_file->errorString();
            return false;
        }
        // The pointer advances by frames times channels: 100000 stereo frames go as 44100, 44100
        // and 11800 frames, moving 88200 samples after each full chunk.
        samples += qint64(chunk) * m_format.channels;
        frames -= chunk;
    }
    return true;
}

bool Mp3Encoder::finish() {
    if (!m_lame || !m_file)
        return false;
    // Flushes the frames that LAME still holds into the file's end.
    QByteArray out(7200, '\0');
    const int n =
        lame_encode_flush(m_lame, reinterpret_cast<unsigned char*>(out.data()), int(out.size()));
    bool ok = n >= 0 && m_file->write(out.constData(), n) == n;
    // The Info header at the start tells players the exact length.
    QByteArray tag(4096, '\0');
    const size_t tagSize =
        lame_get_lametag_frame(m_lame, reinterpret_cast<unsigned char*>(tag.data()), tag.size());
    // A tag larger than the buffer is not written, and the file is committed without it.
    if (ok && tagSize > 0 && tagSize <= size_t(tag.size()))
        ok = m_file->seek(0) && m_file->write(tag.constData(), qint64(tagSize)) == qint64(tagSize);
    ok = ok && m_file->commit();
    if (!ok)
        m_error = m_file->errorString();
    // A failed commit leaves the uncommitted QSaveFile to be dropped here, so the target is not
    // replaced.
    release();
    return ok;
}

std::unique_ptr<AudioEncoder> encoderFor(const QString& path, int kbps) {
    // The extension alone decides: "take.MP3" gets the MP3 encoder, and any other name, "take.ogg"
    // included, gets WAV.
    if (path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive))
        return std::make_unique<Mp3Encoder>(kbps);
    return std::make_unique<WavEncoder>();
}
