#pragma once
// The search of the song list: which field a search looks in, and the search itself over the
// songs in the order the list shows them. Song texts are searched without their chord marks,
// ignoring case, with their line breaks; the editor shows a hit by the same definition.

#include "database/SongSearchTexts.h"

#include <QString>
#include <QVector>

class StringTable;

namespace SongSearch {

// Where "Hledat" looks.
struct Field {
    enum Kind { Column, SongText, AllColumns, Notebook };
    Kind kind = AllColumns;
    int column = -1; // for Column
    bool operator==(const Field& other) const = default;
};

// One entry of the field selector: a caption and its field.
struct FieldEntry {
    int text; // language text of the caption
    Field field;
};
// The shown columns among 0 to 7 with their check box captions, then the song texts, all
// columns and the notebook, always in the last three places.
QVector<FieldEntry> fieldEntries(const QVector<bool>& shownColumns);

// An occurrence of the search text in a song text.
struct TextHit {
    qsizetype index = -1;    // in the song text without chord marks
    qsizetype rawStart = -1; // in the song text: the hit's first character
    qsizetype rawEnd = -1;   // in the song text: one past its last character
    bool isValid() const { return index >= 0; }
};
// The first occurrence at or after `from` (an index into the song text without chord marks),
// ignoring case.
// Chord marks inside the hit lie between rawStart and rawEnd.
TextHit findInSongText(const QString& songText, const QString& needle, qsizetype from = 0);

// A cell found by the search; position indexes the shown rows given to find().
struct Hit {
    int position = -1;
    int gridRow = -1;
    int column = -1;
    bool isValid() const { return position >= 0; }
};

// Looks for `needle` (ignoring case) in the rows `shownRows` (grid rows in the order shown),
// starting at `position` and, for all columns, at `column` within that first row. All columns
// go row by row, left to right; the song text column is searched without chord marks. The
// notebook field finds nothing here. `texts`, when given, keeps the song texts' search texts
// between searches (a search then reads only folded bytes); without it each song text is
// folded anew.
Hit find(const StringTable& songs, const QVector<int>& shownRows, const QString& needle,
         const Field& field, int position = 0, int column = 0, SongSearchTexts* texts = nullptr);
// The hit after `last` with the same needle and field.
Hit findNext(const StringTable& songs, const QVector<int>& shownRows, const QString& needle,
             const Field& field, const Hit& last, SongSearchTexts* texts = nullptr);

// The IDs (column 0) of every song with a hit, in table order.
QStringList matchingIds(const StringTable& songs, const QString& needle, const Field& field);

} // namespace SongSearch
