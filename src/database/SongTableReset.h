#pragma once
// The table part of `VymazatVse`: the song list reset to one blank song.

class StringTable;

namespace SongTableReset {

// The header row of `songs` kept, followed by one song with ID "1", tempo "100" and every other
// cell empty; widths are kept.
StringTable blankSongTable(const StringTable& songs);

} // namespace SongTableReset
