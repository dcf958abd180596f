/*
 * Checks StringTable, a grid of strings addressed as (column, row), through resizing and through
 * inserting and removing rows and columns. Pending cells point at a byte range of one shared UTF-8
 * buffer and are decoded on their first read. They must move with their rows through every
 * reshaping and compare and copy by their text. Decoding the last of them releases the buffer.
 */
#include "platform/StringTable.h"

#include <gtest/gtest.h>

namespace {

// Each cell holds "column:row", so a moved cell shows where it came from.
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
    // From 3×3 to 2×4: column 2 is dropped and the new row 3 is empty, while (1, 2) survives.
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
    // The zero width moves with its column, from index 2 to index 3 after the insert at 1.
    t.setColumnWidth(2, 0);
    t.insertColumn(1);
    ASSERT_EQ(t.columnCount(), 4);
    EXPECT_EQ(t.row(1), QStringList({"0:1", "", "1:1", "2:1"}));
    EXPECT_EQ(t.columnWidth(3), 0);
    // Inserting at columnCount appends an empty column.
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
    // 3 rows: one inserted, one removed and the out-of-range call ignored. Row 0 is now the
    // inserted empty row.
    EXPECT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.cell(0, 0), "");
}

namespace {

// A 2 × 3 table whose column 1 is pending over one buffer: "ř0", "ř1", "ř2".
StringTable pendingTable() {
    // Each "ř%1" is 3 UTF-8 bytes (two for ř, one for the digit), so cell r of column 1 covers
    // bytes 3*r to 3*r+2.
    StringTable t(2, 3);
    QByteArray buffer;
    for (int r = 0; r < 3; ++r)
        buffer += QStringLiteral("ř%1").arg(r).toUtf8();
    t.setPendingBuffer(buffer);
    for (int r = 0; r < 3; ++r) {
        t.setCell(0, r, QString::number(r));
        t.setPendingCell(1, r, 3 * r, 3);
    }
    return t;
}

} // namespace

TEST(StringTable, PendingCellsDecodeOnFirstReadAndReferencesStay) {
    StringTable t = pendingTable();
    EXPECT_TRUE(t.hasPendingCells());
    // pendingUtf8 gives a cell's undecoded bytes. It is empty for a cell that was never pending
    // and for one already decoded.
    EXPECT_EQ(t.pendingUtf8(1, 1), QByteArrayView("ř1"));
    EXPECT_TRUE(t.pendingUtf8(0, 1).isEmpty());
    const QString& first = t.cell(1, 0);
    EXPECT_EQ(first, QStringLiteral("ř0"));
    EXPECT_TRUE(t.pendingUtf8(1, 0).isEmpty());
    const QString& second = t.cell(1, 2); // decoding another cell moves no cell
    EXPECT_EQ(first, QStringLiteral("ř0"));
    // Same address: the reference taken earlier still points at the cell's storage.
    EXPECT_EQ(&first, &t.cell(1, 0));
    EXPECT_EQ(second, QStringLiteral("ř2"));
    // cellRef decodes the last pending cell and gives writable access to it.
    t.cellRef(1, 1) += u'!';
    EXPECT_EQ(t.cell(1, 1), QStringLiteral("ř1!"));
    EXPECT_FALSE(t.hasPendingCells()); // the last one decoded: the bytes are let go
    EXPECT_TRUE(t.pendingBuffer().isNull());
}

// Every way of moving cells keeps each pending cell's text with its cell.
TEST(StringTable, PendingCellsMoveWithTheirRows) {
    // Each case applies one change to a fresh pendingTable and gives the expected column 1, read
    // through cell().
    const struct {
        const char* label;
        void (*change)(StringTable&);
        QStringList column1;
    } cases[] = {
        {"sort",
         [](StringTable& t) {
             // Row i takes old row permutation[i]: the new row 0 is the old row 2.
             t.permuteRows({2, 0, 1});
         },
         {"ř2", "ř0", "ř1"}},
        {"insert rows", [](StringTable& t) { t.insertRows(1, 2); }, {"ř0", "", "", "ř1", "ř2"}},
        {"remove rows", [](StringTable& t) { t.removeRows(0, 2); }, {"ř2"}},
        {"insert a column", [](StringTable& t) { t.insertColumn(1); }, {"", "", ""}},
        {"fewer rows", [](StringTable& t) { t.resize(2, 2); }, {"ř0", "ř1"}},
        {"more columns", [](StringTable& t) { t.resize(3, 4); }, {"ř0", "ř1", "ř2", ""}},
        {"set a cell", [](StringTable& t) { t.setCell(1, 1, "x"); }, {"ř0", "x", "ř2"}},
        {"clear", [](StringTable& t) { t.clear(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StringTable t = pendingTable();
        c.change(t);
        QStringList column1;
        for (int r = 0; r < t.rowCount(); ++r)
            column1 << t.cell(1, r);
        EXPECT_EQ(column1, c.column1);
        // After the column insert, the pending text of row 2 must be at (2, 2). After resize(3,
        // 4), column 2 is new and empty, which the row count above 3 tells apart.
        if (t.columnCount() > 2)
            EXPECT_EQ(t.cell(2, 2), t.rowCount() > 3 ? QString() : QStringLiteral("ř2"));
    }
}

TEST(StringTable, PendingCellsCompareAndCopyByTheirTexts) {
    StringTable t = pendingTable();
    StringTable decoded(2, 3);
    for (int r = 0; r < 3; ++r) {
        decoded.setCell(0, r, QString::number(r));
        decoded.setCell(1, r, QStringLiteral("ř%1").arg(r));
    }
    // Equality compares text, so a pending table equals one filled with the same decoded strings.
    EXPECT_EQ(t, pendingTable());
    EXPECT_EQ(t, decoded);
    StringTable copy = t;
    copy.setCell(1, 0, "changed");
    // The copy's change does not reach the original.
    EXPECT_EQ(t, decoded);
    EXPECT_NE(copy, decoded);
    StringTable moved = std::move(copy);
    // The moved-from table is left with no rows.
    EXPECT_EQ(copy.rowCount(), 0);
    EXPECT_EQ(moved.cell(1, 0), QStringLiteral("changed"));
    EXPECT_EQ(moved.cell(1, 2), QStringLiteral("ř2"));
    // decodeAll decodes every pending cell at once, and the table still equals the decoded one.
    t.decodeAll();
    EXPECT_FALSE(t.hasPendingCells());
    EXPECT_EQ(t, decoded);
}
