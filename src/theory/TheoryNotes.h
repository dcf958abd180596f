#pragma once
// Note names shared by the theory tools: the generator's twelve names, the name a window shows
// turned into the generator's name, and pitch indexes (12 × octave + semitone).

#include <QString>
#include <QStringList>

namespace TheoryNotes {

// "C", "C#", ... "A#", "B": the names the note generator reads.
const QStringList& generatorNames();
// The default twelve key names of the main window's key box.
const QStringList& defaultKeyNames();
// The English names: sharps and "B" for B natural.
const QStringList& englishNames();
// Sharps only: "C", "C#", ... "A#", "H".
const QStringList& sharpNames();
// Flats only: "C", "Db", ... "B", "H".
const QStringList& flatNames();

// `GetRaelNote`: a shown note name as the generator's name. "B" means B flat when the eleventh
// key name is "B", else B natural; "H" is B natural; flats and German spellings become sharps.
QString GetRaelNote(const QString& name, const QStringList& keyNames);

// The generator's note string of a pitch index: name + octave ("E" + "3" for 12 × 3 + 4).
QString generatorNote(int pitchIndex);
// The shown name of a pitch index with its octave digit ("H3").
QString shownNote(int pitchIndex, const QStringList& keyNames);

// Twelve names given as a list of exactly twelve texts, else the defaults.
QStringList twelveOrDefault(const QStringList& names);

} // namespace TheoryNotes
