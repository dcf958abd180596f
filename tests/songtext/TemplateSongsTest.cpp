// The sample songs of the built-in template database are valid song texts: the first thing a
// new user sees must not carry a warning.
#include "database/GridReader.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "settings/BuiltinResources.h"
#include "songtext/SongTextOperations.h"

#include <gtest/gtest.h>

TEST(TemplateSongs, EverySampleSongPassesTheSongTextChecks) {
    const auto bytes = BuiltinResources::bytes("VZOROVADB");
    ASSERT_TRUE(bytes.has_value());
    StringTable table;
    QString error;
    ASSERT_TRUE(GridReader::read(*bytes, "VZOROVADB", &table, &error)) << error.toStdString();
    ASSERT_EQ(table.rowCount(), 16);
    for (int row = 1; row < table.rowCount(); ++row) {
        const SongTextCheck check = checkSongText(table.cell(column(SongColumn::DB), row));
        EXPECT_TRUE(check.bracketsBalanced) << table.cell(1, row).toStdString();
        EXPECT_TRUE(check.notices.isEmpty())
            << table.cell(1, row).toStdString() << ": notice " << check.shownNotice();
    }
}
