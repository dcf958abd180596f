#pragma once
// The effects player's spectrum display as numbers: 28 bars over 1,024 FFT magnitudes, each bar
// summing a band about a third of an octave wider than the last, its height in rows 0..127 of
// the 127-row display (-1: nothing drawn). Heights are clamped, so a full bar stays inside.

#include <QVector>

namespace SpectrumBars {

constexpr int count = 28;
constexpr int rows = 127;
constexpr int barWidth = 11;
constexpr int barStep = 13;

// The last bin (inclusive) of each bar; bar i sums bins last(i-1)+1 .. last(i).
QVector<int> lastBins();
QVector<int> heights(const QVector<float>& magnitudes);
// The colour index of a filled row: green at the bottom turning red at the top.
QVector<unsigned> palette();

} // namespace SpectrumBars
