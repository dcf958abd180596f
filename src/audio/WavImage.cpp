/*
 * Builds and reads PCM WAV images in memory. wavHeader writes the RIFF, fmt and data chunk
 * headers, and wavImage puts 16-bit little-endian samples after them. readWavImage walks the
 * chunks of an image and turns 8- or 16-bit data into 16-bit samples. convertChannels turns mono
 * into stereo or back.
 */
#include "audio/WavImage.h"

#include "platform/LittleEndian.h"

QByteArray wavHeader(const WavLayout& layout, quint32 dataBytes) {
    const int fmtBytes = layout.extendedFormat ? 18 : 16;
    const int blockAlign = layout.channels * layout.bitsPerSample / 8;
    QByteArray out;
    // The header is 12 bytes of RIFF, 8 of fmt chunk header and 8 of data chunk header around the
    // fmt body, which makes 44 bytes with a 16-byte fmt.
    out.reserve(28 + fmtBytes);
    out.append("RIFF");
    // The RIFF size counts everything after its own 8 bytes: "WAVE", the fmt chunk with its
    // header, and the data chunk with its header.
    appendLittleEndian<quint32>(out, quint32(20 + fmtBytes) + dataBytes);
    out.append("WAVEfmt ");
    appendLittleEndian<quint32>(out, quint32(fmtBytes));
    appendLittleEndian<quint16>(out, 1); // PCM
    appendLittleEndian<quint16>(out, quint16(layout.channels));
    appendLittleEndian<quint32>(out, quint32(layout.sampleRate));
    // Bytes per second; 44,100 Hz stereo 16-bit gives 176,400 with a block of 4 bytes.
    appendLittleEndian<quint32>(out, quint32(layout.sampleRate * blockAlign));
    appendLittleEndian<quint16>(out, quint16(blockAlign));
    appendLittleEndian<quint16>(out, quint16(layout.bitsPerSample));
    if (layout.extendedFormat)
        appendLittleEndian<quint16>(out, 0);
    out.append("data");
    appendLittleEndian<quint32>(out, dataBytes);
    return out;
}

QByteArray wavImage(const QVector<qint16>& samples, const AudioFormat& format) {
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out = wavHeader({format.sampleRate, format.channels, 16, false}, dataBytes);
    out.reserve(out.size() + int(dataBytes));
    for (qint16 sample : samples)
        appendLittleEndian<quint16>(out, quint16(sample));
    return out;
}

std::optional<PcmSamples> readWavImage(const QByteArray& image) {
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(image.constData());
    qsizetype pos = 12;
    int bits = 0;
    PcmSamples result;
    bool haveFormat = false;
    while (pos + 8 <= image.size()) {
        const QByteArray id = image.mid(pos, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes + pos + 4);
        const qsizetype body = pos + 8;
        // A chunk that reaches past the end of the image rejects the whole image.
        if (size > image.size() - body)
            return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || qFromLittleEndian<quint16>(bytes + body) != 1)
                return std::nullopt;
            result.format.channels = qFromLittleEndian<quint16>(bytes + body + 2);
            result.format.sampleRate = int(qFromLittleEndian<quint32>(bytes + body + 4));
            bits = qFromLittleEndian<quint16>(bytes + body + 14);
            if ((bits != 8 && bits != 16) || result.format.channels < 1 ||
                result.format.sampleRate < 1)
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // Data can only be read once the format is known, so a data chunk before any fmt chunk
            // fails.
            if (!haveFormat)
                return std::nullopt;
            // 8-bit data holds one byte per sample and 16-bit data two; an odd trailing byte is
            // dropped.
            const qsizetype count = bits == 8 ? size : size / 2;
            result.samples.resize(count);
            // 8-bit samples are unsigned around 128, so 128 becomes 0, 0 becomes -32768 and 255
            // becomes 32512.
            for (qsizetype i = 0; i < count; ++i)
                result.samples[i] = bits == 8 ? qint16((int(bytes[body + i]) - 128) * 256)
                                              : qFromLittleEndian<qint16>(bytes + body + 2 * i);
            // Chunks after the first data chunk are never read.
            return result;
        }
        // A chunk body of odd size is followed by a pad byte, which is skipped.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

QVector<qint16> convertChannels(const QVector<qint16>& samples, int from, int to) {
    // Only 1 and 2 channels are converted; equal counts or any other count return the input as it
    // is.
    if (from == to || from < 1 || to < 1 || (from > 2 || to > 2))
        return samples;
    QVector<qint16> out;
    if (from == 1) {
        out.resize(samples.size() * 2);
        for (qsizetype i = 0; i < samples.size(); ++i)
            out[2 * i] = out[2 * i + 1] = samples[i];
    } else {
        out.resize(samples.size() / 2);
        // Stereo to mono averages each pair, truncating toward zero, so 3 and -4 give 0.
        for (qsizetype i = 0; i < out.size(); ++i)
            out[i] = qint16((int(samples[2 * i]) + int(samples[2 * i + 1])) / 2);
    }
    return out;
}
