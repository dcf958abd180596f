#pragma once
// ChordPro songs and the song database table: a song record read for export, imported songs
// appended as new songs.

#include "exchange/ChordProSong.h"

#include <QList>

class StringTable;

namespace ChordProDatabase {

// The fields of song row `row` (1..).
ChordProSong songOfRow(const StringTable& table, int row);

// Appends the songs as new rows with the defaults of a new song: IDs after the highest one, a
// new "IDPlayList", tempo "100" when the song has none, capo, rating and "Sloupce" "0". Returns
// the first new row.
int appendSongs(StringTable& table, const QList<ChordProSong>& songs);

} // namespace ChordProDatabase
