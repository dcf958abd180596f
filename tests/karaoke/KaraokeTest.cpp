// Karaoke timing lists: the stored form, hand edits, and recording and playback on a test clock
// with the times stored and read back exactly.
#include "karaoke/KaraokeDocument.h"
#include "karaoke/KaraokeSession.h"
#include "karaoke/KaraokeTimings.h"
#include "support/ProgramRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace KaraokeTimings;

TEST(KaraokeTimings, StoredValuesSplitLikeAStringListAndWriteBackUnchanged) {
    struct Case {
        QString stored;
        QStringList rows;
    } cases[] = {
        {"", {}},
        {"3000\r\n2510\r\n1870\r\n", {"3000", "2510", "1870"}},
        {"3000\n2510\n1870", {"3000", "2510", "1870"}},
        {"3000\r2510\r", {"3000", "2510"}},
        {"3000\r\n\r\n5\r\n", {"3000", "", "5"}}, // an empty row stays a row
        {"\r\n", {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(c.stored), c.rows) << c.stored.toStdString();
        // Written back as it is read: no row is added at a save.
        EXPECT_EQ(parse(format(c.rows)), c.rows);
    }
    EXPECT_EQ(format({"3000", "2510"}), "3000\r\n2510\r\n");
    const QString once = format(parse("1\n2\n"));
    EXPECT_EQ(format(parse(once)), once);
}

TEST(KaraokeTimings, TimesRunBetweenTheirLimitsAndCellsKeepOnlyDigits) {
    EXPECT_EQ(runMs("50"), 100);
    EXPECT_EQ(runMs("2500"), 2500);
    EXPECT_EQ(runMs("9999999"), 600000);
    EXPECT_EQ(runMs("99999999999999999999999"), 1000); // does not convert
    EXPECT_TRUE(isValid("0"));
    EXPECT_FALSE(isValid(""));
    EXPECT_FALSE(isValid("12a"));
    EXPECT_EQ(digitsOnly("12a"), "12");
    EXPECT_EQ(clockText(0), "00:00.00");
    EXPECT_EQ(clockText(83456), "01:23.45");
}

TEST(KaraokeSession, DefaultsUntilEditedInsertAtRowTwoAndDelete) {
    KaraokeSession s;
    s.load({"a.db2", "77"}, "", 3);
    EXPECT_EQ(s.rows(), QStringList({"3000", "3000", "3000"}));
    s.load({"a.db2", "77"}, "1\r\n2\r\n", 3);
    EXPECT_EQ(s.rows(), QStringList({"1", "2"}));
    s.load({"a.db2", "77"}, "1\r\n2\r\n", 3, true);
    EXPECT_EQ(s.rows().size(), 3);
    EXPECT_TRUE(s.insertRow(0)); // the first row selected: goes in as row 2
    EXPECT_EQ(s.rows(), QStringList({"3000", "0", "3000", "3000"}));
    EXPECT_TRUE(s.setCell(2, "12a"));
    EXPECT_EQ(s.rows()[2], "12");
    EXPECT_TRUE(s.deleteRow(3));
    EXPECT_FALSE(s.deleteRow(3));
    EXPECT_EQ(s.stored(), "3000\r\n0\r\n12\r\n");
}

TEST(KaraokeSession, RecordedTapsAreStoredAndPlayBackLineByLineOnTheClock) {
    ManualKaraokeClock clock;
    KaraokeSession s;
    s.load({"a.db2", "77"}, "", 3);
    clock.setStarted(false); // the player still counts down
    s.startRecording(clock);
    EXPECT_EQ(s.tap(), 0); // nothing is measured before the start
    clock.setStarted(true);
    clock.advance(2345);
    EXPECT_EQ(s.tap(), 1);
    clock.advance(1200);
    EXPECT_EQ(s.tap(), 2);
    clock.advance(50);
    EXPECT_EQ(s.tap(), std::nullopt); // the last row ends the recording
    EXPECT_EQ(s.state(), KaraokeSession::State::Idle);
    const QString stored = s.stored();
    EXPECT_EQ(stored, "2345\r\n1200\r\n50\r\n");

    KaraokeSession back;
    back.load({"a.db2", "77"}, stored, 3);
    EXPECT_EQ(back.rows(), s.rows());
    back.startPlayback(clock);
    // (time, lit line): line 0 at 100 ms, line 1 2,345 ms later, line 2 1,200 ms after that.
    const std::pair<int, int> expected[] = {{99, -1}, {1, 0}, {2344, 0}, {1, 1}, {1199, 1}, {1, 2}};
    for (auto [advance, line] : expected) {
        clock.advance(advance);
        back.step();
        EXPECT_EQ(back.litLine(), line) << "after +" << advance;
    }
    EXPECT_EQ(back.state(), KaraokeSession::State::Idle); // ends with the last line lit
}

TEST(KaraokeSession, AMissingTimeStopsPlaybackAndALateTickSkipsNoLine) {
    ManualKaraokeClock clock;
    KaraokeSession s;
    s.load({"a.db2", "1"}, "200\r\n300\r\nx\r\n400\r\n", 4);
    s.startPlayback(clock);
    clock.advance(550); // one late tick: lines 0 and 1 have both begun
    EXPECT_EQ(s.step(), KaraokeSession::Step::Lit);
    EXPECT_EQ(s.litLine(), 1);
    clock.advance(60);
    EXPECT_EQ(s.step(), KaraokeSession::Step::MissingTime);
    EXPECT_EQ(s.state(), KaraokeSession::State::Idle);
    // A list shorter than the song runs only its rows.
    s.load({"a.db2", "1"}, "150\r\n", 5);
    s.startPlayback(clock);
    clock.advance(100);
    EXPECT_EQ(s.step(), KaraokeSession::Step::Finished);
    EXPECT_EQ(s.litLine(), 0);
}

TEST(KaraokeDocument, ACopyIsLitAndCutWhileTheSongStaysWhole) {
    QTextDocument song;
    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << (i == 3 ? QString() : QString("line %1").arg(i));
    song.setPlainText(lines.join('\n'));
    const QString before = song.toHtml();
    auto litAt = [](const QTextDocument& doc, int block) {
        const QTextBlock b = doc.findBlockByNumber(block);
        return b.begin().fragment().charFormat().background().color() == QColor(Qt::yellow);
    };
    auto lit = KaraokeDocument::litCopy(song, 5, Qt::yellow, false);
    EXPECT_TRUE(litAt(*lit, 5));
    EXPECT_FALSE(litAt(*lit, 4));
    auto empty = KaraokeDocument::litCopy(song, 3, Qt::yellow, false);
    EXPECT_TRUE(litAt(*empty, 3)); // an empty line shows its light on a blank
    auto beyond = KaraokeDocument::litCopy(song, 25, Qt::yellow, false);
    EXPECT_EQ(beyond->toPlainText(), song.toPlainText());
    // Cut: at most 13 lines, the lit one seventh once six lines have passed.
    auto cut = KaraokeDocument::litCopy(song, 10, Qt::yellow, true);
    EXPECT_EQ(cut->blockCount(), 13);
    EXPECT_EQ(cut->firstBlock().text(), "line 4");
    EXPECT_TRUE(litAt(*cut, 6));
    auto end = KaraokeDocument::litCopy(song, 19, Qt::yellow, true);
    EXPECT_EQ(end->blockCount(), 13);
    EXPECT_EQ(end->lastBlock().text(), "line 19");
    EXPECT_EQ(song.toHtml(), before); // print and export keep the whole song
}

namespace {

// A database of one song: 19 columns, the song text and its timing list.
QString songDatabase(QTemporaryDir& dir, const QString& text, const QString& karaoke) {
    QJsonArray header, song;
    for (int c = 0; c < 19; ++c) {
        header.append(c == 0 ? QString("Id6.31") : QString("C%1").arg(c));
        song.append(c == 0 ? QString("1") : c == 1 ? QString("Song") : QString());
    }
    song[8] = text;
    song[17] = karaoke;
    song[18] = "4242";
    QFile json(dir.filePath("in.json"));
    EXPECT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(QJsonDocument(QJsonObject{{"rows", QJsonArray{header, song}}}).toJson());
    json.close();
    EXPECT_EQ(cli({"db", "build", dir.filePath("in.json"), dir.filePath("k.db2")}).code, 0);
    return dir.filePath("k.db2");
}

} // namespace

TEST(KaraokeCli, PrintsEachRenderedLineWithTheTimeItLights) {
    QTemporaryDir dir;
    const QString db =
        songDatabase(dir, "[C]first line\r\nsecond line\r\nthird line", "2345\n1200\n50\n");
    const ProgramRun run = cli({"karaoke", db, "--id", "1"});
    ASSERT_EQ(run.code, 0);
    const QString& out = run.out;
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    // Three stored times: three lines, lit at 0.1 s, 0.1 + 2.345 s and 0.1 + 3.545 s.
    ASSERT_EQ(lines.size(), 3) << out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("00:00.10\t"));
    EXPECT_TRUE(lines[1].startsWith("00:02.44\t"));
    EXPECT_TRUE(lines[2].startsWith("00:03.64\t"));
    // The rendered lines in order: the heading first, then the song (chord lines included).
    EXPECT_EQ(lines[0].section('\t', 1), "Song");
    EXPECT_EQ(lines[2].section('\t', 1).trimmed(), "C");

    // Without stored times every line gets 3 s; a bad time stops the listing with a message.
    const ProgramRun plain = cli({"karaoke", songDatabase(dir, "a\r\nb", ""), "--id", "1"});
    EXPECT_EQ(plain.code, 0);
    EXPECT_TRUE(plain.out.contains("00:03.10\t")) << plain.out.toStdString();
    EXPECT_EQ(cli({"karaoke", songDatabase(dir, "a\r\nb", "100\r\nx\r\n"), "--id", "1"}).code, 1);
    EXPECT_EQ(cli({"karaoke", db, "--id", "99"}).code, 1);
}
