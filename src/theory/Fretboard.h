#pragma once
// The fretboards of the fretboards-and-scales window: three string instruments with their
// standard tunings, the name and pitch lists built from the key names, the names of the 16 frets
// of a string, and the window's stored settings.

#include <QString>
#include <QStringList>
#include <array>

struct FretboardInstrument {
    int strings;                // 6, 4 or 5
    std::array<int, 6> notes;   // standard tuning, string 1 (highest) first: semitone 0..11
    std::array<int, 6> octaves; // and octave
    const char* picture;        // "Hmatnik01" ...
    int nameText;               // language text of the instrument box entry
};

namespace Fretboard {

inline constexpr int Instruments = 3;
inline constexpr int MaxStrings = 6;
inline constexpr int Frets = 16;
inline constexpr int MaxOctave = 7; // the string octave boxes offer "0".."7"

// Instrument 0 (six-string guitar), 1 (four-string bass), 2 (five-string bass); an index out of
// range counts as the nearer end.
const FretboardInstrument& instrument(int index);

// The name list: the twelve names repeated ten times (120 entries).
QStringList nameList(const QStringList& keyNames);
// The pitch list: each name followed by its octave digit, "C0" ... "H9" (120 entries).
QStringList pitchList(const QStringList& keyNames);

// The pitch index (12 × octave + semitone) of a string's open note.
inline int pitchIndex(int note, int octave) {
    return 12 * octave + note;
}
// Pitch indexes of frets 1..16 of a string.
std::array<int, Frets> fretPitches(int note, int octave);
// The note string that plays a pitch index from the window: the generator name with the octave
// digit + 1, so the open low E string (E2) plays as "E3".
QString playedNote(int pitchIndex);

} // namespace Fretboard

// The stored settings of the fretboards-and-scales window (section "Nastaveni"). Read values
// are brought into range so that a damaged file cannot select a missing string or instrument.
struct FretboardSettings {
    int instrument = 0;                           // "NastaveniHmatniku"
    QString colour = "clGreen";                   // "BarvaHmatniku"
    int midiInstrument = 0;                       // "NastaveniHMNastroj"
    std::array<int, 6> notes{4, 11, 7, 2, 9, 4};  // "NastaveniHmatnikuCombo2".."7"
    std::array<int, 6> octaves{4, 3, 3, 3, 2, 2}; // "NastaveniHmatnikuCombo10".."15"
    int scaleRoot = 0;                            // "NastaveniZacatekStupnice"
    int scaleOctave = 4;                          // "NastaveniToninaStupnice"
    int scaleType = 0;                            // "NastaveniDruhStupnice"
    bool autoScale = false;                       // "PamatujAutomatickeZobrazovani"
    bool autoSongKey = false;                     // "PamatujAutomatickyPisen"
    QStringList scaleTypes; // "StupniceIntervalyHodnota"1..500, non-empty ones in order

    static constexpr int MaxScaleOctave = 7;

    static FretboardSettings load(const QString& settingsFile);
    // Writes everything in one go; the scale types as keys 1 .. max(50, count), and any older
    // key beyond the list is emptied so deleted types do not come back.
    bool save(const QString& settingsFile) const;
};
