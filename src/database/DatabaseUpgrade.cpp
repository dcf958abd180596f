/*
 * Reads a version number from the header marker, maps it to one of three layouts, and widens a
 * table of an older layout in place until it has the current columns. The width check in the
 * switch decides whether anything is touched at all. Only a table that was actually widened gets
 * playlist identities from GenerujNahodneIDPlayListu and is reported as upgraded.
 */
#include "database/DatabaseUpgrade.h"

#include "database/PlaylistId.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"

namespace {

constexpr int FirstWithPlaylistId = 612;
constexpr int FirstWithUserColumns = 600;
constexpr int ColumnsBefore612 = 18;
constexpr int ColumnsBefore600 = 12;

// The limits are tested from the newest down. "Id6.05" gives 605, which is Before612. An
// unreadable marker gives 0, which falls through to Before600.
DatabaseVersion versionOf(int number) {
    if (number >= FirstWithPlaylistId)
        return DatabaseVersion::Current;
    if (number >= FirstWithUserColumns)
        return DatabaseVersion::Before612;
    return DatabaseVersion::Before600;
}

void addPlaylistColumn(StringTable& table) {
    table.insertColumn(column(SongColumn::IDPlayList));
}

void addUserColumns(StringTable& table) {
    // Each pass inserts at the next index, so the new columns end up in order from Column1 up to
    // IDPlayList.
    for (int c = column(SongColumn::Column1); c <= column(SongColumn::IDPlayList); ++c)
        table.insertColumn(c);
    // Row 0 is the header, so only the song rows, from row 1 on, get "Sloupce" set to "0".
    for (int row = 1; row < table.rowCount(); ++row)
        table.setCell(column(SongColumn::Sloupce), row, QStringLiteral("0"));
}

} // namespace

int databaseVersionNumber(const QString& marker) {
    QString text = marker.toLower();
    text.remove(QStringLiteral("id"));
    text.remove(u'.');
    text.remove(u',');
    bool ok = false;
    // "Id6.23" becomes "623" and gives 623. A marker without digits leaves ok false and gives 0.
    const int number = text.left(3).toInt(&ok);
    return ok ? number : 0;
}

DatabaseUpgradeResult OpravVerziDatabaze(const QString& marker, StringTable& table) {
    DatabaseUpgradeResult result;
    result.versionNumber = databaseVersionNumber(marker);
    result.version = versionOf(result.versionNumber);
    // Widening is only sound for the width the old layout had; a table of any other width (a
    // current table with a misleading marker, say) would be shifted out of shape.
    switch (result.version) {
    case DatabaseVersion::Current:
        return result;
    case DatabaseVersion::Before612:
        if (table.columnCount() != ColumnsBefore612)
            return result;
        addPlaylistColumn(table);
        break;
    case DatabaseVersion::Before600:
        if (table.columnCount() != ColumnsBefore600)
            return result;
        addUserColumns(table);
        break;
    }
    GenerujNahodneIDPlayListu(table);
    result.upgraded = true;
    return result;
}
