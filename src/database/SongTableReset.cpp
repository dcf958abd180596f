/*
 * Resets a song table to its header row and one new song.
 */
#include "database/SongTableReset.h"

#include "database/SongDatabase.h"
#include "platform/StringTable.h"

namespace SongTableReset {

StringTable blankSongTable(const StringTable& songs) {
    StringTable blank = songs;
    const int columns = qMax(songs.columnCount(), SongColumnCount);
    // Cutting to the header row before growing leaves row 1 with none of the first song's cells.
    blank.resize(columns, 1);
    blank.resize(columns, 2);
    blank.setCell(column(SongColumn::Id), 1, QStringLiteral("1"));
    blank.setCell(column(SongColumn::Tempo), 1, QStringLiteral("100"));
    return blank;
}

} // namespace SongTableReset
