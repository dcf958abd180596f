#pragma once
// Measures sound independently of the code that made it: a WAV reader of its own, the dominant
// frequency by a Goertzel scan, and levels.

#include <QString>
#include <QVector>

struct MeasuredWav {
    int sampleRate = 0;
    int channels = 0;
    int bits = 0;
    QVector<double> mono; // every frame's channels averaged, scaled to -1..1
};

// Reads a PCM WAV file of 8 or 16 bits; channels 0 when it is not one.
MeasuredWav readWavFile(const QString& path);
MeasuredWav readWavBytes(const QByteArray& bytes);
// Interleaved 16-bit samples to mono -1..1.
QVector<double> toMono(const QVector<qint16>& samples, int channels);
// The frequency with the most energy between `low` and `high` Hz (1 Hz steps, refined to 0.1 Hz)
// in the samples from `from` to `to` seconds.
double dominantFrequency(const QVector<double>& mono, int rate, double from, double to, double low,
                         double high);
// The lowest partial with at least a tenth of the strongest one's energy: the pitch of a tone
// whose upper harmonics may be stronger than its fundamental.
double fundamentalFrequency(const QVector<double>& mono, int rate, double from, double to,
                            double low, double high);
// The largest absolute sample between `from` and `to` seconds.
double peak(const QVector<double>& mono, int rate, double from, double to);
