#pragma once
// What the song dialog shows and gives back: the cells it edits (columns 1 to 7 and 9 to 16),
// its lists with the entry each cell selects, and the artist and group lists of the database.

#include "database/SongDatabase.h"
#include "database/SongValues.h"

#include <QString>
#include <QStringList>
#include <array>

class StringTable;

// The cells of one song record that the song dialog edits, as stored text.
struct SongFields {
    std::array<QString, SongColumnCount> cells;

    QString& operator[](SongColumn c) { return cells[size_t(column(c))]; }
    const QString& operator[](SongColumn c) const { return cells[size_t(column(c))]; }
    // Columns 1 to 7 and 9 to 16; the ID, song text, karaoke timing and playlist identity are
    // never the dialog's.
    static bool isEdited(int songColumn);
    // The edited cells of a song row (the others stay empty).
    static SongFields ofRow(const StringTable& songs, int gridRow);
};

// One drop-down list of the song dialog: the cell value each entry stands for and its text.
// A cell that no entry stands for gets an extra entry of its own, and a list left on the entry
// it was filled with gives back the cell exactly as it was, so that saving other fields never
// rewrites it.
struct SongChoice {
    QStringList values;
    QStringList texts;
    int index = 0;

    // The cell to store for the entry `selected`.
    QString valueAt(int selected) const;
    QString value() const { return valueAt(index); }

    int initialIndex = 0;
    QString initialCell;
};

namespace SongDialog {

// Limit of typing into "Název písně" and "Poznámka" (a longer stored value stays as it is).
inline constexpr int TypingLimit = 50;
inline constexpr int DefaultTempo = SongValues::DefaultTempo;
inline constexpr int MinimumTempo = 10;
inline constexpr int MaximumTempo = 1000;

// The lists, each on the entry `cell` stands for. Capo "0".."11" (an empty cell is "0"); the
// key of the recording; the rating "0".."5" (an empty cell is no rating); the column layout
// "0".."3" (an empty cell is "0", as in the look); the look: an empty entry, then `lookNames`.
SongChoice capoChoice(const QString& cell);
SongChoice keyChoice(const QString& cell);
SongChoice ratingChoice(const QString& cell);
SongChoice columnsChoice(const QString& cell);
SongChoice lookChoice(const QString& cell, const QStringList& lookNames);

// The texts of the rating list: no rating, then "Hodnocení 1" .. "Hodnocení 5".
QStringList ratingTexts();

// The artists of rows 1..N, sorted ignoring case, each once, blanks left out. The header row is
// never read, so its text is not an artist unless a song has it.
QStringList artistList(const StringTable& songs);
// The groups of the playlist filter without its " " entry.
QStringList groupList(const StringTable& songs);

// The title of the dialog: "Nová píseň" for a new song, "Vlastnosti písně" for an edit.
QString title(bool newSong);

} // namespace SongDialog

// Everything the song dialog is filled with.
struct SongDialogState {
    bool newSong = true;
    SongFields fields;                    // the text fields, and the name and artist before editing
    int tempo = SongDialog::DefaultTempo; // the stored cell as SongValues::tempo reads it
    SongChoice capo, key, rating, columns, look;
    QStringList artists, groups;

    // A new song: empty fields, tempo 100, every list on its first entry.
    static SongDialogState forNewSong(const StringTable& songs, const QStringList& lookNames);
    // The song of `gridRow` as stored.
    static SongDialogState forSong(const StringTable& songs, int gridRow,
                                   const QStringList& lookNames);
};
