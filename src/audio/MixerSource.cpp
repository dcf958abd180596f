/*
 * Mixes its sources into one never-ending stream. Each pull starts from silence, asks every entry
 * for the same number of frames through a shared scratch buffer, and mixes the result in,
 * converting between mono and stereo. An entry whose source returned fewer frames than asked is
 * dropped, and deleted when owned.
 */
#include "audio/MixerSource.h"

#include "audio/SampleOps.h"

#include <algorithm>

MixerSource::MixerSource(const AudioFormat& format) : m_format(format) {}

MixerSource::~MixerSource() = default;

void MixerSource::add(PullSource* source) {
    // Null sources and sources at other sample rates are ignored; only the rate is compared.
    if (source && source->format().sampleRate == m_format.sampleRate)
        m_entries.push_back({source, nullptr});
}

void MixerSource::addOwned(std::unique_ptr<PullSource> source) {
    if (!source || source->format().sampleRate != m_format.sampleRate)
        return;
    PullSource* raw = source.get();
    m_entries.push_back({raw, std::move(source)});
}

void MixerSource::remove(PullSource* source) {
    // Erases every entry with that pointer, deleting the owned ones.
    std::erase_if(m_entries, [source](const Entry& e) { return e.source == source; });
}

qint64 MixerSource::pull(qint16* samples, qint64 frames) {
    const int channels = m_format.channels;
    std::fill_n(samples, frames * channels, qint16(0));
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const int sourceChannels = it->source->format().channels;
        m_scratch.resize(frames * sourceChannels);
        const qint64 got = it->source->pull(m_scratch.data(), frames);
        if (sourceChannels == channels) {
            mixInto(samples, m_scratch.constData(), got * channels);
        } else {
            // Mono into stereo (or stereo into mono): spread or average each frame.
            for (qint64 f = 0; f < got; ++f) {
                for (int c = 0; c < channels; ++c) {
                    const qint16 value =
                        sourceChannels == 1
                            ? m_scratch[f]
                            : qint16((m_scratch[f * sourceChannels] +
                                      m_scratch[f * sourceChannels + sourceChannels - 1]) /
                                     2);
                    mixInto(samples + f * channels + c, &value, 1);
                }
            }
        }
        if (got < frames)
            it = m_entries.erase(it);
        else
            ++it;
    }
    return frames;
}
