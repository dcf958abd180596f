// Tables read with their UTF-8 texts kept undecoded (pending cells): whatever is done to such a
// table, it reads and saves exactly as the same table read with every text decoded, and an
// unchanged table saves into the very bytes it was read from.
#include "database/GridFixtures.h"
#include "database/GridHeader.h"
#include "database/GridReader.h"
#include "database/GridWriter.h"
#include "database/SampleTables.h"
#include "database/SongDatabase.h"
#include "database/SongSearch.h"
#include "platform/StringTable.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// The same bytes read twice: keeping UTF-8 texts pending, and decoding every text.
struct ReadTwice {
    StringTable lazy;
    StringTable decoded;
    QVector<GridReader::InvalidText> lazyInvalid;
    QVector<GridReader::InvalidText> decodedInvalid;
};

ReadTwice readTwice(const QByteArray& bytes) {
    ReadTwice r;
    QString error;
    EXPECT_TRUE(GridReader::read(bytes, "lazy.db2", &r.lazy, &error, nullptr, &r.lazyInvalid))
        << qPrintable(error);
    EXPECT_TRUE(GridReader::read(QByteArrayView(bytes), "lazy.db2", &r.decoded, &error, nullptr,
                                 &r.decodedInvalid))
        << qPrintable(error);
    EXPECT_FALSE(r.decoded.hasPendingCells());
    return r;
}

// A device that keeps each piece written to it.
class Pieces : public QIODevice {
public:
    Pieces() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    QList<QByteArray> pieces;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        pieces.append(QByteArray(data, size));
        return size;
    }
};

// What GridWriter::write() gives for `table`, taking runs from the buffer of its pending cells.
QByteArray written(const StringTable& table) {
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    EXPECT_TRUE(GridWriter::write(device, GridHeader::describe(table), GridWriter::cellsOf(table),
                                  table.pendingBuffer()));
    return device.data();
}

void expectSameTables(const StringTable& lazy, const StringTable& decoded) {
    ASSERT_EQ(lazy.columnCount(), decoded.columnCount());
    ASSERT_EQ(lazy.rowCount(), decoded.rowCount());
    const QByteArray expected = GridWriter::encode(decoded);
    EXPECT_EQ(GridWriter::encode(lazy).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(written(lazy).toHex(' '), expected.toHex(' '));
    // Comparing decodes; the encodings above were taken first, from the pending cells.
    EXPECT_EQ(lazy, decoded);
    for (int r = 0; r < lazy.rowCount(); ++r)
        for (int c = 0; c < lazy.columnCount(); ++c)
            ASSERT_EQ(lazy.cell(c, r), decoded.cell(c, r)) << c << ", " << r;
}

// Song-like texts: Czech, chord marks, long ASCII, a character beyond U+FFFF, empty.
StringTable texts() {
    StringTable table(4, 6);
    const QStringList awkward = awkwardTexts();
    const QStringList more = {QStringLiteral("[Ami]Čtyřbajtový 😀 znak a [C]dál"),
                              QStringLiteral("Σίσυφος ΣΊΣΥΦΟΣ Straße"), QString(400, u'x'),
                              QStringLiteral("ŤUK")};
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            table.setCell(c, r, (c % 2 ? more : awkward)[(r * 3 + c) % (c % 2 ? 4 : 6)]);
    return table;
}

} // namespace

TEST(PendingCells, AnUnchangedTableSavesIntoTheBytesItWasReadFrom) {
    const QByteArray bytes = GridWriter::encode(texts());
    ReadTwice read = readTwice(bytes);
    ASSERT_TRUE(read.lazy.hasPendingCells());
    EXPECT_EQ(GridWriter::encode(read.lazy).toHex(' '), bytes.toHex(' '));
    EXPECT_EQ(written(read.lazy).toHex(' '), bytes.toHex(' '));
    EXPECT_TRUE(read.lazy.hasPendingCells()); // saving decodes nothing
    // Everything from the first pending text on goes out in one piece, from the buffer read.
    Pieces device;
    ASSERT_TRUE(GridWriter::write(device, GridHeader::describe(read.lazy),
                                  GridWriter::cellsOf(read.lazy), read.lazy.pendingBuffer()));
    ASSERT_EQ(device.pieces.size(), 2);
    EXPECT_EQ(device.pieces.join().toHex(' '), bytes.toHex(' '));
    EXPECT_TRUE(bytes.endsWith(device.pieces[1]));
    const StringTable songs = sampleSongs();
    const QByteArray database = SongDatabase::encode(songs);
    ReadTwice db = readTwice(database);
    ASSERT_TRUE(db.lazy.hasPendingCells());
    EXPECT_EQ(SongDatabase::encode(db.lazy).toHex(' '), database.toHex(' '));
}

// Every change of the table, on pending cells and around them, reads and saves as the same
// change of the decoded table.
TEST(PendingCells, ChangesGiveWhatTheSameChangesOfADecodedTableGive) {
    const QByteArray bytes = GridWriter::encode(texts());
    const struct {
        const char* label;
        std::function<void(StringTable&)> change;
    } cases[] = {
        {"edit through cellRef", [](StringTable& t) { t.cellRef(1, 2) += QStringLiteral("ž"); }},
        {"replace with setCell", [](StringTable& t) { t.setCell(0, 4, QStringLiteral("nový")); }},
        {"empty a cell", [](StringTable& t) { t.setCell(1, 1, QString()); }},
        {"read a cell", [](StringTable& t) { (void)t.cell(1, 3); }},
        {"sort",
         [](StringTable& t) {
             t.permuteRows({5, 3, 1, 0, 2, 4});
         }},
        {"insert rows",
         [](StringTable& t) {
             t.insertRows(2, 3);
             t.setCell(1, 3, "n");
         }},
        {"remove rows", [](StringTable& t) { t.removeRows(1, 2); }},
        {"insert a column", [](StringTable& t) { t.insertColumn(1); }},
        {"grow", [](StringTable& t) { t.resize(6, 9); }},
        {"shrink rows", [](StringTable& t) { t.resize(4, 3); }},
        {"shrink columns", [](StringTable& t) { t.resize(2, 6); }},
        {"decode all", [](StringTable& t) { t.decodeAll(); }},
        {"assign a copy, edit the copy",
         [](StringTable& t) {
             StringTable other = t;
             other.cellRef(1, 2) = "jiný";
             t = other;
         }},
        {"sort, edit, remove, read",
         [](StringTable& t) {
             t.permuteRows({1, 0, 3, 2, 5, 4});
             t.cellRef(3, 0).prepend(u'!');
             t.removeRow(4);
             (void)t.cell(1, 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ReadTwice read = readTwice(bytes);
        ASSERT_TRUE(read.lazy.hasPendingCells());
        c.change(read.lazy);
        c.change(read.decoded);
        expectSameTables(read.lazy, read.decoded);
    }
}

// A copy never sees an edit of the table it was copied from, nor the other way round, whether
// or not the edited cell was decoded before.
TEST(PendingCells, CopiesAreIndependent) {
    ReadTwice read = readTwice(GridWriter::encode(texts()));
    const StringTable original = read.decoded;
    StringTable copy = read.lazy;
    (void)copy.cell(1, 2); // decoded in the copy only
    read.lazy.cellRef(1, 2) = "changed";
    copy.setCell(0, 1, "other");
    EXPECT_EQ(copy.cell(1, 2), original.cell(1, 2));
    EXPECT_EQ(read.lazy.cell(0, 1), original.cell(0, 1));
    EXPECT_EQ(read.lazy.cell(1, 2), QStringLiteral("changed"));
    StringTable expectedCopy = original;
    expectedCopy.setCell(0, 1, "other");
    EXPECT_EQ(GridWriter::encode(copy), GridWriter::encode(expectedCopy));
}

// Texts that are not plain UTF-8 are decoded at once and reported as before; what a file stores
// as UTF-8 but this writer stores as UTF-16 (texts of mostly three-byte characters), or as
// 8-bit text, is written so again.
TEST(PendingCells, OtherTextsReadAndSaveAsBefore) {
    StreamBytes b = gridHeader(3, 2);
    const auto utf8Cell = [&b](int col, int row, QByteArrayView text) {
        b.record("TGridCellIO").int8("Col", qint8(col)).int8("Row", qint8(row)).name("Cell");
        b.byte(20).le<qint32>(qint32(text.size())).raw(text).boolean("HasProp", false).end();
    };
    utf8Cell(0, 0, "a\xC3(b invalid");                    // not UTF-8
    utf8Cell(1, 0, "\xE6\xBC\xA2\xE5\xAD\x97 CJK");       // UTF-16 is shorter
    utf8Cell(2, 0, "plain ASCII stored as UTF-8");        // 8-bit text is shorter
    utf8Cell(0, 1, "\xEF\xBB\xBFwith a byte-order mark"); // Qt drops the mark
    utf8Cell(1, 1, "U+FFFE \xEF\xBF\xBE noncharacter");   // left to Qt
    gridCell(b, 2, 1, "");                                // empty
    ReadTwice read = readTwice(b.bytes());
    ASSERT_EQ(read.lazyInvalid.size(), 1);
    EXPECT_EQ(read.lazyInvalid[0].offset, read.decodedInvalid[0].offset);
    EXPECT_TRUE(read.lazy.pendingUtf8(0, 0).isEmpty());
    EXPECT_FALSE(read.lazy.pendingUtf8(1, 0).isEmpty());
    EXPECT_FALSE(read.lazy.pendingUtf8(2, 0).isEmpty());
    EXPECT_TRUE(read.lazy.pendingUtf8(0, 1).isEmpty());
    EXPECT_TRUE(read.lazy.pendingUtf8(1, 1).isEmpty());
    expectSameTables(read.lazy, read.decoded);
}

// A search folds pending song texts from their UTF-8 and leaves them pending; it finds what it
// finds in the decoded table, and the table still saves into the bytes it was read from.
TEST(PendingCells, SearchingLeavesCellsPending) {
    StringTable songs = sampleSongs();
    songs.setCell(column(SongColumn::DB), 2, QStringLiteral("[Ami]Žluťoučký 😀 [C]kůň"));
    const QByteArray bytes = SongDatabase::encode(songs);
    ReadTwice read = readTwice(bytes);
    const QVector<int> rows = {1, 2, 3};
    SongSearch::SongSearchTexts kept;
    for (const QString needle : {"KůŇ", "ýk", "😀 k", "Ami", "ODY", "a"}) {
        for (const auto field : {SongSearch::Field{SongSearch::Field::SongText, -1},
                                 SongSearch::Field{SongSearch::Field::AllColumns, -1}}) {
            SCOPED_TRACE(needle.toStdString());
            const SongSearch::Hit expected =
                SongSearch::find(read.decoded, rows, needle, field, 0, 0);
            for (SongSearch::SongSearchTexts* texts :
                 {&kept, (SongSearch::SongSearchTexts*)nullptr}) {
                const SongSearch::Hit hit =
                    SongSearch::find(read.lazy, rows, needle, field, 0, 0, texts);
                EXPECT_EQ(hit.gridRow, expected.gridRow);
                EXPECT_EQ(hit.column, expected.column);
            }
        }
    }
    EXPECT_FALSE(read.lazy.pendingUtf8(column(SongColumn::DB), 2).isEmpty());
    EXPECT_EQ(SongDatabase::encode(read.lazy), bytes);
    // An edit after the search is seen by the next one.
    read.lazy.cellRef(column(SongColumn::DB), 2) = QStringLiteral("nic");
    const SongSearch::Field text{SongSearch::Field::SongText, -1};
    EXPECT_FALSE(SongSearch::find(read.lazy, {2}, "kůň", text, 0, 0, &kept).isValid());
}

// Saving a database writes what encoding it gives, whether its songs are pending, changed
// (alone or in many rows), moved or removed; unchanged songs are taken
// from the bytes they were read from only where those are the bytes that would be written.
TEST(PendingCells, SavingWritesWhatEncodingGives) {
    StringTable songs(SongColumnCount, 3001);
    const int text = column(SongColumn::DB);
    for (int r = 1; r < songs.rowCount(); ++r) {
        songs.setCell(0, r, QString::number(r));
        songs.setCell(1, r, QStringLiteral("Píseň %1").arg(r));
        songs.setCell(text, r, QStringLiteral("[Ami]Sloka %1 ").arg(r).repeated(12));
    }
    const StringTable sample = sampleSongs();
    for (int c = 0; c < SongColumnCount; ++c)
        songs.setCell(c, 1, sample.cell(c, 1));
    const QByteArray bytes = SongDatabase::encode(songs);
    const struct {
        const char* label;
        std::function<void(StringTable&)> change;
    } cases[] = {
        {"unchanged", [](StringTable&) {}},
        {"one song edited", [text](StringTable& t) { t.cellRef(text, 1500) += u'!'; }},
        {"every third song edited (more bytes between runs than are kept)",
         [text](StringTable& t) {
             for (int r = 1; r < t.rowCount(); r += 3)
                 t.setCell(text, r, t.cell(text, r) + QStringLiteral("ž"));
         }},
        {"texts read, not changed", [](StringTable& t) { (void)t.cell(1, 2); }},
        {"every text decoded", [](StringTable& t) { t.decodeAll(); }},
        {"first and last cells emptied",
         [](StringTable& t) {
             t.setCell(0, 1, QString());
             t.setCell(SongColumnCount - 1, t.rowCount() - 1, QString());
         }},
        {"rows inserted",
         [](StringTable& t) {
             t.insertRows(5, 2);
             t.setCell(1, 6, QStringLiteral("Nová"));
         }},
        {"rows swapped",
         [](StringTable& t) {
             QVector<int> order(t.rowCount());
             std::iota(order.begin(), order.end(), 0);
             std::swap(order[2], order[9]);
             t.permuteRows(order);
         }},
        {"rows removed", [](StringTable& t) { t.removeRows(10, 100); }},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("songs.db2"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ReadTwice read = readTwice(bytes);
        ASSERT_TRUE(read.lazy.hasPendingCells());
        c.change(read.lazy);
        c.change(read.decoded);
        QString error;
        ASSERT_TRUE(SongDatabase::save(path, read.lazy, &error)) << qPrintable(error);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        const QByteArray expected = SongDatabase::encode(read.decoded);
        EXPECT_TRUE(saved == expected) << saved.size() << " bytes against " << expected.size();
        EXPECT_EQ(SongDatabase::encode(read.lazy), expected);
    }
}
