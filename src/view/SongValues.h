#pragma once
// The song record's values as rendering uses them, read defensively: files and imports bring
// them unchecked.

#include <QString>
#include <QStringList>

namespace SongValues {

// The capo fret: a whole number taken modulo 12; anything else (empty, text, negative) 0.
int capo(const QString& column);
// The number of rating stars: a whole number 1 to 5; anything else 0.
int rating(const QString& column);
// The scrolling tempo: a whole number, default 100.
int tempo(const QString& column);
// The text without the strings the renderer uses as internal markers ("~..~", "~~",
// "DefaultZobrazeniAkordu", "<$$>", the form feed), so a name, artist or song text cannot
// corrupt the chord line list, the contents or the page breaks.
QString withoutReservedStrings(const QString& text);
// The lines of a song text (CR LF, CR or LF); a final line break ends the last line.
QStringList lines(const QString& text);

} // namespace SongValues
