/*
 * Tests the JSON form of a table together with its grid header. Dump followed by build must give
 * both back unchanged. Build fills in any header fields left out and pads short rows. Every
 * malformed input must fail with a specific message and leave the target table untouched. Build
 * reports through out-pointers for the table, the header and the error text.
 */
#include "database/TableJson.h"

#include "database/GridHeader.h"
#include "database/SampleTables.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(TableJson, DumpAndBuildGiveBackTableAndHeader) {
    StringTable table = sampleSongs();
    // A zero column width must also survive the round trip; this is checked at the end.
    table.setColumnWidth(8, 0);
    GridHeader header = GridHeader::describe(table);
    header.id = 4242;
    header.rowHeights = "22,22,22,x"; // kept as read, even when odd

    StringTable built;
    GridHeader builtHeader;
    QString error;
    ASSERT_TRUE(TableJson::build(TableJson::dump(table, header), &built, &builtHeader, &error))
        << qPrintable(error);
    EXPECT_EQ(built, table);
    EXPECT_EQ(builtHeader, header);
    EXPECT_EQ(built.columnWidth(8), 0);
}

TEST(TableJson, ComputesAMissingHeaderAndPadsShortRows) {
    StringTable table;
    GridHeader header;
    QString error;
    // With no header, the widest row (3 cells) sets the column count, and each shorter row is
    // padded with empty cells, the empty one as well.
    ASSERT_TRUE(
        TableJson::build(R"({"rows": [["a", "b", "c"], ["d"], []]})", &table, &header, &error))
        << qPrintable(error);
    ASSERT_EQ(table.columnCount(), 3);
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.row(1), QStringList({"d", "", ""}));
    EXPECT_EQ(table.row(2), QStringList({"", "", ""}));
    EXPECT_EQ(header.colCount, 3);
    EXPECT_EQ(header.rowCount, 3);
    // The computed defaults seen here are 64 for each column width and 22 for each row height,
    // with the full grid on and id 0.
    EXPECT_EQ(header.colWidths, "64,64,64");
    EXPECT_EQ(header.rowHeights, "22,22,22");
    EXPECT_TRUE(header.fullGrid);
    EXPECT_EQ(header.id, 0);

    // A partial header: the given fields are kept, the others computed.
    ASSERT_TRUE(TableJson::build(
        R"({"header": {"ColCount": 4, "ColWidths": "1,2,3,4", "FullGrid": false},
            "rows": [["a"]]})",
        &table, &header, &error))
        << qPrintable(error);
    // The given ColCount of 4 is more than the one-cell row, so the table widens to 4 columns and
    // column 3 takes width 4 from ColWidths. RowHeights is computed for the single row.
    EXPECT_EQ(table.columnCount(), 4);
    EXPECT_EQ(table.columnWidth(3), 4);
    EXPECT_EQ(header.rowHeights, "22");
    EXPECT_FALSE(header.fullGrid);
}

TEST(TableJson, ExplainsMalformedInput) {
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"rows": [["a"],})", "Malformed JSON at offset 17"},
        {R"([["a"]])", "The JSON document must be an object"},
        {R"({"header": {}})", "The JSON document has no \"rows\""},
        {R"({"rows": {"a": 1}})", "\"rows\" must be an array of rows"},
        {R"({"rows": [["a"], "b"]})", "rows[1] must be an array of texts"},
        {R"({"rows": [["a", 1]]})", "rows[0][1] must be a text"},
        {R"({"header": [], "rows": []})", "\"header\" must be an object"},
        {R"({"header": {"ColCount": "2"}, "rows": []})", "header.ColCount must be a whole number"},
        {R"({"header": {"RowCount": 1.5}, "rows": [[]]})",
         "header.RowCount must be a whole number"},
        {R"({"header": {"RowCount": 70000}, "rows": []})",
         "header.RowCount must be a whole number"},
        {R"({"header": {"ColWidths": 64}, "rows": []})", "header.ColWidths must be a text"},
        {R"({"header": {"FullGrid": 1}, "rows": []})", "header.FullGrid must be true or false"},
        {R"({"header": {"ColCount": 1}, "rows": [["a", "b"]]})",
         "header.ColCount 1 is less than the widest row of 2 cells"},
        {R"({"header": {"RowCount": 2}, "rows": [["a"]]})",
         "header.RowCount 2 differs from the 1 rows given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The table starts with one known cell, so each failing case can show that build left its
        // output untouched.
        StringTable table(1, 1);
        table.setCell(0, 0, "kept");
        GridHeader header;
        QString error;
        EXPECT_FALSE(TableJson::build(c.json, &table, &header, &error));
        // Only the start of the message is fixed; it may carry more detail after it.
        EXPECT_TRUE(error.startsWith(c.expected)) << qPrintable(error);
        EXPECT_EQ(table.cell(0, 0), "kept");
    }
}

TEST(TableJson, RefusesToPadOutAHugeTable) {
    QByteArray rows = "[]";
    // The 299 added rows plus the first make 300 empty rows. With 65536 columns that is 19,660,800
    // cells, which build must refuse rather than pad out.
    for (int r = 1; r < 300; ++r)
        rows += ", []";
    StringTable table;
    GridHeader header;
    QString error;
    EXPECT_FALSE(TableJson::build(R"({"header": {"ColCount": 65536}, "rows": [)" + rows + "]}",
                                  &table, &header, &error));
    EXPECT_EQ(error, "A table of 65536 columns and 300 rows is too large");
}
