#pragma once
// The vocabulary of the intervals-and-chords window: the intervals of the octave in the window's
// order, the sixteen chord types read the Central European way (X4 = sus4, X- = lowered fifth,
// Xdim = diminished seventh chord), each as major ("dur") or minor ("mol"), and the chord that a
// set of marked intervals forms.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct IntervalRow {
    int groupText;    // language text of the group ("tercie - 3. tón")
    int nameText;     // language text of the name ("tercie velká")
    const char* name; // the Czech name, for the command-line tool and tests
    int semitones;    // above the first tone; -1 for the diminished unison
};

struct ChordType {
    const char* suffix; // "X" + suffix names the chord: "", "2", "4", "6", "7", "maj7" ...
    QList<int> rows;    // interval rows (0-based) of the major form
    QList<int> tones;   // semitones above the root of the major form, in order (may pass 12)
};

namespace Intervals {

inline constexpr int Rows = 26;
inline constexpr int ChordTypes = 16;

const QList<IntervalRow>& rows();
const QList<ChordType>& chordTypes();

// The row a single key marks for a semitone distance 0..12 (the usual name of that interval).
int rowOfSemitone(int semitones);
// The tones of chord type `type` (0..15) as major or minor: the minor form lowers the major third.
QList<int> chordTones(int type, bool minor);
// The interval rows that mark that chord in the table.
QList<int> chordRows(int type, bool minor);
// The suffix of the chord's name: "7/5-", and in minor "mi7/5-" (types without a third keep
// their suffix: "4", "7/4", "dim").
QString chordSuffix(int type, bool minor);
// Whether the minor form differs from the major one.
bool hasThird(int type);

struct ChordMatch {
    int type = 0;
    bool minor = false;
};
// The chord type whose pitch classes equal those of the marked rows; nothing when none does.
std::optional<ChordMatch> nameChord(const QList<int>& markedRows);

// Reads "F#7/5-", "Ami7", "Hdim": the root (0..11, "B" as B flat, "H" as B) and the chord type.
struct ParsedChord {
    int root = 0;
    ChordMatch chord;
};
std::optional<ParsedChord> parseChord(const QString& name);

// `Prepocitej`: for each marked row the semitones from the next lower marked tone (the lowest
// counts from the first tone). Unmarked rows get -1.
QList<int> stepsOfMarked(const QList<bool>& marked);

} // namespace Intervals
