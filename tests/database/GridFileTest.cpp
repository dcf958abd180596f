/*
 * Exercises GridFile, which saves a StringTable with its GridHeader to a file and loads it back,
 * and its whole-file reader, whose size limit load also enforces. The tests fix the exact error
 * texts. A failed load must leave the target table untouched. A refused save must leave the
 * existing file and its folder as they were. Tables may reach MaxGridRows but not exceed it.
 */
#include "database/GridFile.h"

#include "database/GridHeader.h"
#include "database/SampleTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GridFileTest : public ::testing::Test {
protected:
    // Each test gets its own temporary folder, which is removed together with the fixture.
    QString folder() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    static void writeBytes(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static QByteArray readBytes(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // A one-column table whose cells hold their row numbers.
    static StringTable numberedRows(int rows) {
        StringTable table(1, rows);
        for (int r = 0; r < rows; ++r)
            table.setCell(0, r, QString::number(r));
        return table;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(GridFileTest, SavedTableLoadsBackCellForCell) {
    const StringTable table = sampleSongs();
    QString error;
    ASSERT_TRUE(GridFile::save(path("songs.db2"), table, &error)) << qPrintable(error);
    StringTable loaded;
    GridHeader header;
    ASSERT_TRUE(GridFile::load(path("songs.db2"), &loaded, &error, &header)) << qPrintable(error);
    EXPECT_EQ(loaded, table);
    // When save is given no header, load reports the header that GridHeader::describe builds for
    // the saved table.
    EXPECT_EQ(header, GridHeader::describe(table));
}

TEST_F(GridFileTest, SavesWithAGivenHeader) {
    StringTable table(2, 1);
    table.setCell(1, 0, "x");
    GridHeader header = GridHeader::describe(table);
    // Column widths are a comma-separated list, and the loaded table applies them to its columns
    // in order.
    header.colWidths = "10,20";
    header.id = 123456;
    QString error;
    ASSERT_TRUE(GridFile::save(path("h.db2"), table, &error, &header)) << qPrintable(error);
    StringTable loaded;
    GridHeader loadedHeader;
    ASSERT_TRUE(GridFile::load(path("h.db2"), &loaded, &error, &loadedHeader));
    EXPECT_EQ(loadedHeader, header);
    EXPECT_EQ(loaded.columnWidth(0), 10);
    EXPECT_EQ(loaded.columnWidth(1), 20);
}

TEST_F(GridFileTest, AFailedLoadNamesTheFileAndKeepsTheTable) {
    const QString file = path("broken.db2");
    // The length 27 is passed explicitly because the bytes contain a NUL, which would otherwise
    // end the literal early. The data stops at offset 27, where the loader expected more.
    writeBytes(file, QByteArray("TPF0\x0bTGridPropIO\x00\x08"
                                "ColCount\x02",
                                27));
    StringTable table(1, 1);
    table.setCell(0, 0, "kept");
    QString error;
    EXPECT_FALSE(GridFile::load(file, &table, &error));
    EXPECT_EQ(error, "Error reading file " + file + " at offset 27: unexpected end of data");
    // The failed load leaves the table as it was.
    EXPECT_EQ(table.cell(0, 0), "kept");

    EXPECT_FALSE(GridFile::load(path("missing.db2"), &table, &error));
    EXPECT_TRUE(error.startsWith("Cannot open file " + path("missing.db2"))) << qPrintable(error);
}

TEST_F(GridFileTest, WritesUpToTheSixteenBitRowLimit) {
    const StringTable table = numberedRows(MaxGridRows);
    QString error;
    ASSERT_TRUE(GridFile::save(path("full.db2"), table, &error)) << qPrintable(error);
    StringTable loaded;
    ASSERT_TRUE(GridFile::load(path("full.db2"), &loaded, &error)) << qPrintable(error);
    ASSERT_EQ(loaded.rowCount(), MaxGridRows);
    // Rows are numbered from 0, so the last of 65536 rows holds 65535.
    EXPECT_EQ(loaded.cell(0, MaxGridRows - 1), "65535");
}

TEST_F(GridFileTest, RefusesMoreRowsWithoutTouchingTheFile) {
    const QString file = path("existing.db2");
    writeBytes(file, "previous content");
    QString error;
    // One row over the limit is refused before anything is written. The old content stays, and no
    // other file appears beside it.
    EXPECT_FALSE(GridFile::save(file, numberedRows(MaxGridRows + 1), &error));
    EXPECT_EQ(error,
              "Cannot write a table of 65537 rows: the file format holds at most 65536 rows.");
    EXPECT_EQ(readBytes(file), "previous content");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList({"existing.db2"}));
}

TEST_F(GridFileTest, ReportsAFileThatCannotBeCreated) {
    QString error;
    const QString file = path("no-such-folder/a.db2");
    EXPECT_FALSE(GridFile::save(file, StringTable(1, 1), &error));
    EXPECT_TRUE(error.startsWith("Cannot create file " + file)) << qPrintable(error);
}

TEST_F(GridFileTest, ReadsWholeFilesOfEverySizeByteForByte) {
    // Empty, small, and large enough for the buffer to be given huge pages (odd sizes, so the
    // ends fall off the 2 MB boundaries).
    for (const qsizetype size :
         {qsizetype(0), qsizetype(1), qsizetype(4097), qsizetype(6 * 1024 * 1024 + 123)}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char((i * 7919 + i / 4093) & 0xFF);
        const QString file = path(QStringLiteral("read-%1.bin").arg(size));
        writeBytes(file, bytes);
        // The buffer starts non-empty, which shows that it is replaced rather than appended to.
        // Size 0 must leave it empty.
        QByteArray read("left over");
        QString error;
        ASSERT_TRUE(GridFile::readWholeFile(file, &read, &error)) << error.toStdString();
        EXPECT_EQ(read.size(), size);
        EXPECT_TRUE(read == bytes) << size;
    }
    QByteArray read("kept");
    QString error;
    EXPECT_FALSE(GridFile::readWholeFile(path("missing.bin"), &read, &error));
    EXPECT_TRUE(error.contains("missing.bin"));
    // A file larger than any song database (sparse, so it costs no disk) is refused unread.
    const QString huge = path("huge.db2");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is one byte over 2^30 bytes, and 2^30 bytes is 1024 MB.
        ASSERT_TRUE(f.resize((qint64(1) << 30) + 1));
    }
    EXPECT_FALSE(GridFile::readWholeFile(huge, &read, &error));
    EXPECT_EQ(error, "Cannot read file " + huge + ": it is larger than 1024 MB");
    // The refused read leaves the buffer as it was. Load refuses the same file without touching
    // the table.
    EXPECT_EQ(read, "kept");
    StringTable table = numberedRows(2);
    EXPECT_FALSE(GridFile::load(huge, &table, &error));
    EXPECT_EQ(table.rowCount(), 2);
}
