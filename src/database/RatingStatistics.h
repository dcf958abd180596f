#pragma once
// Ratings (column 11): the colours of the rating check and the statistics of `TForm21`.

#include <QColor>
#include <QString>

class QLocale;
class StringTable;

namespace Ratings {

// The row colour of a rating cell that SongValues::rating reads as 1..5; invalid for any other
// value (the grid colour stays).
QColor colour(const QString& rating);

// The songs counted by SongValues::storedRating of their rating cell.
struct Statistics {
    int counts[6] = {}; // [0] unrated (0 or empty), [1..5] rated
    int malformed = 0;  // any other value: neither rated nor unrated
    int total = 0;      // all songs
    int rated() const { return counts[1] + counts[2] + counts[3] + counts[4] + counts[5]; }
    // The weighted mean of the rated songs; only meaningful when rated() > 0.
    double overall() const;
};

Statistics count(const StringTable& songs);

// The overall rating as "###,###.###" writes it (grouped, up to three decimals), or "?" when no
// song is rated; separators of `locale`.
QString overallText(const Statistics& statistics, const QLocale& locale);

} // namespace Ratings
