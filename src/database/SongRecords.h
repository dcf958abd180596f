#pragma once
// Changes of single song records in the song grid's model: appending a new song from the song
// dialog, writing an edit back, and setting a rating.

#include "database/SongDialogModel.h"

class StringTableModel;

namespace SongRecords {

// Appends a song with the dialog's cells (columns 1 to 7 and 9 to 16), the ID `highestId` + 1
// when the database already has songs (else "1") and a new playlist identity; the song text
// and karaoke timing stay empty. `highestId` becomes the new ID. Returns the new grid row.
int appendSong(StringTableModel& songs, const SongFields& fields, int& highestId);

// Writes the dialog's cells (columns 1 to 7 and 9 to 16) into the song of `gridRow`.
void applyEdit(StringTableModel& songs, int gridRow, const SongFields& fields);

// `NastavHodnoceni`: writes the rating "0".."5" into column 11 of the song of `gridRow`.
// False (nothing written) for another rating or a row that is no song.
bool NastavHodnoceni(StringTableModel& songs, int gridRow, const QString& rating);

} // namespace SongRecords
