#pragma once
// Reads the songs of a ChordPro file into song fields and song texts in the program's markup.
// Directives the program has no place for are kept in the text as hidden text, so that nothing
// is lost and an export gives them back.

#include "exchange/ChordProSong.h"

#include <QList>
#include <QString>

namespace ChordProReader {

// The songs of a file's text (any line breaks), in order; "{new_song}" starts the next one. A
// song without a title is named `fallbackName` (followed by its number when the file holds
// several). A file without any content gives no song.
QList<ChordProSong> read(const QString& text, const ChordProNaming& naming,
                         const QString& fallbackName);

} // namespace ChordProReader
