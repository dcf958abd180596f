#pragma once
// Playlists keep a copy of each song's name and artist next to its "IDPlayList". When a song's
// name or artist changes, the playlists that hold it are rewritten through this interface, so
// the song records do not depend on the playlist file format.

#include <QList>
#include <QString>

struct SongRename {
    QString playlistId; // column "IDPlayList" of the song
    QString name;       // the new song name (column 1)
    QString artist;     // the new artist (column 2)
};

class PlaylistRenames {
public:
    virtual ~PlaylistRenames() = default;

    // Rewrites, in every playlist, the entries of `databaseName` whose identity is in `renames`.
    // Each playlist file is read and written at most once, and only when an entry changed.
    // Returns false with a message in `error` when a file could not be read or written; the
    // other files are still processed.
    virtual bool apply(const QString& databaseName, const QList<SongRename>& renames,
                       QString* error) = 0;
};
