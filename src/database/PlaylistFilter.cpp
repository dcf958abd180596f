#include "database/PlaylistFilter.h"

#include "database/SongDatabase.h"
#include "platform/StringTable.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

QStringList PlaylistFilter::values(const StringTable& songs) {
    const int group = column(SongColumn::List);
    QStringList groups;
    // Most rows repeat a value already met: those still held as the bytes read are compared as
    // bytes (and never decoded), the others as written; only a new value is folded. The copy
    // of the buffer keeps the compared bytes alive even if decoding lets the table's go.
    const QByteArray keepBytes = songs.pendingBuffer();
    QSet<QByteArrayView> bytesMet;
    QSet<QString> values;
    QSet<QString> seen; // case-folded
    if (group < songs.columnCount()) {
        for (int row = 1; row < songs.rowCount(); ++row) {
            const QByteArrayView bytes = songs.pendingUtf8(group, row);
            if (!bytes.isEmpty()) {
                if (bytesMet.contains(bytes))
                    continue;
                bytesMet.insert(bytes);
            }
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
