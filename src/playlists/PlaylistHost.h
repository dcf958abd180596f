#pragma once
// What the playlist panel needs of the main window: the open song database, the song list's
// selection, the active list, the current playlist row and the status bar.

#include "playlists/PlaylistXml.h"

class PlaylistHost {
public:
    virtual ~PlaylistHost() = default;

    // The open database's name as its selector shows it (the file name without ".db2").
    virtual QString openDatabaseName() const = 0;

    enum class SongSelection { Selected, NotFound, Cancelled };
    // `PrejdiRychleNaIDPlayListu`: selects (and so shows) the first song with this identity.
    // A song of another existing database opens that database first, after the question
    // about unsaved changes (Cancelled when it was not opened); a song the filter hides is
    // shown by switching the filter off.
    virtual SongSelection selectSongById(const QString& database, const QString& id) = 0;

    // The selected songs in the order shown, as entries of the open database. A song without
    // a playlist identity gets a new one first, which marks the database unsaved.
    virtual QList<PlaylistXml::Entry> selectedSongsForPlaylist() = 0;

    virtual bool playlistIsActiveList() const = 0;
    // A click into the playlist grid makes the playlist the active list.
    virtual void makePlaylistActiveList() = 0;
    // The current playlist row changed; `songShown` when its song was just made current (the
    // quick panel is then shown for the active list, except during the first activation).
    virtual void setCurrentPlaylistRow(int row, bool songShown) = 0;
    virtual int currentPlaylistRow() const = 0;
    // A green notice in the status bar.
    virtual void showPlaylistNotice(const QString& text) = 0;
    // "Potvrzovat manipulaci s playlistem"
    virtual bool confirmPlaylistChanges() const = 0;
    // Focuses the grid of the active list.
    virtual void focusActiveList() = 0;
};
