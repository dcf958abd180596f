#pragma once
// The four instruments of the chord banks: bank file, built-in resource, strings, tunings and
// the instrument item of the play string; and the octave note table that names pitches.

#include <QString>
#include <QVector>
#include <array>

struct ChordInstrument {
    int index = 0;
    QString key;           // "guitar", "ukulele", "mandolin", "banjo" (command-line name)
    QString bankFile;      // file name in SETTINGS
    QString resource;      // built-in bank
    int nameText = 0;      // language text of the list item
    QString tuningLetters; // appended to the list item after two blanks
    int strings = 6;
    // Pitches of string positions 1 to 6 in semitones above C0; -1 where the instrument has no
    // string ("X"). 4-string instruments use positions 3 to 6.
    std::array<int, 6> tuning{};
    QString playInstrument; // "I24" ...
    QChar unusedFiller;     // what the delivered bank holds in the unused positions 1 and 2

    bool hasString(int position) const { return tuning[std::size_t(position)] >= 0; }
    // Program folder + "/SETTINGS/" + bank file.
    QString bankPath() const;
    // The list item: language text + "  " + tuning letters.
    QString listItem() const;

    static const QVector<ChordInstrument>& all();
    // The instrument of a stored index; any other value counts as 0.
    static const ChordInstrument& byIndex(int index);
    // By command-line name; nullptr when unknown.
    static const ChordInstrument* byKey(const QString& key);
};

// The octave note table: "C0", "C#0" ... "B8", a name's position being its pitch above C0.
namespace NoteTable {
inline constexpr int Size = 108;
// The name of a pitch; empty outside the table.
QString name(int pitch);
} // namespace NoteTable
