/*
 * Tests SongDatabase's encoder and the loading check. Encoded bytes are decoded by GridReader and
 * compared with a fixed header, fixed column widths and the songs' own rows. LoadDatabaseCheck
 * runs on files written to a temporary folder, while ScriptedDialogs records any message it shows.
 */
#include "database/SongDatabase.h"

#include "database/GridHeader.h"
#include "database/GridReader.h"
#include "database/SampleTables.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The encoder always writes these 19 widths, whatever widths the table holds; setting column 1 to
// 250 in a test still reads back 64.
const char* const FixedWidths = "64,64,64,64,64,64,64,64,0,64,64,64,64,64,64,64,64,0,0";

struct ReadBack {
    StringTable table;
    GridHeader header;
};

// A decoding failure is recorded with EXPECT rather than ASSERT, because googletest's ASSERT
// cannot be used in a function that returns a value.
ReadBack readBack(const QByteArray& bytes) {
    ReadBack result;
    QString error;
    EXPECT_TRUE(GridReader::read(bytes, "mem", &result.table, &error, &result.header))
        << qPrintable(error);
    return result;
}

// The header the encoder writes in place of the table's own row 0; two changed header cells in a
// later test still read back as these.
QStringList headerRow() {
    return {"Id6.31",  "Name",    "Artist", "List",        "Note",       "MP3",     "File",
            "Tempo",   "DB",      "Capo",   "TonalityMP3", "Evaluation", "Column1", "Column2",
            "Column3", "Sloupce", "Vzhled", "Karaoke",     "IDPlayList"};
}

} // namespace

TEST(SongDatabase, AnEmptyDatabaseHoldsOnlyTheHeaderRow) {
    // Both a default table with no rows and a table with only a header row give a one-row file.
    for (const StringTable& songs : {StringTable(), StringTable(SongColumnCount, 1)}) {
        const QByteArray bytes = SongDatabase::encode(songs);
        const ReadBack read = readBack(bytes);
        EXPECT_EQ(read.header.colCount, 19);
        EXPECT_EQ(read.header.rowCount, 1);
        EXPECT_EQ(read.header.colWidths, FixedWidths);
        EXPECT_EQ(read.header.rowHeights, "22");
        EXPECT_TRUE(read.header.fullGrid);
        EXPECT_EQ(read.table.row(0), headerRow());
        // One TGridCellIO per cell of the single header row, so 19 columns give 19.
        EXPECT_EQ(bytes.count("TGridCellIO"), 19);
    }
}

TEST(SongDatabase, WritesTheFixedHeaderAndEverySongWithoutChangingTheTable) {
    StringTable songs = sampleSongs();
    songs.setCell(0, 0, "Id6.23");
    songs.setCell(3, 0, "Skupina");
    songs.setColumnWidth(1, 250);
    songs.setCell(column(SongColumn::DB), 2, "[C]Zpěv\r\n[G]dál");
    // The copy shows that encode leaves the caller's table, column widths included, unchanged.
    const StringTable before = songs;

    const ReadBack read = readBack(SongDatabase::encode(songs));
    EXPECT_EQ(songs, before);
    EXPECT_EQ(songs.columnWidth(1), 250);
    EXPECT_EQ(read.header.rowCount, 4);
    // Each row gets height 22, here for four rows: the header and three songs.
    EXPECT_EQ(read.header.rowHeights, "22,22,22,22");
    EXPECT_EQ(read.header.colWidths, FixedWidths);
    EXPECT_EQ(read.table.row(0), headerRow());
    for (int row = 1; row < songs.rowCount(); ++row)
        EXPECT_EQ(read.table.row(row), songs.row(row));
}

TEST(SongDatabase, KeepsExactlyNineteenColumns) {
    // Columns 19 and 20 are dropped; the 12-column table is padded with empty cells up to column
    // 18.
    StringTable wide(21, 2);
    wide.setCell(18, 1, "id18");
    wide.setCell(20, 1, "dropped");
    StringTable narrow(12, 2);
    narrow.setCell(11, 1, "5");
    const ReadBack fromWide = readBack(SongDatabase::encode(wide));
    const ReadBack fromNarrow = readBack(SongDatabase::encode(narrow));
    ASSERT_EQ(fromWide.table.columnCount(), 19);
    EXPECT_EQ(fromWide.table.cell(18, 1), "id18");
    ASSERT_EQ(fromNarrow.table.columnCount(), 19);
    EXPECT_EQ(fromNarrow.table.cell(11, 1), "5");
    EXPECT_EQ(fromNarrow.table.cell(18, 1), "");
}

TEST(SongDatabase, SaveRefusesMoreSongsThanTheFormatHolds) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(SongDatabase::save(dir.filePath("big.db2"),
                                    StringTable(SongColumnCount, MaxGridRows + 1), &error));
    EXPECT_TRUE(error.contains("65537 rows")) << qPrintable(error);
    EXPECT_FALSE(QFile::exists(dir.filePath("big.db2")));
}

TEST(LoadDatabaseCheck, RequiresTheFiveMarkerStrings) {
    QTemporaryDir dir;
    const QByteArray valid = SongDatabase::encode(sampleSongs());
    const struct {
        const char* label;
        QByteArray missing; // replaced by as many "#" in the valid file; empty: keep the file
        bool expected;
    } cases[] = {
        {"valid database", "", true},
        {"without TPF0", "TPF0", false},
        {"without TGridPropIO", "TGridPropIO", false},
        {"without ColCount", "ColCount", false},
        {"without RowCount", "RowCount", false},
        {"without ColWidths", "ColWidths", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedDialogs dialogs;
        QByteArray bytes = valid;
        if (!c.missing.isEmpty())
            bytes.replace(c.missing, QByteArray(c.missing.size(), '#'));
        const QString file = dir.filePath("check.db2");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();

        EXPECT_EQ(LoadDatabaseCheck(file), c.expected);
        if (c.expected) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1);
            // The message names the absolute path of the file.
            EXPECT_EQ(dialogs.lastText(),
                      "Corrupted database file " + QFileInfo(file).absoluteFilePath());
        }
    }
}

TEST(LoadDatabaseCheck, AMissingFileFailsSilently) {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    // A file that does not exist makes the check return false without showing a message.
    EXPECT_FALSE(LoadDatabaseCheck(dir.filePath("absent.db2")));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}
