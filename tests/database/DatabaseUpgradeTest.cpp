/*
 * Checks how a song table saved under an old version marker is widened to the current layout.
 * databaseVersionNumber turns the marker into a number. OpravVerziDatabaze uses the marker and the
 * column count to pick a DatabaseVersion, appends any missing columns in place and reports whether
 * it did. oldTable labels every cell with its position, so each original cell can be compared
 * after the upgrade. New playlist cells are checked only for their shape.
 */
#include "database/DatabaseUpgrade.h"

#include "database/PlaylistId.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The pattern is nine digits, an underscore, four digits, five underscore-separated pairs of
// digits and three final digits.
const QRegularExpression PlaylistIdPattern(QStringLiteral("^\\d{9}_\\d{4}(_\\d{2}){5}_\\d{3}$"));

// A table of `columns` columns, the header and two songs, every cell named by its position.
StringTable oldTable(int columns, const QString& marker) {
    // StringTable takes the column count first, and setCell likewise takes the column before the
    // row. Cell (2, 1) holds r1c2.
    StringTable table(columns, 3);
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < columns; ++c)
            table.setCell(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
    table.setCell(0, 0, marker);
    return table;
}

} // namespace

TEST(DatabaseUpgrade, ReadsTheVersionNumberFromTheMarker) {
    const struct {
        const char* marker;
        int expected;
    } cases[] = {
        {"Id6.31", 631}, {"Id6.23", 623}, {"ID6,05", 605}, {"Id6.1.2", 612}, {"Id5", 5},
        {"Id", 0},       {"", 0},         {"Idx.y", 0},    {"Id10.0", 100},  {"iD59.0.1", 590},
    };
    // Case is ignored in the prefix and separators are dropped. At most three digits are kept, so
    // iD59.0.1 gives 590 and Id10.0 gives 100. A missing or non-numeric version gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(databaseVersionNumber(c.marker), c.expected) << c.marker;
}

TEST(DatabaseUpgrade, Version600To611GainsThePlaylistColumnOnly) {
    StringTable table = oldTable(18, "Id6.05");
    const StringTable before = table;
    // Marker 6.05 with 18 columns is the layout just before the playlist column, so only column 18
    // is added.
    const DatabaseUpgradeResult result = OpravVerziDatabaze("Id6.05", table);

    EXPECT_TRUE(result.upgraded);
    EXPECT_EQ(result.version, DatabaseVersion::Before612);
    EXPECT_EQ(result.versionNumber, 605);
    ASSERT_EQ(table.columnCount(), 19);
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < 18; ++c)
            EXPECT_EQ(table.cell(c, r), before.cell(c, r));
    // The header row gets an empty cell in the new column, and each song row gets its own playlist
    // ID.
    EXPECT_EQ(table.cell(18, 0), "");
    EXPECT_TRUE(PlaylistIdPattern.match(table.cell(18, 1)).hasMatch())
        << qPrintable(table.cell(18, 1));
    EXPECT_TRUE(PlaylistIdPattern.match(table.cell(18, 2)).hasMatch());
}

TEST(DatabaseUpgrade, OldestVersionGainsSevenColumnsAndOneColumnLayout) {
    // An empty or unparsable marker reads as 0 and is treated like the oldest layout, a 12-column
    // table.
    for (const char* marker : {"Id5.90", "Id", "garbage"}) {
        SCOPED_TRACE(marker);
        StringTable table = oldTable(12, marker);
        const StringTable before = table;
        const DatabaseUpgradeResult result = OpravVerziDatabaze(marker, table);

        EXPECT_TRUE(result.upgraded);
        EXPECT_EQ(result.version, DatabaseVersion::Before600);
        ASSERT_EQ(table.columnCount(), 19);
        for (int r = 0; r < table.rowCount(); ++r) {
            for (int c = 0; c < 12; ++c)
                EXPECT_EQ(table.cell(c, r), before.cell(c, r));
            // The new Sloupce cell is 0 in song rows but empty in the header row.
            const QString sloupce = r == 0 ? QString() : QStringLiteral("0");
            EXPECT_EQ(table.cell(column(SongColumn::Sloupce), r), sloupce);
            for (int c : {12, 13, 14, 16, 17})
                EXPECT_EQ(table.cell(c, r), "");
        }
        EXPECT_TRUE(PlaylistIdPattern.match(table.cell(18, 1)).hasMatch());
        EXPECT_TRUE(PlaylistIdPattern.match(table.cell(18, 2)).hasMatch());
        EXPECT_EQ(table.cell(18, 0), "");
    }
}

// A table is only widened when its width is the one of the layout its marker names.
TEST(DatabaseUpgrade, LeavesTablesAloneWhenNothingOrNothingSoundCanBeDone) {
    const struct {
        const char* marker;
        int columns;
        DatabaseVersion version;
    } cases[] = {
        {"Id6.31", 19, DatabaseVersion::Current},   {"Id6.12", 19, DatabaseVersion::Current},
        {"Id7.00", 18, DatabaseVersion::Current},   {"Id10.0", 19, DatabaseVersion::Before600},
        {"Id", 19, DatabaseVersion::Before600},     {"Id6.05", 19, DatabaseVersion::Before612},
        {"Id6.05", 12, DatabaseVersion::Before612}, {"Id5.00", 18, DatabaseVersion::Before600},
    };
    // Current markers are left alone whatever the width. Older markers whose width differs from
    // the width of their layout leave the table unchanged, but their version is still reported.
    // For example, 6.05 with 19 or 12 columns gives Before612.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.marker << " with " << c.columns << " columns");
        StringTable table = oldTable(c.columns, c.marker);
        const StringTable before = table;
        const DatabaseUpgradeResult result = OpravVerziDatabaze(c.marker, table);
        EXPECT_FALSE(result.upgraded);
        EXPECT_EQ(result.version, c.version);
        EXPECT_EQ(table, before);
    }
}
