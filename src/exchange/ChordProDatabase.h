#pragma once
// ChordPro songs and the song database table: a song record read for export, imported songs
// appended as new songs.

#include "exchange/ChordProSong.h"

#include <QList>
#include <QString>

class StringTable;

namespace ChordProDatabase {

// The fields of song row `row` (1..).
ChordProSong songOfRow(const StringTable& table, int row);

// A field every song must have (name, artist): "?" when the imported one is blank, as the XML
// import does, so that the song properties dialog accepts the imported song unchanged.
QString requiredField(const QString& value);

// The list of an imported song, which its file does not name: "1", as the XML import gives.
inline constexpr char ImportedSongList[] = "1";

// Appends the songs as new rows with the defaults of a new song: IDs after the highest one, a
// new "IDPlayList", "?" for a blank name or artist, list "1", tempo "100" when the song has
// none, capo, rating and "Sloupce" "0". Returns the first new row.
int appendSongs(StringTable& table, const QList<ChordProSong>& songs);

} // namespace ChordProDatabase
