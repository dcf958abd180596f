#pragma once
// The metronome's click track: a source that never ends and places each click at an exact
// sample offset of the beat grid, so the beat keeps time however late the output asks for
// sound. The first beat of a bar gets the accent click (500 Hz), the others the normal click
// (600 Hz), both 20 ms. A change of the settings applies from the next beat. The output pulls
// on its own thread while the window reads the beats already scheduled, hence the lock.

#include "audio/MetronomeSettings.h"
#include "audio/PullSource.h"

#include <QMutex>
#include <QVector>
#include <optional>

class MetronomeSource : public PullSource {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int clickMilliseconds = 20;
    static constexpr int accentHz = 500;
    static constexpr int normalHz = 600;

    explicit MetronomeSource(const MetronomeSettings& settings = MetronomeSettings());

    AudioFormat format() const override { return AudioFormat{sampleRate, 2}; }
    // Always fills the request: a click track has no end.
    qint64 pull(qint16* samples, qint64 frames) override;

    // Takes effect at the next beat (the tempo: the next beat comes one new interval after the
    // last one).
    void setSettings(const MetronomeSettings& settings);
    MetronomeSettings settings() const;

    struct Beat {
        qint64 frame = 0; // where its click starts
        bool accent = false;
        qint64 number = 0; // 0 for the first beat
    };
    // The last beat whose click starts at or before `frame`; none before the first.
    std::optional<Beat> beatAt(qint64 frame) const;
    // The exact frame of beat `k` for steady settings: round(k × rate × 240 / (tempo × note)).
    static qint64 idealOnset(qint64 k, const MetronomeSettings& settings);

private:
    void applyPending();
    void renderClick(qint16* out, qint64 count, qint64 offset, bool accent) const;

    mutable QMutex m_mutex;
    MetronomeSettings m_settings;
    std::optional<MetronomeSettings> m_pending;
    QVector<qint16> m_clicks[2]; // normal, accent (mono)
    int m_clickAmplitude = 0;
    qint64 m_frame = 0;       // the next frame to give
    qint64 m_anchor = 0;      // frame of beat 0 of the present tempo
    qint64 m_beatInTempo = 0; // beats placed since the anchor
    qint64 m_nextOnset = 0;
    qint64 m_beatNumber = 0; // beats placed in all
    int m_counter = 0;       // place of the next beat in the bar
    QVector<Beat> m_history; // the latest beats, oldest first
};
