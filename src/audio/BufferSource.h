#pragma once
// Plays samples held in memory once, then ends (tones, clicks, short effects).

#include "audio/PullSource.h"

#include <QVector>

class BufferSource : public PullSource {
public:
    BufferSource(QVector<qint16> samples, const AudioFormat& format);

    AudioFormat format() const override { return m_format; }
    qint64 pull(qint16* samples, qint64 frames) override;
    bool atEnd() const { return m_position >= m_samples.size(); }

private:
    QVector<qint16> m_samples;
    AudioFormat m_format;
    qsizetype m_position = 0;
};
