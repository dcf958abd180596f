#include "audio/Equalizer.h"

#include <cmath>
#include <numbers>

Equalizer::Equalizer(int sampleRate) : m_sampleRate(sampleRate) {}

int Equalizer::addBand(const Band& band) {
    Filter filter;
    filter.band = band;
    design(filter);
    m_bands.append(filter);
    return int(m_bands.size()) - 1;
}

void Equalizer::setGain(int band, double gainDb) {
    if (band < 0 || band >= m_bands.size())
        return;
    m_bands[band].band.gainDb = gainDb;
    design(m_bands[band]);
}

void Equalizer::clear() {
    m_bands.clear();
}

void Equalizer::design(Filter& f) const {
    // Peaking filter with its bandwidth in octaves between the -3 dB points.
    const double nyquistSafe = std::min(f.band.centreHz, m_sampleRate * 0.49);
    const double w0 = 2 * std::numbers::pi * nyquistSafe / m_sampleRate;
    const double a = std::pow(10.0, f.band.gainDb / 40);
    const double alpha =
        std::sin(w0) *
        std::sinh(std::log(2.0) / 2 * std::max(0.05, f.band.octaves) * w0 / std::sin(w0));
    const double a0 = 1 + alpha / a;
    f.b0 = (1 + alpha * a) / a0;
    f.b1 = -2 * std::cos(w0) / a0;
    f.b2 = (1 - alpha * a) / a0;
    f.a1 = -2 * std::cos(w0) / a0;
    f.a2 = (1 - alpha / a) / a0;
}

void Equalizer::process(float* stereo, qint64 frames) {
    for (Filter& f : m_bands) {
        // A band at or above 0.45 x the rate has no room below the Nyquist frequency: its filter
        // would be unstable (a 16 kHz file with the 8 kHz band gave NaN), so it is left out.
        if (f.band.gainDb == 0 || f.band.centreHz >= 0.45 * m_sampleRate)
            continue;
        for (qint64 i = 0; i < frames; ++i) {
            for (int c = 0; c < 2; ++c) {
                const double x = stereo[2 * i + c];
                const double y =
                    f.b0 * x + f.b1 * f.x1[c] + f.b2 * f.x2[c] - f.a1 * f.y1[c] - f.a2 * f.y2[c];
                f.x2[c] = f.x1[c];
                f.x1[c] = x;
                f.y2[c] = f.y1[c];
                f.y1[c] = y;
                stereo[2 * i + c] = float(y);
            }
        }
    }
}

void Equalizer::reset() {
    for (Filter& f : m_bands)
        for (int c = 0; c < 2; ++c)
            f.x1[c] = f.x2[c] = f.y1[c] = f.y2[c] = 0;
}
