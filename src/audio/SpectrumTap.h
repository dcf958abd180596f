#pragma once
// Keeps the last 2,048 frames that were played and gives their spectrum: 1,024 magnitudes of a
// Hann-windowed FFT (kissfft), scaled so that a full-scale sine shows about 1 in its bin. The
// display reads it from its own timer while the output feeds it, hence the lock.

#include <QMutex>
#include <QVector>

class SpectrumTap {
public:
    static constexpr int size = 2048;

    SpectrumTap();
    ~SpectrumTap();

    // Appends stereo frames (their channels averaged).
    void feed(const float* stereo, qint64 frames);
    void clear();
    // The magnitudes of bins 0..1023 (bin k is k × rate / 2048 Hz).
    QVector<float> magnitudes() const;

private:
    mutable QMutex m_mutex;
    QVector<float> m_ring;
    int m_next = 0;
};
