#pragma once
// Peaking equaliser bands (second-order filters after the audio cookbook) on interleaved stereo
// float frames. A band with a gain of 0 dB, or at or above 0.45 x the sample rate, is left out.

#include <QVector>

class Equalizer {
public:
    struct Band {
        double centreHz = 1000;
        double octaves = 2.5;
        double gainDb = 0;
    };

    explicit Equalizer(int sampleRate = 44100);

    // Adds a band and returns its index.
    int addBand(const Band& band);
    void setGain(int band, double gainDb);
    void clear();
    int bandCount() const { return int(m_bands.size()); }
    Band band(int index) const { return m_bands.value(index).band; }

    // Filters `frames` stereo frames in place.
    void process(float* stereo, qint64 frames);
    // Forgets the filters' history (after a seek).
    void reset();

private:
    struct Filter {
        Band band;
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double x1[2] = {0, 0}, x2[2] = {0, 0}, y1[2] = {0, 0}, y2[2] = {0, 0};
    };
    void design(Filter& filter) const;

    int m_sampleRate;
    QVector<Filter> m_bands;
};
