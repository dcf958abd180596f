/*
 * Decodes 8- or 16-bit PCM WAV data into channel-averaged mono samples and measures them.
 * Frequencies come from Goertzel power at every whole hertz in a range, refined in 0.1 Hz steps
 * around the chosen bin. Time windows are given in seconds, turned into sample indices by the rate
 * and clamped to the buffer.
 */
#include "support/SoundMeasure.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>

MeasuredWav readWavBytes(const QByteArray& b) {
    MeasuredWav wav;
    // Anything shorter than the 12-byte RIFF header, or not tagged RIFF and WAVE, comes back with
    // channels 0.
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE")
        return wav;
    const auto* u = reinterpret_cast<const uchar*>(b.constData());
    qsizetype pos = 12;
    // Each chunk is a 4-byte id and a 4-byte little-endian size, followed by its body.
    while (pos + 8 <= b.size()) {
        const QByteArray id = b.mid(pos, 4);
        const qsizetype size = qFromLittleEndian<quint32>(u + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt ") {
            wav.channels = qFromLittleEndian<quint16>(u + body + 2);
            wav.sampleRate = int(qFromLittleEndian<quint32>(u + body + 4));
            wav.bits = qFromLittleEndian<quint16>(u + body + 14);
        } else if (id == "data" && wav.channels > 0) {
            const int bytesPerSample = wav.bits / 8;
            // Frames are bounded by the bytes actually present, so an oversized chunk size is cut;
            // 1000 bytes of 16-bit stereo give 1000 / (2 × 2) = 250 frames.
            const qsizetype frames = qMin(size, b.size() - body) / (bytesPerSample * wav.channels);
            wav.mono.resize(frames);
            for (qsizetype f = 0; f < frames; ++f) {
                double sum = 0;
                for (int c = 0; c < wav.channels; ++c) {
                    const qsizetype at = body + (f * wav.channels + c) * bytesPerSample;
                    // 8-bit samples are unsigned around 128 and 16-bit ones signed; both end up in
                    // about -1..1.
                    sum += wav.bits == 8 ? (u[at] - 128) / 128.0
                                         : qFromLittleEndian<qint16>(u + at) / 32768.0;
                }
                wav.mono[f] = sum / wav.channels;
            }
            return wav;
        }
        // An odd-sized body is followed by one pad byte, which size & 1 skips.
        pos = body + size + (size & 1);
    }
    // Running out of chunks without a data chunk reports channels 0 even after a valid fmt chunk.
    wav.channels = 0;
    return wav;
}

MeasuredWav readWavFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readWavBytes(file.readAll());
}

QVector<double> toMono(const QVector<qint16>& samples, int channels) {
    // Samples that do not fill a whole frame are dropped: 5 stereo samples give 2 frames.
    QVector<double> mono(samples.size() / channels);
    for (qsizetype f = 0; f < mono.size(); ++f) {
        double sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += samples[f * channels + c] / 32768.0;
        mono[f] = sum / channels;
    }
    return mono;
}

namespace {

// A Hann window keeps neighbouring partials from leaking into each other.
QVector<double> windowed(const QVector<double>& mono, int rate, double from, double to) {
    const qsizetype begin = std::clamp<qsizetype>(qsizetype(from * rate), 0, mono.size());
    const qsizetype end = std::clamp<qsizetype>(qsizetype(to * rate), begin, mono.size());
    QVector<double> x(end - begin);
    // The weight is 0 at the first sample and 1 halfway through the window.
    for (qsizetype i = 0; i < x.size(); ++i)
        x[i] = mono[begin + i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(x.size())));
    return x;
}

// Goertzel: the energy of one frequency.
double power(const QVector<double>& x, int rate, double hz) {
    const double coeff = 2 * std::cos(2 * M_PI * hz / rate);
    double s1 = 0, s2 = 0;
    for (double v : x) {
        const double s = v + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // After the last sample this gives the squared magnitude at hz; hz need not be whole, which
    // refine relies on.
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

// The energy at every whole frequency from low to high.
QVector<double> spectrum(const QVector<double>& x, int rate, int low, int high) {
    QVector<double> result;
    for (int hz = low; hz <= high; ++hz)
        result.append(power(x, rate, hz));
    return result;
}

// The strongest frequency within one hertz of `hz`, in tenths.
double refine(const QVector<double>& x, int rate, double hz) {
    double best = hz, bestPower = power(x, rate, hz);
    // Only a strictly larger power replaces the best, so ties keep the starting frequency.
    for (double f = hz - 1; f <= hz + 1; f += 0.1) {
        const double p = power(x, rate, f);
        if (p > bestPower) {
            bestPower = p;
            best = f;
        }
    }
    return best;
}

} // namespace

double dominantFrequency(const QVector<double>& mono, int rate, double from, double to, double low,
                         double high) {
    const QVector<double> x = windowed(mono, rate, from, to);
    // A window under 16 samples yields 0 rather than a measurement.
    if (x.size() < 16)
        return 0;
    const QVector<double> s = spectrum(x, rate, int(low), int(high));
    const auto strongest = std::max_element(s.begin(), s.end()) - s.begin();
    // Spectrum index i stands for low + i Hz; with low 80, a strongest index of 140 refines around
    // 220 Hz.
    return refine(x, rate, low + double(strongest));
}

double fundamentalFrequency(const QVector<double>& mono, int rate, double from, double to,
                            double low, double high) {
    const QVector<double> x = windowed(mono, rate, from, to);
    if (x.size() < 16)
        return 0;
    const QVector<double> s = spectrum(x, rate, int(low), int(high));
    const double strongest = *std::max_element(s.begin(), s.end());
    // The first and last bins are never chosen, since each candidate needs both neighbours; the
    // lowest bin that is at least a tenth of the strongest and no smaller than either neighbour
    // wins, and 0 means none.
    for (qsizetype i = 1; i + 1 < s.size(); ++i)
        if (s[i] >= 0.1 * strongest && s[i] >= s[i - 1] && s[i] >= s[i + 1])
            return refine(x, rate, low + double(i));
    return 0;
}

double peak(const QVector<double>& mono, int rate, double from, double to) {
    const qsizetype begin = std::clamp<qsizetype>(qsizetype(from * rate), 0, mono.size());
    const qsizetype end = std::clamp<qsizetype>(qsizetype(to * rate), begin, mono.size());
    double result = 0;
    for (qsizetype i = begin; i < end; ++i)
        result = qMax(result, std::abs(mono[i]));
    return result;
}
