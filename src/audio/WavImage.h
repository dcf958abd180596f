#pragma once
// PCM WAV images in memory: building a 16-bit image and reading an 8- or 16-bit one.

#include "audio/AudioFormat.h"

#include <QByteArray>
#include <QVector>
#include <optional>

struct PcmSamples {
    AudioFormat format;
    QVector<qint16> samples; // interleaved, 16-bit whatever the file held
};

// The header of a PCM WAV file ("RIFF", "fmt ", "data" of `dataBytes`). `extendedFormat` writes
// the 18-byte "fmt " chunk with an empty extension, which some older players expect.
struct WavLayout {
    int sampleRate = 44100;
    int channels = 2;
    int bitsPerSample = 16;
    bool extendedFormat = false;
};
QByteArray wavHeader(const WavLayout& layout, quint32 dataBytes);

// A 16-bit PCM WAV file ("RIFF", "fmt " of 16 bytes, "data") holding `samples`.
QByteArray wavImage(const QVector<qint16>& samples, const AudioFormat& format);

// Reads an uncompressed PCM WAV image of 8 or 16 bits; unknown chunks are skipped. Empty when
// the image is not such a file or is cut short.
std::optional<PcmSamples> readWavImage(const QByteArray& image);

// Converts between mono and stereo (other channel counts are returned unchanged).
QVector<qint16> convertChannels(const QVector<qint16>& samples, int from, int to);
