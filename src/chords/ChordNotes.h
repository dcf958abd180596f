#pragma once
// The notes of a fingering: for each string its note label (octave note table, "B" shown as
// "H" when the key box names that note "H") and the note it sounds when played (an octave
// higher); and the note string that plays a chord on the MIDI note generator.

#include <QString>
#include <array>

struct ChordInstrument;

struct ChordNotes {
    std::array<int, 6> sound{-1, -1, -1, -1, -1, -1}; // pitch above C0, -1: the string is silent
    std::array<QString, 6> labels;                    // empty for a silent string
    bool anySounds() const;
};

namespace ChordNoteRules {

// The fret of a fingering character: -1 when the character is not a digit 0 to 5.
int fretOf(QChar c, int baseFret);
// `Udelejnoty`: the six string notes of `value` (its first six characters) at `baseFret`.
ChordNotes notesOf(const ChordInstrument& instrument, QStringView value, int baseFret, bool namesH);
// `ZmenitBnaH`: a leading "B" becomes "H" ("B3" -> "H3"; "A#3" stays).
QString withH(const QString& label);
// `PrehrajAkord`'s note string: the strings one by one, then strummed; empty when no string
// sounds.
QString noteString(const ChordInstrument& instrument, const ChordNotes& notes);

} // namespace ChordNoteRules
