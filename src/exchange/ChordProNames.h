#pragma once
// Chord names between ChordPro files and the program's naming systems: the root and every bass
// note of a chord are read as note numbers and written in the other side's spelling.

#include "songtext/ChordNames.h"

#include <QString>

namespace ChordProNames {

// How the notes of a ChordPro file are spelt: English ("B" is B natural, "Bb" B flat) or German
// ("H" is B natural, "B" is B flat).
enum class FileNaming { English, German };

// A chord of a file in the user's naming system. Every note the file reads (root and bass notes
// after "/") becomes that system's spelling of the same note number: the B family ("B", "Bb",
// "H") always takes the system's own name, other spellings stay as written when the system reads
// them as the same note. Anything that is not a readable note stays as written.
QString toSystem(const QString& chord, FileNaming from, const TranspositionSettings& system);

// A chord of the user's naming system in English ChordPro names ("H" -> "B", a B flat -> "Bb",
// "Es" -> "Eb", "As" -> "Ab"); unreadable notes stay as written.
QString toEnglish(const QString& chord, const TranspositionSettings& system);

// The English note name of a note number ("C", "C#", "D", "Eb" ... "Bb", "B").
QString englishName(int noteNumber);
// The note number of a note name as an English (or German) file reads it; -1 when unknown.
int fileNoteNumber(const QString& name, FileNaming naming);

} // namespace ChordProNames
