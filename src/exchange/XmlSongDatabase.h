#pragma once
// Import rows and the song database: rows appended to the open table as new songs, or the
// whole import saved as a new database file.

#include <QList>
#include <QString>
#include <QStringList>

class StringTable;

namespace XmlSongDatabase {

// Appends `rows` (19 cells each) as new songs: IDs after the highest one, the other cells copied;
// a playlist identity already used in `table` (or twice among the rows) is replaced by a new one,
// so that playlists keep meaning one song. Returns the first new row.
int appendRows(StringTable& table, const QList<QStringList>& rows);

// The rows as a song table (header row first).
StringTable tableOf(const QList<QStringList>& rows);

// Saves `rows` as the new database `folder`/`name`.db2: 0 on success, otherwise the language text
// of the refusal (an invalid name, an existing file, no rows) or of the failed write.
int saveAsNewDatabase(const QString& folder, const QString& name, const QList<QStringList>& rows);

} // namespace XmlSongDatabase
