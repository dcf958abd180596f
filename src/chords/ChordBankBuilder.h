#pragma once
// Builds a delivered chord bank from its list of chord names: each name gets the fingering of
// the generator, or the one its line pins ("NAME VALUE BASE"); all spellings of one chord
// share one fingering.

#include <QString>

class StringTable;
struct ChordInstrument;

namespace ChordBankBuilder {

// Header texts, column widths and row heights of the delivered banks.
void setDeliveredLayout(const ChordInstrument& instrument, StringTable& table);

// Lines: a name, or a name, a six-character value and a base fret separated by blanks; empty
// lines and lines starting with "#" are skipped. Fails with a message naming the line when a
// name cannot be read or voiced, or appears twice.
bool build(const ChordInstrument& instrument, const QString& list, StringTable* table,
           QString* error);

} // namespace ChordBankBuilder
