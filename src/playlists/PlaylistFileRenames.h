#pragma once
// Rewrites the playlist files of `PLAYLIST/` after songs were renamed: one pass per file with
// a map of the renamed identities, and only files whose entries changed are written (through
// QSaveFile).

#include "database/PlaylistRenames.h"

class PlaylistFileRenames final : public PlaylistRenames {
public:
    // `folder` is the playlist folder; empty means the program folder's `PLAYLIST/`.
    explicit PlaylistFileRenames(const QString& folder = QString());

    bool apply(const QString& databaseName, const QList<SongRename>& renames,
               QString* error) override;

private:
    QString m_folder;
};
