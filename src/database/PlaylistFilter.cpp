#include "database/PlaylistFilter.h"

#include "database/SongDatabase.h"
#include "platform/StringTable.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

QStringList PlaylistFilter::values(const StringTable& songs) {
    const int group = column(SongColumn::List);
    QStringList groups;
    QSet<QString> values; // as written: most rows repeat a value already met
    QSet<QString> seen;   // case-folded
    if (group < songs.columnCount()) {
        for (int row = 1; row < songs.rowCount(); ++row) {
            const QString& value = songs.cell(group, row);
            if (values.contains(value))
                continue;
            values.insert(value);
            if (QStringView(value).trimmed().isEmpty())
                continue;
            const QString folded = value.toCaseFolded();
            if (seen.contains(folded))
                continue;
            seen.insert(folded);
            groups << value;
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(groups.begin(), groups.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    groups.prepend(All);
    return groups;
}
