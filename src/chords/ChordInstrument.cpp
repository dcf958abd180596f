/*
 * Defines the four chord instruments as a static table built on first use, with lookups by stored
 * index or command-line key, and names pitches in the octave note table. A tuning holds pitches in
 * semitones above C0, with -1 for positions the instrument does not have.
 */
#include "chords/ChordInstrument.h"

#include "platform/ProgramFolder.h"
#include "settings/LanguageTable.h"

namespace {

// Pitches of the tuning names used below.
constexpr int E2 = 28, G2 = 31, A2 = 33, C3 = 36, D3 = 38, E3 = 40, G3 = 43, A3 = 45, B3 = 47,
              D4 = 50, E4 = 52;
// Marks a string position the instrument lacks, which hasString reports as absent.
constexpr int X = -1;

} // namespace

QString ChordInstrument::bankPath() const {
    return ProgramFolder::path(QStringLiteral("SETTINGS"), bankFile);
}

QString ChordInstrument::listItem() const {
    return NM(nameText) + QStringLiteral("  ") + tuningLetters;
}

// Each entry's index field equals its position in the list, so byIndex(index) returns the entry
// with that stored index.
const QVector<ChordInstrument>& ChordInstrument::all() {
    static const QVector<ChordInstrument> instruments{
        {0,
         "guitar",
         "ChordsBank.db",
         "ChordsBank",
         100001643,
         "E,A,D,G,B(H),E",
         6,
         {E2, A2, D3, G3, B3, E4},
         "I24",
         u'6'},
        {1,
         "ukulele",
         "ChordsBankUku.db",
         "ChordsBankUku",
         100001644,
         "G,C,E,A",
         4,
         {X, X, G2, C3, E3, A3},
         "I24",
         u'6'},
        {2,
         "mandolin",
         "ChordsBankMan.db",
         "ChordsBankMan",
         100001645,
         "G,D,A,E",
         4,
         {X, X, G2, D3, A3, E4},
         "I25",
         u'0'},
        {3,
         "banjo",
         "ChordsBankBan.db",
         "ChordsBankBan",
         100001646,
         "D,G,B(H),D",
         4,
         {X, X, D3, G3, B3, D4},
         "I107",
         u'0'},
    };
    return instruments;
}

const ChordInstrument& ChordInstrument::byIndex(int index) {
    const auto& list = all();
    // An index outside the list, such as -1 or 4, falls back to the guitar.
    return index >= 0 && index < list.size() ? list[index] : list[0];
}

const ChordInstrument* ChordInstrument::byKey(const QString& key) {
    for (const ChordInstrument& instrument : all()) {
        if (instrument.key == key)
            return &instrument;
    }
    // The returned pointer refers to the static table, so it stays valid for the rest of the
    // program's run.
    return nullptr;
}

QString NoteTable::name(int pitch) {
    static const char* const names[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                          "F#", "G",  "G#", "A",  "A#", "B"};
    if (pitch < 0 || pitch >= Size)
        return {};
    // The name is the note within the octave plus the octave number, so 28 gives "E2" and 107
    // gives "B8".
    return QString::fromLatin1(names[pitch % 12]) + QString::number(pitch / 12);
}
