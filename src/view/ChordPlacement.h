#pragma once
// Chord layout of a rendered song: the chord position table, and above the lyrics the
// measuring of each chord in its lyric line (`Hledejakordy`), the spacing of lyrics under chords
// that would touch, and the chord lines written with tab stops at the measured positions.

#include <QList>

struct ChordPosition;
struct RenderContext;

namespace ChordPlacement {

// The most separators inserted for one chord.
inline constexpr int MaxSeparators = 1000;
// The most chords of a chord line set with tab stops (far more than a song's line holds);
// longer chord lines are set with widened spaces.
inline constexpr int MaxTabStops = 200;

// Inline mode: the table's columns 0 and 3 (with `Check30`, the chord index removed).
QList<ChordPosition> inlineChords(RenderContext& context);
// Above the lyrics: measures and removes every chord mark, spacing the lyrics where needed.
QList<ChordPosition> Hledejakordy(RenderContext& context);
// Writes the chords into the lines above their lyrics.
void writeChordLines(RenderContext& context, const QList<ChordPosition>& chords,
                     const QList<qreal>& exactX);

} // namespace ChordPlacement
