/*
 * Keeps a mono ring of the latest 2,048 played frames. feed overwrites the oldest entries under
 * the lock. magnitudes copies the ring oldest-first through a Hann window, runs a kissfft real
 * transform and scales the first 1,024 bins.
 */
#include "audio/SpectrumTap.h"

#include <cmath>
#include <kiss_fftr.h>
#include <numbers>

SpectrumTap::SpectrumTap() : m_ring(size, 0.0f) {}

SpectrumTap::~SpectrumTap() = default;

void SpectrumTap::feed(const float* stereo, qint64 frames) {
    QMutexLocker lock(&m_mutex);
    for (qint64 i = 0; i < frames; ++i) {
        m_ring[m_next] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
        // m_next always points at the oldest sample, which is the next one to be overwritten.
        m_next = (m_next + 1) % size;
    }
}

void SpectrumTap::clear() {
    QMutexLocker lock(&m_mutex);
    m_ring.fill(0.0f);
    m_next = 0;
}

QVector<float> SpectrumTap::magnitudes() const {
    static const QVector<float> window = [] {
        QVector<float> w(size);
        for (int i = 0; i < size; ++i)
            w[i] = float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (size - 1)));
        return w;
    }();
    QVector<float> in(size);
    {
        QMutexLocker lock(&m_mutex);
        for (int i = 0; i < size; ++i)
            in[i] = m_ring[(m_next + i) % size] * window[i];
    }
    QVector<kiss_fft_cpx> out(size / 2 + 1);
    kiss_fftr_cfg config = kiss_fftr_alloc(size, 0, nullptr, nullptr);
    kiss_fftr(config, in.constData(), out.data());
    kiss_fftr_free(config);
    // The Hann window sums to size / 2; a sine of amplitude 1 then gives |X| = size / 4.
    QVector<float> result(size / 2);
    // Bin 1024, the Nyquist bin, is dropped.
    for (int k = 0; k < size / 2; ++k)
        result[k] = std::hypot(out[k].r, out[k].i) * 4.0f / size;
    return result;
}
