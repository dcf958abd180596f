#pragma once
// The changes of the open playlist that the playlist panel and the command-line tool share:
// each checks its rule, changes the playlist, renumbers it and writes it at once, and tells
// the user through the message helpers what went wrong.

#include "playlists/OpenPlaylist.h"

namespace PlaylistEditing {

// The message after a failed load (empty for a complete one): the failure with the path,
// and the note that only the first 500 entries are shown.
QStringList loadMessages(const OpenPlaylist::LoadResult& result, const QString& path);

// `UlozAktualniPlayListXML`: writes the open playlist. Shows text 100001662 when none is open,
// the locked notice when it could not be read completely, text 100001600 and the path when
// the write failed; false in each case.
bool save(const OpenPlaylist& playlist);

// Refuses a change of a locked playlist with its notice; true when the playlist may change.
bool mayChange(const OpenPlaylist& playlist);

// `PresunPisneDoPlayListu` after its confirmation: appends `songs` (entries of the open
// database) unless that would pass 500 entries (text 100001684 + " 500."). A song already in
// the playlist is asked about (Yes adds it again, No skips it, Ignore adds it and every later
// one without asking). Renumbers and writes; the number of entries added, or nothing when the
// playlist was not changed or not written.
std::optional<int> addSongs(OpenPlaylist& playlist, const QList<PlaylistXml::Entry>& songs);

// Renumbers and writes after a change made by the caller.
bool renumberAndSave(OpenPlaylist& playlist);

} // namespace PlaylistEditing
