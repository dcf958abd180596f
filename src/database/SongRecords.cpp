#include "database/SongRecords.h"

#include "database/DatabaseOperations.h"
#include "database/PlaylistId.h"
#include "platform/StringTableModel.h"

namespace SongRecords {

int appendSong(StringTableModel& songs, const SongFields& fields, int& highestId) {
    const bool hadSongs = songs.gridRowCount() > 1;
    // The remembered highest ID may lag behind the table (IDs typed in by imports): the new ID
    // is above every ID there is, so it is never a duplicate.
    const int id = hadSongs ? qMax(highestId, GetNejvetsiID(songs.table())) + 1 : 1;
    QStringList cells;
    for (int c = 0; c < SongColumnCount; ++c)
        cells << (SongFields::isEdited(c) ? fields.cells[size_t(c)] : QString());
    cells[column(SongColumn::Id)] = QString::number(id);
    cells[column(SongColumn::IDPlayList)] = NahodneIDPlayListu();
    highestId = id;
    return songs.appendGridRow(cells);
}

void applyEdit(StringTableModel& songs, int gridRow, const SongFields& fields) {
    if (gridRow < 1 || gridRow >= songs.gridRowCount())
        return;
    for (int c = 0; c < qMin(SongColumnCount, songs.gridColumnCount()); ++c)
        if (SongFields::isEdited(c) && songs.cell(c, gridRow) != fields.cells[size_t(c)])
            songs.setCell(c, gridRow, fields.cells[size_t(c)]);
}

bool NastavHodnoceni(StringTableModel& songs, int gridRow, const QString& rating) {
    static const QStringList ratings = {"0", "1", "2", "3", "4", "5"};
    if (!ratings.contains(rating) || gridRow < 1 || gridRow >= songs.gridRowCount())
        return false;
    songs.setCell(column(SongColumn::Evaluation), gridRow, rating);
    return true;
}

} // namespace SongRecords
