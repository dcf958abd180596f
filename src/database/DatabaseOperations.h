#pragma once
// Whole-database helpers of the main window: names, the folder listing, song IDs and the table
// that a save writes.

#include "settings/NameCheck.h"

#include <QString>
#include <QStringList>

class StringTable;

// The "*.db2" files of a folder in alphabetical order (file names with extension).
QStringList databaseFiles(const QString& folder);

// The largest value of column 0 over the song rows, each read as an integer (0 when none).
int GetNejvetsiID(const StringTable& table);

// Renumbers column 0 of rows 1..N to 1..N, after a stable numeric sort by column 0 when asked.
void SetridID(StringTable& table, bool sortFirst);

// The songs as a database save writes them: every song row in the given order (sorted by ID
// when asked) renumbered 1..N; the open table keeps its own order and IDs.
StringTable tableForSave(const StringTable& songs, bool sortById);

// Removes the database file `fileName` of `folder` after the user's Yes; the open database
// (`currentFile`) is refused with a message. True when the file was deleted.
bool removeDatabase(const QString& folder, const QString& fileName, const QString& currentFile);
