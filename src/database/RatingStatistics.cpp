#include "database/RatingStatistics.h"

#include "database/SongDatabase.h"
#include "platform/StringTable.h"

#include <QLocale>

namespace Ratings {

QColor colour(const QString& rating) {
    if (rating == u"1")
        return QColor(184, 247, 100);
    if (rating == u"2")
        return QColor(252, 252, 158);
    if (rating == u"3")
        return QColor(250, 197, 100);
    if (rating == u"4")
        return QColor(220, 136, 0);
    if (rating == u"5")
        return QColor(255, 88, 10);
    return {};
}

double Statistics::overall() const {
    const int n = rated();
    if (n == 0)
        return 0;
    return double(counts[1] + 2 * counts[2] + 3 * counts[3] + 4 * counts[4] + 5 * counts[5]) / n;
}

Statistics count(const StringTable& songs) {
    Statistics s;
    for (int row = 1; row < songs.rowCount(); ++row) {
        const QString value = songs.cell(column(SongColumn::Evaluation), row);
        ++s.total;
        if (value.isEmpty() || value == u"0")
            ++s.counts[0];
        else if (value.size() == 1 && value[0] >= u'1' && value[0] <= u'5')
            ++s.counts[value[0].unicode() - u'0'];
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
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

} // namespace Ratings
