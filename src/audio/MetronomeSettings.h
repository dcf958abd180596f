#pragma once
// The metronome's settings: tempo, click amplitude, measure (beats per bar and the beat's note
// value) and the accent on the first beat. Values read from a file are clamped to their ranges,
// so a damaged value can neither divide by zero nor pick an item outside a list.

#include <QtGlobal>

struct MetronomeSettings {
    static constexpr int minBpm = 30;
    static constexpr int maxBpm = 300;

    int bpm = 120;       // "MSP1", 30..300
    int amplitude = 127; // "MSP2", 1..127
    int beatsIndex = 3;  // "CO2", index into "1".."32"
    int noteIndex = 2;   // "CO3", index into "1", "2", "4", "8", "16", "32"
    bool accent = true;  // "MCH1"

    int beatsPerBar() const { return beatsIndex + 1; }
    // 1, 2, 4, 8, 16 or 32.
    int noteValue() const { return 1 << noteIndex; }
    // Every value within its range.
    MetronomeSettings clamped() const;
    bool operator==(const MetronomeSettings&) const = default;
};

// Milliseconds between beats as the settings window shows them: q = round(60000 / tempo), times
// 4 / note value (integer division for the shorter notes).
int BPMtoMS(const MetronomeSettings& settings);
