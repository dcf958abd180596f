/*
 * Turns rating cells into row colours and counts, and formats the mean rating for display.
 */
#include "database/RatingStatistics.h"

#include "database/SongDatabase.h"
#include "database/SongValues.h"
#include "platform/StringTable.h"

#include <QLocale>

namespace Ratings {

QColor colour(const QString& rating) {
    switch (SongValues::rating(rating)) {
    case 1:
        return QColor(184, 247, 100);
    case 2:
        return QColor(252, 252, 158);
    case 3:
        return QColor(250, 197, 100);
    case 4:
        return QColor(220, 136, 0);
    case 5:
        return QColor(255, 88, 10);
    default:
        return {};
    }
}

double Statistics::overall() const {
    const int n = rated();
    if (n == 0)
        return 0;
    // Each rated song adds its own rating: two songs rated 1 and one rated 5 give (2 + 5) / 3 ≈
    // 2.333.
    return double(counts[1] + 2 * counts[2] + 3 * counts[3] + 4 * counts[4] + 5 * counts[5]) / n;
}

Statistics count(const StringTable& songs) {
    Statistics s;
    for (int row = 1; row < songs.rowCount(); ++row) {
        const std::optional<int> rating =
            SongValues::storedRating(songs.cell(column(SongColumn::Evaluation), row));
        // Every song row from 1 on counts in the total, whether its rating is read or malformed.
        ++s.total;
        if (rating)
            ++s.counts[*rating];
        else
            ++s.malformed;
    }
    return s;
}

QString overallText(const Statistics& statistics, const QLocale& locale) {
    if (statistics.rated() == 0)
        return QStringLiteral("?");
    QString text = locale.toString(statistics.overall(), 'f', 3);
    const QString point = locale.decimalPoint();
    // Trailing zeros and then a bare decimal point are chopped, so 2.500 becomes 2.5 and 4.000
    // becomes 4; the check keeps integer zeros, as in 100, when no point is present.
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

} // namespace Ratings
