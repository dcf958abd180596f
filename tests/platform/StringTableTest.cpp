#include "platform/StringTable.h"

#include <gtest/gtest.h>

namespace {

StringTable numbered(int columns, int rows) {
    StringTable t(columns, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            t.setCell(c, r, QString("%1:%2").arg(c).arg(r));
    return t;
}

} // namespace

TEST(StringTable, ResizeKeepsCellsThatStillFit) {
    StringTable t = numbered(3, 3);
    t.resize(2, 4);
    EXPECT_EQ(t.cell(1, 2), "1:2");
    EXPECT_EQ(t.cell(1, 3), "");
    t.resize(4, 1);
    EXPECT_EQ(t.cell(1, 0), "1:0");
    EXPECT_EQ(t.cell(3, 0), "");
    EXPECT_EQ(t.rowCount(), 1);
}

TEST(StringTable, InsertColumnShiftsLaterCellsRight) {
    StringTable t = numbered(3, 2);
    t.setColumnWidth(2, 0);
    t.insertColumn(1);
    ASSERT_EQ(t.columnCount(), 4);
    EXPECT_EQ(t.row(1), QStringList({"0:1", "", "1:1", "2:1"}));
    EXPECT_EQ(t.columnWidth(3), 0);
    t.insertColumn(4); // append
    EXPECT_EQ(t.cell(4, 0), "");
    EXPECT_EQ(t.cell(3, 0), "2:0");
}

TEST(StringTable, InsertAndRemoveRows) {
    StringTable t = numbered(2, 3);
    t.insertRow(1);
    EXPECT_EQ(t.row(1), QStringList({"", ""}));
    EXPECT_EQ(t.row(2), QStringList({"0:1", "1:1"}));
    t.removeRow(0);
    t.removeRow(99); // out of range: ignored
    EXPECT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.cell(0, 0), "");
}
