#pragma once
// Sums several sources into one that never ends, so one output serves the synthesiser and any
// number of short sounds at once. Sources that end are dropped.

#include "audio/PullSource.h"

#include <QVector>
#include <memory>
#include <vector>

class MixerSource : public PullSource {
public:
    explicit MixerSource(const AudioFormat& format = AudioFormat());
    ~MixerSource() override;

    AudioFormat format() const override { return m_format; }
    qint64 pull(qint16* samples, qint64 frames) override;

    // Adds a source that the caller keeps; it must have the mixer's sample rate (mono or stereo).
    void add(PullSource* source);
    // Adds a source the mixer owns and deletes when it ends or is removed.
    void addOwned(std::unique_ptr<PullSource> source);
    void remove(PullSource* source);
    int sourceCount() const { return int(m_entries.size()); }

private:
    struct Entry {
        PullSource* source;
        std::unique_ptr<PullSource> owned;
    };
    AudioFormat m_format;
    std::vector<Entry> m_entries;
    QVector<qint16> m_scratch;
};
