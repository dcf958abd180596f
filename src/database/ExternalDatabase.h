#pragma once
// A song database given from outside (a file opened from the desktop or the command line). The
// program lists and opens databases of its database folder only, so a file from elsewhere comes
// into the folder as a copy under a free name; the original is never changed.

#include <QString>

struct PlacedDatabase {
    QString name;        // the database's name in the folder, without ".db2"; empty on failure
    bool copied = false; // a copy was made (remove it when the copy fails to load)
    QString failedPath;  // the path that could not be read or written
};

// `path` a database file; `folder` the database folder. A file of the folder is used as it is;
// a file elsewhere is copied under its own name, or "name (2)", "name (3)"... when a different
// file has that name (a byte-identical one is used instead of a second copy).
PlacedDatabase placeInDatabaseFolder(const QString& path, const QString& folder);

// True for the file name extensions of song databases and of ChordPro files.
bool isDatabaseFile(const QString& path);
bool isChordProFile(const QString& path);
