/*
 * Generates the endless stereo click track. Two mono clicks are built ahead; pull writes silence,
 * places each beat at anchor + idealOnset(k) so rounding never accumulates, and records the beat
 * in a 64-beat history that beatAt searches for the flash. Settings arrive through setSettings
 * into a pending slot that pull applies under the same lock, re-anchoring the grid when the tempo
 * or note value changes.
 */
#include "audio/MetronomeSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int historySize = 64;
// 20 ms at 44100 Hz is 882 frames.
constexpr qint64 clickFrames =
    qint64(MetronomeSource::sampleRate) * MetronomeSource::clickMilliseconds / 1000;

// A cosine burst: full amplitude at its first sample (a sharp attack that sounds as a click),
// faded out over its last 3 ms so its end does not crackle.
QVector<qint16> click(int hz, int amplitude) {
    QVector<qint16> samples(clickFrames);
    const double peak = 32000.0 * qBound(1, amplitude, 127) / 127.0;
    const qint64 fade = MetronomeSource::sampleRate * 3 / 1000;
    for (qint64 i = 0; i < clickFrames; ++i) {
        // The envelope stays at full level until 132 frames (3 ms) before the end, then falls
        // linearly to 1/132 at the last sample.
        const double envelope = std::min(1.0, double(clickFrames - i) / fade);
        samples[i] = qint16(std::lround(
            peak * envelope *
            std::cos(2 * std::numbers::pi * hz * double(i) / MetronomeSource::sampleRate)));
    }
    return samples;
}

qint64 beatDivisor(const MetronomeSettings& s) {
    return qint64(s.bpm) * s.noteValue();
}

} // namespace

MetronomeSource::MetronomeSource(const MetronomeSettings& settings)
    : m_settings(settings.clamped()) {
    m_clickAmplitude = m_settings.amplitude;
    m_clicks[0] = click(normalHz, m_clickAmplitude);
    m_clicks[1] = click(accentHz, m_clickAmplitude);
    m_history.reserve(historySize);
}

qint64 MetronomeSource::idealOnset(qint64 k, const MetronomeSettings& settings) {
    const MetronomeSettings s = settings.clamped();
    const qint64 divisor = beatDivisor(s);
    // Adding half the divisor rounds to the nearest frame: 120 bpm with note 4 gives a divisor of
    // 480 and beat 1 at 44100 × 240 / 480 = 22050 frames.
    return (k * sampleRate * 240 + divisor / 2) / divisor;
}

void MetronomeSource::setSettings(const MetronomeSettings& settings) {
    QMutexLocker lock(&m_mutex);
    m_pending = settings.clamped();
}

MetronomeSettings MetronomeSource::settings() const {
    QMutexLocker lock(&m_mutex);
    return m_pending.value_or(m_settings);
}

void MetronomeSource::applyPending() {
    if (!m_pending)
        return;
    const MetronomeSettings next = *m_pending;
    m_pending.reset();
    const bool timing = next.bpm != m_settings.bpm || next.noteIndex != m_settings.noteIndex;
    m_settings = next;
    if (m_settings.amplitude != m_clickAmplitude) {
        m_clickAmplitude = m_settings.amplitude;
        m_clicks[0] = click(normalHz, m_clickAmplitude);
        m_clicks[1] = click(accentHz, m_clickAmplitude);
    }
    if (timing && m_beatNumber > 0) {
        // The new interval counts from the last beat placed; a shorter one that is already
        // over plays its beat at once.
        m_anchor = m_history.isEmpty() ? m_nextOnset : m_history.last().frame;
        m_beatInTempo = 1;
        m_nextOnset = m_anchor + idealOnset(1, m_settings);
        // Example: the last beat was at 44100 and the output is now at frame 60000; a new interval
        // of 11025 gives 55125, which is already past, so the beat plays at 60000 and the grid
        // restarts there.
        if (m_nextOnset < m_frame) {
            m_anchor = m_nextOnset = m_frame;
            m_beatInTempo = 0;
        }
    }
}

void MetronomeSource::renderClick(qint16* out, qint64 count, qint64 offset, bool accent) const {
    const QVector<qint16>& samples = m_clicks[accent ? 1 : 0];
    // Writes, not adds, the same value to both channels, stopping at the request's end or the
    // click's end.
    for (qint64 i = 0; i < count && offset + i < clickFrames; ++i) {
        const qint16 v = samples[offset + i];
        out[2 * i] = v;
        out[2 * i + 1] = v;
    }
}

qint64 MetronomeSource::pull(qint16* samples, qint64 frames) {
    QMutexLocker lock(&m_mutex);
    applyPending();
    std::fill_n(samples, frames * 2, qint16(0));
    const qint64 end = m_frame + frames;
    // The tail of the click that was sounding when the previous request ended.
    if (!m_history.isEmpty()) {
        const Beat& last = m_history.last();
        // Only the latest beat can still sound: with steady settings, beats are at least 1102
        // frames apart (300 bpm, note 32), which is longer than a click.
        if (m_frame - last.frame < clickFrames)
            renderClick(samples, frames, m_frame - last.frame, last.accent);
    }
    while (m_nextOnset < end) {
        if (m_counter >= m_settings.beatsPerBar())
            m_counter = 0;
        // With the accent off, the counter never reaches 0, so no beat is accented.
        if (!m_settings.accent)
            m_counter = 1;
        const Beat beat{m_nextOnset, m_counter == 0, m_beatNumber};
        ++m_counter;
        ++m_beatNumber;
        if (m_history.size() == historySize)
            m_history.removeFirst();
        m_history.append(beat);
        const qint64 at = beat.frame - m_frame;
        // A click that crosses the request's end is finished by the tail step of the next pull.
        renderClick(samples + 2 * at, frames - at, 0, beat.accent);
        ++m_beatInTempo;
        m_nextOnset = m_anchor + idealOnset(m_beatInTempo, m_settings);
    }
    m_frame = end;
    return frames;
}

std::optional<MetronomeSource::Beat> MetronomeSource::beatAt(qint64 frame) const {
    QMutexLocker lock(&m_mutex);
    for (auto it = m_history.crbegin(); it != m_history.crend(); ++it)
        if (it->frame <= frame)
            return *it;
    return std::nullopt;
}
