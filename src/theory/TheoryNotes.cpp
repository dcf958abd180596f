/*
 * Holds the fixed twelve-name spellings and converts key names and pitch indexes into note names.
 * A pitch index counts semitones from C0: its remainder modulo 12 picks the name and its quotient
 * gives the octave.
 */
#include "theory/TheoryNotes.h"

namespace TheoryNotes {

const QStringList& generatorNames() {
    static const QStringList names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return names;
}

const QStringList& defaultKeyNames() {
    static const QStringList names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "H"};
    return names;
}

const QStringList& englishNames() {
    return generatorNames();
}

const QStringList& sharpNames() {
    static const QStringList names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "H"};
    return names;
}

const QStringList& flatNames() {
    static const QStringList names{"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "B", "H"};
    return names;
}

// Brings a key name to the generator's spelling. "B" depends on the key names: when their entry at
// index 10 is "B", as in flatNames, it becomes A#; otherwise it stays B.
QString GetRaelNote(const QString& name, const QStringList& keyNames) {
    if (name == "Eb" || name == "Es")
        return "D#";
    if (name == "Db")
        return "C#";
    if (name == "Gb")
        return "F#";
    if (name == "Ab" || name == "As")
        return "G#";
    if (name == "H")
        return "B";
    if (name == "Bb")
        return "A#";
    if (name == "B")
        return keyNames.value(10) == "B" ? QStringLiteral("A#") : QStringLiteral("B");
    return name;
}

QString generatorNote(int pitchIndex) {
    if (pitchIndex < 0)
        return {};
    // Pitch 61 gives "C#5"; a negative index gives an empty string.
    return generatorNames()[pitchIndex % 12] + QString::number(pitchIndex / 12);
}

QString shownNote(int pitchIndex, const QStringList& keyNames) {
    if (pitchIndex < 0)
        return {};
    return twelveOrDefault(keyNames)[pitchIndex % 12] + QString::number(pitchIndex / 12);
}

QStringList twelveOrDefault(const QStringList& names) {
    // Any list that does not hold exactly twelve names falls back to defaultKeyNames, so indexing
    // by pitch modulo 12 stays in range.
    return names.size() == 12 ? names : defaultKeyNames();
}

} // namespace TheoryNotes
