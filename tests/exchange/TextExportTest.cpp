// Text exports: song texts as files, the song list, the column overview and the UTF-8 test.
#include "exchange/TextExport.h"

#include "database/SongDatabase.h"
#include "exchange/XmlSongDatabase.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file shows up as a byte
// mismatch in the checks below rather than as an error of its own.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a row of full width in which only the name, the artist and the song text are set and
// every other cell is empty; tableOf turns such rows into the table the exports read.
QStringList song(const QString& name, const QString& artist, const QString& text) {
    QStringList row(SongColumnCount);
    row[column(SongColumn::Name)] = name;
    row[column(SongColumn::Artist)] = artist;
    row[column(SongColumn::DB)] = text;
    return row;
}

TEST(TextExport, EncodingTestCountsValidCharactersOnly) {
    // The run's length decides where the pair that follows it falls relative to the checker's
    // block border, so changing it changes what the last two cases test.
    const QByteArray block(127, 'a');
    const QList<std::pair<QByteArray, bool>> cases{
        {"plain ASCII", true},
        {"", true},
        {"\xC3\xA1", true},                  // one good pair
        {"\x61\xA1\x62", false},             // a continuation byte after ASCII
        {"\xC8\x65rn\xFD k\xF9\xF2", false}, // "Černý kůň" in Windows-1250
        {"\xC4\x8C"
         "ern\xC3\xBD k\xC5\xAF\xC5\x88",
         true},                                    // the same in UTF-8
        {block + "\xC3" + "\xA1", true},           // split by the block border: not counted
        {block + "\xC3" + "\xA1" + "\xE9", false}, // and one bad byte after it
    };
    // Each failure is labelled with the case's bytes in hex, since the raw bytes may not print.
    for (const auto& [bytes, utf8] : cases)
        EXPECT_EQ(TextExport::bytesMayBeUtf8(bytes), utf8) << bytes.toHex().toStdString();
}

TEST(TextExport, SongTextsGetSafeUniqueNamesInsideTheFolder) {
    QTemporaryDir dir;
    const StringTable songs = XmlSongDatabase::tableOf({
        song("A", "B", "x\ny"),
        song("A", "B", "second"),
        song("../../etc/passwd", "C:\\x", "z"),
        song("tab\there", "", "t"),
    });
    QString error;
    // Songs are picked by table row numbered from 1, here all four; the returned list holds one
    // entry per file written.
    const QStringList written = TextExport::writeSongTexts(dir.path(), songs, {1, 2, 3, 4}, &error);
    ASSERT_TRUE(error.isEmpty());
    ASSERT_EQ(written.size(), 4);
    const QStringList names = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // Sorted names: name and artist are joined by "_", path separators, the colon and the tab
    // become "_" so nothing can climb out of the folder, and the second "A_B" gets " (2)".
    EXPECT_EQ(names,
              QStringList({"A_B (2).txt", "A_B.txt", "_.._etc_passwd_C__x.txt", "tab_here_.txt"}));
    // Each file starts with the UTF-8 byte-order mark, and an LF inside the text is written as CR
    // LF.
    EXPECT_EQ(readAll(dir.filePath("A_B.txt")), "\xEF\xBB\xBFx\r\ny");
    EXPECT_EQ(readAll(dir.filePath("A_B (2).txt")), "\xEF\xBB\xBFsecond");
    // Written again, the files are replaced, not multiplied.
    TextExport::writeSongTexts(dir.path(), songs, {1}, &error);
    // Had row 1 been given a new unique name, the folder would now hold five files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
    // A folder that does not exist gives an empty list and an error message naming the path.
    EXPECT_FALSE(TextExport::writeSongTexts(dir.filePath("missing"), songs, {1}, &error).size());
    EXPECT_TRUE(error.contains("missing"));
}

// Numbers follow the position within the choice, not the table row: rows {3, 1} give "1. C" and
// "2. A", and false leaves the numbers out.
TEST(TextExport, SongListNumbersWithinTheChoice) {
    const StringTable songs =
        XmlSongDatabase::tableOf({song("A", "", ""), song("B", "", ""), song("C", "", "")});
    EXPECT_EQ(TextExport::songListLines(songs, {1, 2, 3}, true),
              QStringList({"1. A", "2. B", "3. C"}));
    EXPECT_EQ(TextExport::songListLines(songs, {3, 1}, true), QStringList({"1. C", "2. A"}));
    EXPECT_EQ(TextExport::songListLines(songs, {2}, false), QStringList({"B"}));
}

TEST(TextExport, ColumnOverviewAlignsFirstLinesAndIsUtf16) {
    StringTable songs = XmlSongDatabase::tableOf(
        {song("Dlouhý název", "X", ""), song("Krátký\r\ndruhý řádek", "Artist", "")});
    // Column 0, headed "Id", gets 1 and 12, so the right-aligned Id column is as wide as " Id".
    songs.setCell(0, 1, "1");
    songs.setCell(0, 2, "12");
    // Only the first line of a cell is shown, so "Krátký\r\ndruhý řádek" appears as "Krátký"; each
    // column is padded to its widest entry plus one space, e.g. Name to 12 + 1 and Artist to 6 +
    // 1.
    const QString text = TextExport::columnOverview(songs, {1, 2}, {0, 1, 2}, {0});
    EXPECT_EQ(text, " IdName         Artist \r\n"
                    "  1Dlouhý název X      \r\n"
                    " 12Krátký       Artist \r\n");
    QTemporaryDir dir;
    QString error;
    // The file holds the UTF-16 little-endian byte-order mark, then every character as two bytes,
    // low byte first, with the LF written as CR LF.
    ASSERT_TRUE(TextExport::writeUtf16(dir.filePath("o.txt"), "Ř\n", &error));
    EXPECT_EQ(readAll(dir.filePath("o.txt")), QByteArray("\xFF\xFE\x58\x01\r\0\n\0", 8));
}

} // namespace
