#pragma once
// The song record's cells read as values, one reader per cell, so that the page, the book, the
// song-and-key list, the player, the dialogs and the command line agree. Files and imports
// bring the cells unchecked, so every reader takes any text.

#include <QString>
#include <optional>

namespace SongValues {

inline constexpr int DefaultTempo = 100;

// "Tempo" (column 7), the scrolling tempo: a whole number from 1 to 2147483647 (trimmed);
// anything else 100.
int tempo(const QString& cell);

// "Capo" (column 9), the capo fret: a whole number taken modulo 12; anything else (empty,
// text, negative) 0.
int capo(const QString& cell);

// "TonalityMP3" (column 10), the key of the recording: the note number 0..11 of one of the
// twelve key names "C" .. "H/B", matched exactly; -1 for anything else, empty included.
int key(const QString& cell);

// "Evaluation" (column 11), the number of rating stars: a whole number 1 to 5; anything else 0.
int rating(const QString& cell);
// The rating a cell holds: a whole number 0 to 5, an empty cell 0 (no rating); nothing for any
// other value.
std::optional<int> storedRating(const QString& cell);

// "Sloupce" (column 15), the column layout of the song page: 1, 2 or 3 when the trimmed cell
// is that digit; anything else 0 (the program's two-column settings apply).
int columns(const QString& cell);

// "MP3" (column 5) or "File" (column 6), the file a cell names: trimmed, "\" read as "/"; an
// absolute name stands for itself, a relative one lies in the data folder ("MP3" or "FILE").
QString mediaFile(const QString& cell);

} // namespace SongValues
