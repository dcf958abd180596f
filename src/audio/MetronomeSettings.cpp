/*
 * Clamps each field to its range and turns tempo and note value into the milliseconds between
 * beats.
 */
#include "audio/MetronomeSettings.h"

#include <cmath>

MetronomeSettings MetronomeSettings::clamped() const {
    MetronomeSettings s = *this;
    s.bpm = qBound(minBpm, bpm, maxBpm);
    s.amplitude = qBound(1, amplitude, 127);
    s.beatsIndex = qBound(0, beatsIndex, 31);
    s.noteIndex = qBound(0, noteIndex, 5);
    return s;
}

int BPMtoMS(const MetronomeSettings& settings) {
    const MetronomeSettings s = settings.clamped();
    const int q = int(std::lround(60000.0 / s.bpm));
    switch (s.noteValue()) {
    case 1:
        return 4 * q;
    case 2:
        return 2 * q;
    case 4:
        return q;
    default:
        // For 8, 16 or 32 at 120 bpm, q = 500 gives 250, 125 and 62 ms.
        return q / (s.noteValue() / 4);
    }
}
