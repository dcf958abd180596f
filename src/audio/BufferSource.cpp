/*
 * Serves the held samples in order from a running position and never reads past their end, so a
 * short pull tells the caller the sound has ended.
 */
#include "audio/BufferSource.h"

#include <algorithm>

BufferSource::BufferSource(QVector<qint16> samples, const AudioFormat& format)
    : m_samples(std::move(samples)), m_format(format) {}

qint64 BufferSource::pull(qint16* samples, qint64 frames) {
    const qint64 available = (m_samples.size() - m_position) / m_format.channels;
    const qint64 count = std::min(frames, available);
    std::copy_n(m_samples.constData() + m_position, count * m_format.channels, samples);
    m_position += count * m_format.channels;
    return count;
}
