#include "database/GridFixtures.h"
#include "database/GridHeader.h"
#include "database/GridReader.h"
#include "database/GridWriter.h"
#include "database/SampleTables.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

bool readGrid(const QByteArray& bytes, StringTable* table, QString* error,
              GridHeader* header = nullptr) {
    return GridReader::read(bytes, QStringLiteral("fixture.db2"), table, error, header);
}

} // namespace

TEST(GridWriter, WritesTheHeaderThenEveryCellRowByRow) {
    StringTable table(2, 2);
    table.setCell(0, 0, "a");
    table.setCell(0, 1, "c");
    table.setCell(1, 1, "d");
    table.setColumnWidth(1, 0);
    table.setRowHeight(1, 300);

    StreamBytes expected;
    expected.record("TGridPropIO")
        .int8("ColCount", 2)
        .int8("RowCount", 2)
        .text("ColWidths", "64,0")
        .text("RowHeights", "22,300")
        .boolean("FullGrid", true)
        .int8("ID", 0)
        .end();
    gridCell(expected, 0, 0, "a");
    gridCell(expected, 1, 0, ""); // an empty cell has no "Cell" property
    gridCell(expected, 0, 1, "c");
    gridCell(expected, 1, 1, "d");
    EXPECT_EQ(GridWriter::encode(table).toHex(' '), expected.bytes().toHex(' '));
}

TEST(GridReader, RoundTripKeepsCellsSizesAndHeader) {
    StringTable table(3, 5);
    const QStringList texts = awkwardTexts();
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            table.setCell(c, r, texts[(r * 3 + c) % texts.size()]);
    table.setColumnWidth(2, 0);
    table.setRowHeight(4, 40);

    StringTable read;
    GridHeader readHeader;
    QString error;
    ASSERT_TRUE(readGrid(GridWriter::encode(table), &read, &error, &readHeader))
        << qPrintable(error);
    EXPECT_EQ(read, table);
    EXPECT_EQ(read.columnWidth(2), 0);
    EXPECT_EQ(read.rowHeight(4), 40);
    EXPECT_EQ(readHeader, GridHeader::describe(table));
}

TEST(GridReader, SkipsCellPropertiesAndPictures) {
    StringTable table;
    QString error;
    ASSERT_TRUE(readGrid(formattedGrid(), &table, &error)) << qPrintable(error);
    EXPECT_EQ(table.row(0), QStringList({"A", "B"}));
}

TEST(GridReader, PlacesCellsRelativeToTheFirstWithoutFullGrid) {
    StreamBytes bytes = gridHeader(0, 0, false);
    gridCell(bytes, 5, 10, "a");
    gridCell(bytes, 6, 10, "b");
    gridCell(bytes, 5, 12, "c");
    StringTable table;
    QString error;
    ASSERT_TRUE(readGrid(bytes, &table, &error)) << qPrintable(error);
    ASSERT_EQ(table.columnCount(), 2);
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.row(0), QStringList({"a", "b"}));
    EXPECT_EQ(table.row(1), QStringList({"", ""}));
    EXPECT_EQ(table.row(2), QStringList({"c", ""}));
}

TEST(GridReader, RefusesRecordsThatDoNotFitTheGrid) {
    const auto withCell = [](StreamBytes bytes, int col, int row) {
        gridCell(bytes, col, row, "x");
        return bytes;
    };
    const struct {
        const char* label;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"unknown header property", StreamBytes().record("TGridPropIO").int8("Colour", 1).end(),
         "at offset 17: property \"Colour\" does not belong to TGridPropIO"},
        {"unknown cell property",
         StreamBytes(gridHeader(1, 1)).record("TGridCellIO").int8("Size", 1).end(),
         "property \"Size\" does not belong to TGridCellIO"},
        {"unknown formatting field",
         [] {
             StreamBytes b = gridHeader(1, 1);
             gridCell(b, 0, 0, "x", true);
             return QByteArray(b.record("TGridCellPropIO").int8("CellProperties.Shadow", 1).end());
         }(),
         "property \"CellProperties.Shadow\" does not belong to TGridCellPropIO"},
        {"cell outside the table", withCell(gridHeader(2, 1), 2, 0),
         "cell (2, 0) lies outside the table of 2 columns and 1 rows"},
        {"second header in place of a cell",
         QByteArray(gridHeader(1, 1)) + gridHeader(1, 1).bytes(),
         "expected a TGridCellIO record, found \"TGridPropIO\""},
        {"picture data of an unknown class",
         [] {
             StreamBytes b = gridHeader(1, 1);
             gridCell(b, 0, 0, "x", true);
             b.record("TGridCellPropIO").boolean("HasGraphic", true).end();
             b.record("TGridGraphicIO").end().record("TGridWavIO").end();
             return QByteArray(b);
         }(),
         "\"TGridWavIO\" is not a picture data record"},
        {"row count beyond 16 bits",
         StreamBytes().record("TGridPropIO").int32("RowCount", 70000).end(),
         "RowCount 70000 is out of range 0..65536"},
        {"table larger than the file",
         StreamBytes()
             .record("TGridPropIO")
             .int32("ColCount", 60000)
             .int32("RowCount", 60000)
             .boolean("FullGrid", true)
             .end(),
         "a table of 60000 columns and 60000 rows cannot fit in"},
        {"negative row", withCell(gridHeader(1, 1), 0, -1), "Row -1 is out of range 0..65535"},
        {"cell before the first without FullGrid",
         withCell(withCell(gridHeader(0, 0, false), 5, 5), 4, 5),
         "cell (4, 5) lies before the first cell (5, 5)"},
        {"header of another class", StreamBytes().record("TGridCellIO").end(),
         "at offset 0: expected a TGridPropIO record, found \"TGridCellIO\""},
        {"a cell written twice", withCell(withCell(gridHeader(2, 1), 1, 0), 1, 0),
         "cell (1, 0) is written twice"},
        {"a cell written twice without FullGrid",
         withCell(withCell(withCell(gridHeader(0, 0, false), 2, 3), 3, 3), 2, 3),
         "cell (2, 3) is written twice"},
        {"Col stored as a 64-bit value",
         [] {
             StreamBytes b = gridHeader(1, 1);
             b.record("TGridCellIO").name("Col").byte(19).le<qint64>(0).int8("Row", 0).end();
             return QByteArray(b);
         }(),
         "the value is stored as a 64-bit integer"},
        {"text where a Boolean belongs",
         StreamBytes().record("TGridPropIO").text("FullGrid", "yes").end(),
         "expected a Boolean value, found value type 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StringTable table(1, 1);
        table.setCell(0, 0, "kept");
        QString error;
        EXPECT_FALSE(readGrid(c.bytes, &table, &error));
        EXPECT_TRUE(error.startsWith("Error reading file fixture.db2 at offset "))
            << qPrintable(error);
        EXPECT_TRUE(error.contains(c.expected)) << qPrintable(error);
        EXPECT_EQ(table.row(0), QStringList({"kept"}));
    }
}

// Cutting the file anywhere is an error: inside a record the record fails, at a record boundary
// the full grid misses cells (its missing songs would otherwise read as empty ones).
TEST(GridReader, TruncationAnywhereIsAnError) {
    const QByteArray bytes = GridWriter::encode(sampleSongs());
    StringTable table;
    QString error;
    ASSERT_TRUE(readGrid(bytes, &table, &error)) << qPrintable(error);
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        error.clear();
        ASSERT_FALSE(readGrid(bytes.left(size), &table, &error)) << "size " << size;
        ASSERT_TRUE(error.startsWith("Error reading file fixture.db2 at offset "))
            << qPrintable(error);
    }
    // A cut at a record boundary names what is missing.
    const qsizetype boundary = bytes.lastIndexOf("TPF0");
    EXPECT_FALSE(readGrid(bytes.left(boundary), &table, &error));
    EXPECT_TRUE(error.contains("cells of the table: it was cut off")) << qPrintable(error);
    // A byte too many is no record either.
    EXPECT_FALSE(readGrid(bytes + '\0', &table, &error));
}

// Bytes that are not UTF-8 still load (as replacement characters), and the reader names the cell
// and the offset of its text so the program can say so; a real replacement character is no
// fault.
TEST(GridReader, NamesCellsWhoseTextIsNotUtf8) {
    StreamBytes b = gridHeader(2, 2);
    gridCell(b, 0, 0, "ok");
    b.record("TGridCellIO").int8("Col", 1).int8("Row", 0).name("Cell").byte(20).le<qint32>(3);
    b.raw("\xEF\xBF\xBD").boolean("HasProp", false).end();
    b.record("TGridCellIO").int8("Col", 0).int8("Row", 1).name("Cell");
    const qsizetype textAt = b.bytes().size(); // the value's type byte
    b.byte(20).le<qint32>(4).raw("a\xC3(b").boolean("HasProp", false).end();
    // The same byte at the end of a text (a sequence cut off) follows the same rule.
    b.record("TGridCellIO").int8("Col", 1).int8("Row", 1).name("Cell");
    const qsizetype cutAt = b.bytes().size();
    b.byte(20).le<qint32>(3).raw("ab\xC3").boolean("HasProp", false).end();
    StringTable table;
    QString error;
    QVector<GridReader::InvalidText> invalid;
    ASSERT_TRUE(GridReader::read(b.bytes(), "fixture.db2", &table, &error, nullptr, &invalid))
        << qPrintable(error);
    ASSERT_EQ(invalid.size(), 2);
    EXPECT_EQ(invalid[0].column, 0);
    EXPECT_EQ(invalid[0].row, 1);
    EXPECT_EQ(invalid[0].offset, textAt);
    EXPECT_EQ(invalid[1].column, 1);
    EXPECT_EQ(invalid[1].row, 1);
    EXPECT_EQ(invalid[1].offset, cutAt);
    EXPECT_EQ(table.cell(1, 1), QStringLiteral("ab\uFFFD"));
    EXPECT_EQ(table.cell(0, 1), QStringLiteral("a\uFFFD(b"));
    EXPECT_EQ(table.cell(1, 0), QStringLiteral("\uFFFD"));
}

namespace {

// A one-column grid of `rows` cells of `text`, over a megabyte for texts of 12 KB, so that two
// threads read it. `rowOf` gives the row each record names; `at` receives each record's offset.
QByteArray largeGrid(QByteArrayView text, int rows, const std::function<int(int)>& rowOf,
                     QVector<qsizetype>* at = nullptr) {
    StreamBytes b = gridHeader(1, rows);
    for (int r = 0; r < rows; ++r) {
        if (at)
            at->append(b.bytes().size());
        b.record("TGridCellIO").int8("Col", 0).int8("Row", qint8(rowOf(r))).name("Cell");
        b.byte(20).le<qint32>(qint32(text.size())).raw(text).boolean("HasProp", false).end();
    }
    return b.bytes();
}

QByteArray repeated(QByteArrayView piece, qsizetype size) {
    QByteArray out;
    while (out.size() < size)
        out += piece;
    return out;
}

} // namespace

// A large file is read by two threads, the second from a place near the middle where a cell
// record seems to start; the result is what one reader gives, even when that place lies inside
// a text made of record-like bytes.
TEST(GridReader, LargeFilesReadTheSameWhateverTheirTextsHold) {
    StreamBytes recordLike;
    gridCell(recordLike, 0, 5, "x");
    const struct {
        const char* label;
        QByteArray text;
    } cases[] = {
        {"song text", repeated("Žluťoučký [C]kůň úpěl\r\n", 12'000)},
        {"texts of whole cell records", repeated(recordLike.bytes(), 12'000)},
        {"record-like bytes behind other bytes", repeated("ab" + recordLike.bytes(), 12'000)},
    };
    constexpr int Rows = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray bytes = largeGrid(c.text, Rows, [](int r) { return r; });
        ASSERT_GT(bytes.size(), 1 << 20);
        StringTable table;
        QString error;
        ASSERT_TRUE(readGrid(bytes, &table, &error)) << qPrintable(error);
        ASSERT_EQ(table.rowCount(), Rows);
        const QString expected = QString::fromUtf8(c.text);
        for (int r = 0; r < Rows; ++r)
            ASSERT_EQ(table.cell(0, r), expected) << "row " << r;
        // The writer gives bytes that read back the same.
        const QByteArray written = GridWriter::encode(table);
        StringTable again;
        ASSERT_TRUE(readGrid(written, &again, &error)) << qPrintable(error);
        EXPECT_EQ(again, table);
        EXPECT_EQ(GridWriter::encode(again), written);
    }
}

// Faults and invalid texts in either half of a large file are reported as one reader reports
// them: the first fault of the file, the invalid texts in file order.
TEST(GridReader, LargeFilesReportTheFirstFaultAndInvalidTextsInOrder) {
    constexpr int Rows = 100;
    const QByteArray text = repeated("píseň ", 12'000);
    const struct {
        const char* label;
        std::function<int(int)> rowOf;
        int faultyRecord;
    } cases[] = {
        {"a cell written twice in the second half", [](int r) { return r == 90 ? 89 : r; }, 90},
        {"in both halves", [](int r) { return r == 10 || r == 90 ? r - 1 : r; }, 10},
        {"in the first half", [](int r) { return r == 10 ? 9 : r; }, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QVector<qsizetype> at;
        const QByteArray bytes = largeGrid(text, Rows, c.rowOf, &at);
        StringTable table;
        QString error;
        ASSERT_FALSE(readGrid(bytes, &table, &error));
        EXPECT_EQ(error, QStringLiteral("Error reading file fixture.db2 at offset %1: cell (0, %2) "
                                        "is written twice")
                             .arg(at[c.faultyRecord])
                             .arg(c.faultyRecord - 1));
    }
    // Cut inside the last record.
    const QByteArray whole = largeGrid(text, Rows, [](int r) { return r; });
    StringTable table;
    QString error;
    ASSERT_FALSE(readGrid(whole.left(whole.size() - 1), &table, &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("unexpected end of data"))) << qPrintable(error);

    // Bytes that are not UTF-8 in a text of each half.
    QVector<qsizetype> textAt;
    QByteArray bytes = largeGrid(
        text, Rows, [](int r) { return r; }, &textAt);
    // The type byte of a record's text follows the property name (length byte and "Cell").
    const auto textOf = [&bytes](qsizetype record) {
        return bytes.indexOf("\x04"
                             "Cell",
                             record) +
               5;
    };
    textAt = {textOf(textAt[5]), textOf(textAt[95])};
    for (const qsizetype at : textAt) {
        bytes[at + 5] = '\xC3'; // the text's first bytes (after type and length)
        bytes[at + 6] = '(';
    }
    QVector<GridReader::InvalidText> invalid;
    ASSERT_TRUE(GridReader::read(bytes, "fixture.db2", &table, &error, nullptr, &invalid))
        << qPrintable(error);
    ASSERT_EQ(invalid.size(), 2);
    EXPECT_EQ(std::make_pair(invalid[0].row, invalid[0].offset), std::make_pair(5, textAt[0]));
    EXPECT_EQ(std::make_pair(invalid[1].row, invalid[1].offset), std::make_pair(95, textAt[1]));
}
