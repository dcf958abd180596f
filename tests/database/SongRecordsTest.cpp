// The song record operations on real files in a temporary program folder: deleting songs'
// files, copying them out, replacing in song texts and paths, numbering sequences, the
// missing-file checks and reports, rating statistics and the blank song list.
#include "database/BulkChanges.h"
#include "database/CopyOut.h"
#include "database/MissingFiles.h"
#include "database/RatingStatistics.h"
#include "database/SongDatabase.h"
#include "database/SongFileDeletion.h"
#include "database/SongTableReset.h"
#include "database/TempReport.h"
#include "database/TextReplace.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Lets gtest print QString values in failure messages as their UTF-8 text. The tests below build a
// temporary program folder with MP3, FILE, IMAGE and DATABASE subfolders and load the built-in
// Czech language, so the expected report texts match. Song tables come from the songs helper, with
// row 0 as the header and songs from row 1. Each test runs the record operation on real files and
// checks the files left behind and the texts reported. Answers are queued on ScriptedDialogs
// before a call and are used in the order questions are asked; the boxes shown are read back
// afterwards.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

// Column indexes of the fields these tests fill: Text is the song text column SongColumn::DB and
// Rating is SongColumn::Evaluation.
constexpr int Name = column(SongColumn::Name);
constexpr int Mp3 = column(SongColumn::MP3);
constexpr int File = column(SongColumn::File);
constexpr int Text = column(SongColumn::DB);
constexpr int Rating = column(SongColumn::Evaluation);

class SongRecordsTest : public ::testing::Test {
protected:
    // Creates only these four subfolders; tests that write to SETTINGS rely on write() making the
    // parent folder.
    SongRecordsTest() {
        language = installBuiltInLanguage("Czech");
        for (const char* sub : {"MP3", "FILE", "IMAGE", "DATABASE"})
            QDir(folder.root()).mkpath(sub);
    }
    // Songs with the given cells: each row lists (column, text) pairs.
    static StringTable songs(const QVector<QVector<std::pair<int, QString>>>& rows) {
        // Row 0 holds the version marker in column 0. Song r goes in grid row r+1 with id r+1 in
        // column 0, so ids equal grid rows, and calls such as SmazatSoubory(t, {1, 2, 3, 4}, ...)
        // can name songs by grid row.
        StringTable t(SongColumnCount, int(rows.size()) + 1);
        t.setCell(0, 0, SongDatabase::versionMarker());
        for (int r = 0; r < rows.size(); ++r) {
            t.setCell(0, r + 1, QString::number(r + 1));
            for (const auto& [c, text] : rows[r])
                t.setCell(c, r + 1, text);
        }
        return t;
    }
    static void write(const QString& path, const QByteArray& bytes) {
        // Missing parent folders are made first, so paths such as MP3/sub/deep.mp3 or
        // SETTINGS/Settings.ini can be written directly.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // In a void helper ASSERT_TRUE returns only from the helper, so the calling test goes on
        // and fails later at its content checks.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        // A file that is absent or can't be opened reads as "<missing>", so a comparison with the
        // expected content fails with a readable value.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Forward slashes in name reach subfolders of MP3, as in mp3("sub/deep.mp3").
    QString mp3(const QString& name) const { return folder.path("MP3", name); }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<LanguageTable> language;
};

// --- Deleting files --------------------------------------------------------------------------

TEST_F(SongRecordsTest, BulkDeletionKeepsSharedAndProgramFilesAndDeletesOnlyRegularFiles) {
    write(mp3("shared.mp3"), "s");
    write(mp3("own.mp3"), "o");
    write(mp3("sub/deep.mp3"), "d");
    write(folder.path("FILE", "sheet.pdf"), "f");
    QDir(folder.root()).mkpath("MP3/folder.mp3");
    write(folder.path("SETTINGS", "Settings.ini"), "keep me");
    write(folder.path("DATABASE", "Database.db2"), "keep me too");
    // Rows 1 and 5 share shared.mp3, so it must survive while the remaining row 5 still uses it.
    // Rows 2 and 3 climb out of FILE with "..", written once with backslashes and once with
    // slashes, to program files. Row 4 names a folder instead of a file.
    const StringTable t = songs({
        {{Name, "Deleted 1"}, {Mp3, "shared.mp3"}, {File, "sheet.pdf"}},
        {{Name, "Deleted 2"}, {Mp3, "own.mp3"}, {File, "..\\SETTINGS\\Settings.ini"}},
        {{Name, "Deleted 3"}, {Mp3, "sub\\deep.mp3"}, {File, "../DATABASE/Database.db2"}},
        {{Name, "Deleted 4"}, {Mp3, "folder.mp3"}},
        {{Name, "Remaining"}, {Mp3, "shared.mp3"}},
    });

    // With false, true (bulk mode, as the message below calls it) no question is asked for files
    // inside MP3 and FILE; rows 1–4 go and row 5 stays.
    const QStringList report = SongFileDeletion::SmazatSoubory(t, {1, 2, 3, 4}, false, true);

    EXPECT_TRUE(dialogs.shown.isEmpty()) << "bulk mode asks only about files outside MP3/FILE";
    EXPECT_TRUE(QFileInfo::exists(mp3("shared.mp3")));
    EXPECT_FALSE(QFileInfo::exists(mp3("own.mp3")));
    EXPECT_FALSE(QFileInfo::exists(mp3("sub/deep.mp3")));
    EXPECT_FALSE(QFileInfo::exists(folder.path("FILE", "sheet.pdf")));
    // A folder with a .mp3 name is kept, because only regular files are deleted.
    EXPECT_TRUE(QFileInfo(mp3("folder.mp3")).isDir());
    EXPECT_EQ(read(folder.path("SETTINGS", "Settings.ini")), "keep me");
    EXPECT_EQ(read(folder.path("DATABASE", "Database.db2")), "keep me too");

    const QString joined = report.join(u'\n');
    EXPECT_TRUE(joined.contains("Soubor MP3 " + mp3("shared.mp3") + " " + NM(100024005)));
    EXPECT_TRUE(joined.contains("Soubor MP3 " + mp3("own.mp3") + " " + NM(100001219)));
    EXPECT_TRUE(joined.contains("Soubor MP3 " + mp3("sub/deep.mp3") + " " + NM(100001219)));
    EXPECT_TRUE(joined.contains(folder.path("SETTINGS", "Settings.ini") + " " + NM(100024006)));
    EXPECT_TRUE(joined.contains(mp3("folder.mp3") + " " + NM(100024007)));
    // Seven lines, one for each file value in rows 1–4: shared.mp3, sheet.pdf, own.mp3,
    // Settings.ini, sub/deep.mp3, Database.db2 and folder.mp3. The sheet.pdf and Database.db2
    // lines are counted here but not matched by their text.
    EXPECT_EQ(report.size(), 7);
}

TEST_F(SongRecordsTest, FilesOutsideTheProgramFolderAreAskedAboutEvenInBulk) {
    QTemporaryDir elsewhere;
    const QString kept = elsewhere.filePath("kept.mp3");
    const QString gone = elsewhere.filePath("gone.mp3");
    write(kept, "k");
    write(gone, "g");
    write(mp3("absolute.mp3"), "a");
    const StringTable t = songs({{{Mp3, kept}}, {{Mp3, gone}}, {{Mp3, mp3("absolute.mp3")}}});
    // Answers are used in question order: No for kept, Yes for gone, and No for the absolute path,
    // which lies inside MP3 but is still asked about.
    for (MsgResult a : {MsgResult::No, MsgResult::Yes, MsgResult::No})
        dialogs.answers.enqueue(a);

    const QStringList report = SongFileDeletion::SmazatSoubory(t, {1, 2, 3}, false, true);

    ASSERT_EQ(dialogs.shown.size(), 3);
    // The question is an error-type box made of the language text, ": ", the full path and "?".
    EXPECT_EQ(dialogs.shown[0].text, NM(100001216) + ": " + kept + "?");
    EXPECT_EQ(dialogs.shown[0].type, MsgType::Error);
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_TRUE(QFileInfo::exists(mp3("absolute.mp3"))) << "an absolute value is asked too";
    // Only the confirmed deletion leaves a report line; declined files add nothing.
    EXPECT_EQ(report, QStringList{"Soubor MP3 " + gone + " " + NM(100001219)});
}

TEST_F(SongRecordsTest, RelativeValuesResolveInsideMp3NotTheWorkingDirectory) {
    QTemporaryDir workDir;
    write(workDir.filePath("here.mp3"), "cwd");
    const QString previous = QDir::currentPath();
    // here.mp3 exists only in the working directory, so a relative value that resolved against it
    // would delete it.
    QDir::setCurrent(workDir.path());
    const StringTable t = songs({{{Mp3, "here.mp3"}}});
    const QStringList report = SongFileDeletion::SmazatSoubory(t, {1}, false, true);
    // Restored right after the call so the rest of the test and later tests run in the original
    // directory.
    QDir::setCurrent(previous);
    // Nothing is found under MP3, so nothing is deleted and no line is reported.
    EXPECT_TRUE(report.isEmpty());
    EXPECT_EQ(read(workDir.filePath("here.mp3")), "cwd");
}

TEST_F(SongRecordsTest, AskingDeletionShowsEachResultInABox) {
    write(mp3("one.mp3"), "1");
    write(folder.path("FILE", "two.txt"), "2");
    const StringTable t = songs({{{Mp3, "one.mp3"}, {File, "two.txt"}}});
    // Yes and No are used in order by the boxes that ask: one.mp3 is deleted and two.txt is kept.
    for (MsgResult a : {MsgResult::Yes, MsgResult::No})
        dialogs.answers.enqueue(a);
    // With true, false each outcome is shown in a box, so the returned list stays empty. Three
    // boxes are expected: the first question, the result for one.mp3, and a last box with its own
    // caption.
    EXPECT_TRUE(SongFileDeletion::SmazatSoubory(t, {1}, true, false).isEmpty());
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[0].caption, NM(100001215));
    EXPECT_EQ(dialogs.shown[1].text, "Soubor MP3 " + mp3("one.mp3") + " " + NM(100001219));
    EXPECT_EQ(dialogs.shown[2].caption, NM(100001220));
    EXPECT_FALSE(QFileInfo::exists(mp3("one.mp3")));
    EXPECT_TRUE(QFileInfo::exists(folder.path("FILE", "two.txt")));
}

TEST_F(SongRecordsTest, ReportsAreUtf8WithByteOrderMarkAndCrLf) {
    // The report goes to the program's TEMP folder under the given name.
    const QString path = TempReport::write("report.txt", {"Píseň", "b"});
    EXPECT_EQ(path, folder.path("TEMP", "report.txt"));
    // The expected bytes are the byte order mark, the UTF-8 of the first line, and CR LF after
    // every line, the last one included.
    EXPECT_EQ(read(path), QByteArray("\xEF\xBB\xBFP\xC3\xAD"
                                     "se\xC5\x88\r\nb\r\n"));
}

// --- Copying out -----------------------------------------------------------------------------

TEST_F(SongRecordsTest, CopyOutIntoTheSourceFolderLeavesTheSource) {
    write(mp3("song.mp3"), "original");
    // The target is the folder the file is copied from, so the copy must not truncate or duplicate
    // its own source.
    const CopyOut::Result r =
        CopyOut::copyFiles(SongFilePaths::Kind::MP3, {"song.mp3"}, folder.path("MP3"));
    EXPECT_EQ(r.copied, 1);
    EXPECT_EQ(r.failed, 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(read(mp3("song.mp3")), "original");
    // Still exactly one file with its original content, and no overwrite question was shown.
    EXPECT_EQ(QDir(folder.path("MP3")).entryList(QDir::Files), QStringList{"song.mp3"});
}

TEST_F(SongRecordsTest, CopyOutOverwritesOnlyWhenToldAndCountsFailures) {
    QTemporaryDir target;
    write(mp3("a.mp3"), "new a");
    write(mp3("b.mp3"), "new b");
    write(mp3("c.mp3"), "new c");
    write(mp3("d.mp3"), "new d");
    write(target.filePath("a.mp3"), "old a");
    write(target.filePath("b.mp3"), "old b");
    // A folder sits where c.mp3 would be copied, so that copy can't replace it.
    QDir(target.path()).mkpath("c.mp3"); // a folder where the copy should go
    // Answers go in order to the questions asked: a.mp3 is overwritten after Yes and b.mp3 kept
    // after No.
    for (MsgResult a : {MsgResult::Yes, MsgResult::No, MsgResult::Yes})
        dialogs.answers.enqueue(a);
    QList<int> steps;
    const CopyOut::Result r = CopyOut::copyFiles(
        SongFilePaths::Kind::MP3, {"a.mp3", "b.mp3", "", "c.mp3", "missing.mp3", "sub\\..\\d.mp3"},
        target.path(), [&steps](int i, int) {
            // The callback gets a 1-based position for every value, the empty one included;
            // returning true continues the run.
            steps.append(i);
            return true;
        });
    EXPECT_EQ(read(target.filePath("a.mp3")), "new a");
    EXPECT_EQ(read(target.filePath("b.mp3")), "old b");
    EXPECT_TRUE(QFileInfo(target.filePath("c.mp3")).isDir());
    EXPECT_EQ(read(target.filePath("d.mp3")), "new d");
    // a.mp3 and d.mp3 are the two copies; declined b.mp3 is not counted as copied.
    EXPECT_EQ(r.copied, 2);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(steps, (QList<int>{1, 2, 3, 4, 5, 6}));
    // Hidden is listed as well, so a hidden temporary file left after a copy would show up.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"a.mp3", "b.mp3", "d.mp3"}))
        << "no temporary file is left behind";
    // The missing source gets its own box, with the MP3 path resolved from the bare name.
    EXPECT_TRUE(dialogs.texts().contains(NM(100000250) + " " + mp3("missing.mp3") + " " +
                                         NM(100000826) + "."));
    // The first box asks about overwriting the existing target, showing its full target path.
    EXPECT_EQ(dialogs.shown[0].text,
              NM(100000250) + " " + target.filePath("a.mp3") + " " + NM(100001491));
}

TEST_F(SongRecordsTest, CopyOutStopsWhenAborted) {
    QTemporaryDir target;
    write(mp3("a.mp3"), "a");
    write(mp3("b.mp3"), "b");
    const CopyOut::Result r = CopyOut::copyFiles(SongFilePaths::Kind::MP3, {"a.mp3", "b.mp3"},
                                                 target.path(), [](int i, int) { return i < 2; });
    EXPECT_TRUE(r.aborted);
    EXPECT_EQ(r.copied, 1);
    EXPECT_FALSE(QFileInfo::exists(target.filePath("b.mp3")));
}

// --- Replacing -------------------------------------------------------------------------------

TEST(TextReplaceTest, ReplacesLeftToRightWithoutRescanning) {
    const struct {
        QString text, search, replacement, expected;
        int count;
    } cases[] = {
        {"aa", "a", "b", "bb", 2},   {"a", "a", "aa", "aa", 1},
        {"aaa", "aa", "b", "ba", 1}, {"abcabc", "abc", "", "", 2},
        {"xyz", "a", "b", "xyz", 0}, {"same", "same", "same", "same", 0},
        {"", "a", "b", "", 0},       {"Aa", "a", "b", "Ab", 1},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        // The return value is the number of replacements, and text is changed in place.
        EXPECT_EQ(TextReplace::NahraditText(text, c.search, c.replacement, Qt::CaseSensitive),
                  c.count)
            << c.text.toStdString();
        EXPECT_EQ(text, c.expected);
    }
    // Input is rejected when the search text is empty or equals the replacement.
    EXPECT_TRUE(TextReplace::acceptsInput("a", "b"));
    EXPECT_FALSE(TextReplace::acceptsInput("", "b"));
    EXPECT_FALSE(TextReplace::acceptsInput("a", "a"));
}

TEST_F(SongRecordsTest, WholeDatabasePassesCountReplacementsOrCells) {
    // Row 1 has paths that differ only in letter case, to test the path pass; row 2 holds an
    // uppercase "A".
    const StringTable t = songs({
        {{Text, "aa"}, {Mp3, "C:\\Music\\a.mp3"}, {File, "c:\\music\\a.pdf"}},
        {{Text, "A"}, {Mp3, "b.mp3"}},
        {{Text, "a"}},
    });
    QList<int> rows;
    const TextReplace::Outcome texts =
        TextReplace::NahraditVCeleDB(t, "a", "aa", [&rows](int row, int songs) {
            rows.append(row * 10 + songs);
            return true;
        });
    // 2 replacements in "aa" plus 1 in row 3; row 2's "A" is untouched, so only rows 1 and 3
    // appear among the changes.
    EXPECT_EQ(texts.count, 3);
    EXPECT_EQ(rows, (QList<int>{13, 23, 33}));
    ASSERT_EQ(texts.changes.size(), 2);
    EXPECT_EQ(texts.changes[0].value, "aaaa");
    EXPECT_EQ(texts.changes[1].gridRow, 3);

    // The path prefix matches both "C:\\Music\\" and "c:\\music\\" despite the different letter
    // case, and b.mp3 doesn't start with it.
    const TextReplace::Outcome paths = TextReplace::OpravitCesty(t, "C:\\MUSIC\\", "");
    EXPECT_EQ(paths.count, 2); // cells, not replacements
    ASSERT_EQ(paths.changes.size(), 2);
    EXPECT_EQ(paths.changes[0].column, Mp3);
    EXPECT_EQ(paths.changes[0].value, "a.mp3");
    EXPECT_EQ(paths.changes[1].value, "a.pdf");
}

// --- Bulk changes ----------------------------------------------------------------------------

TEST(BulkChangesTest, NumberSequences) {
    // parseSequence takes a width and a first number: width 3 from 7 gives 007, 008, 009, so
    // value(i) is first+i padded with zeros.
    const auto s = BulkChanges::parseSequence("3", "7");
    ASSERT_TRUE(s);
    EXPECT_EQ((QStringList{s->value(0), s->value(1), s->value(2)}),
              (QStringList{"007", "008", "009"}));
    const auto wide = BulkChanges::parseSequence("2", "999999");
    ASSERT_TRUE(wide);
    // 999999+1 needs seven digits and is not cut to the width of 2.
    EXPECT_EQ(wide->value(1), "1000000");
    EXPECT_EQ(BulkChanges::parseSequence("12", "0")->value(0), "000000000000");
    // Rejected: widths 0 and 13 and overlong ones, empty fields, letters, a first value of 1000000
    // (while 999999 is accepted), signs, a leading space and a fraction.
    for (const auto& [d, first] :
         std::initializer_list<std::pair<const char*, const char*>>{{"0", "1"},
                                                                    {"13", "1"},
                                                                    {"", "1"},
                                                                    {"1", ""},
                                                                    {"a", "1"},
                                                                    {"1", "1000000"},
                                                                    {"1", "-1"},
                                                                    {"+1", "1"},
                                                                    {" 1", "1"},
                                                                    {"1", "1.5"},
                                                                    {"99999999999999", "1"}})
        EXPECT_FALSE(BulkChanges::parseSequence(d, first)) << d << " " << first;
}

TEST(BulkChangesTest, GroupCharacters) {
    // Letters, digits, underscore and hyphen are accepted; the list below rejects spaces,
    // punctuation, both slashes, a dot, a quote, @, § and |.
    EXPECT_TRUE(BulkChanges::isValidGroup("Pop_2024-Czech"));
    for (const char* bad : {"a b", "a!", "x/y", "x\\y", "a.b", "q\"", "m@", "§", "x|y"})
        EXPECT_FALSE(BulkChanges::isValidGroup(QString::fromUtf8(bad))) << bad;
}

// --- Checks and reports ----------------------------------------------------------------------

TEST_F(SongRecordsTest, MissingFilesAndPictureReport) {
    write(mp3("here.mp3"), "x");
    write(mp3("sub/deep.mp3"), "x");
    write(folder.path("IMAGE", "ok.png"), "x");
    const StringTable t = songs({
        {{Name, "First"}, {Mp3, "here.mp3"}, {Text, "<Picture:ok.png> <Picture:gone.png>"}},
        {{Name, "Second"}, {Mp3, "gone.mp3"}, {Text, "<picture:lower.png>"}},
        {{Name, "Third"}, {Mp3, "sub\\deep.mp3"}, {Text, "<Picture:a.png><Picture:b.png"}},
        {{Name, "Fourth"}, {File, "none.pdf"}},
    });
    // Only non-empty values count: row 4 has no MP3 value and rows 1–3 have no File value.
    // sub\\deep.mp3 is found through its backslash path.
    EXPECT_EQ(MissingFiles::missingRows(t, SongFilePaths::Kind::MP3), QList<int>{2});
    EXPECT_EQ(MissingFiles::missingRows(t, SongFilePaths::Kind::File), QList<int>{4});
    const QString image = folder.path("IMAGE") + "/";
    // Row 2's lowercase "<picture:" tag is not reported, while row 3's unclosed second tag still
    // is. The report starts with a heading and two blank lines, then gives each song a title, a
    // dash line and its missing image paths, followed by a blank line.
    EXPECT_EQ(
        MissingFiles::pictureReport(t),
        (QStringList{NM(100001335), "", "", "Píseň First:", QString(44, '-'), image + "gone.png",
                     "", "Píseň Third:", QString(40, '-'), image + "a.png", image + "b.png", ""}));
    write(folder.path("IMAGE", "gone.png"), "x");
    write(folder.path("IMAGE", "a.png"), "x");
    write(folder.path("IMAGE", "b.png"), "x");
    // Once every picture exists, the report is empty, without even the heading.
    EXPECT_TRUE(MissingFiles::pictureReport(t).isEmpty());
}

TEST_F(SongRecordsTest, RatingStatistics) {
    const Ratings::Statistics s =
        Ratings::count(songs({{{Rating, "0"}}, {{Rating, ""}}, {{Rating, "5"}}, {{Rating, "5"}}}));
    // The empty rating counts together with "0" in counts[0].
    EXPECT_EQ(s.counts[0], 2);
    EXPECT_EQ(s.counts[5], 2);
    EXPECT_EQ(s.total, 4);
    // The average leaves out the zero ratings: 0, 0, 5, 5 gives "5", not 2.5.
    EXPECT_EQ(Ratings::overallText(s, QLocale::c()), "5");

    // " 3" counts as the three stars the song view shows for it; "7" is no rating at all.
    const Ratings::Statistics mixed = Ratings::count(songs(
        {{{Rating, "4"}}, {{Rating, "5"}}, {{Rating, "7"}}, {{Rating, " 3"}}, {{Rating, "2"}}}));
    // "7" is out of range and counts as malformed, leaving 4+5+3+2 over 4 rated songs, which is
    // 3.5 and is written "3,5" in the Czech locale.
    EXPECT_EQ(mixed.malformed, 1);
    EXPECT_EQ(mixed.rated(), 4);
    EXPECT_EQ(mixed.counts[3], 1);
    EXPECT_EQ(Ratings::overallText(mixed, QLocale(QLocale::Czech)), "3,5");
    const Ratings::Statistics thirds =
        Ratings::count(songs({{{Rating, "4"}}, {{Rating, "5"}}, {{Rating, "2"}}, {{Rating, "x"}}}));
    // 11/3 is shown with three decimals, as "3,667".
    EXPECT_EQ(Ratings::overallText(thirds, QLocale(QLocale::Czech)), "3,667");
    // With no valid rating the overall text is "?".
    EXPECT_EQ(Ratings::overallText(Ratings::count(songs({{{Rating, "7"}}})), QLocale::c()), "?");
    EXPECT_EQ(Ratings::colour("3"), QColor(250, 197, 100));
    // Surrounding spaces are ignored; 7 and 0 give an invalid colour, meaning none.
    EXPECT_EQ(Ratings::colour(" 3 "), QColor(250, 197, 100));
    EXPECT_FALSE(Ratings::colour("7").isValid());
    EXPECT_FALSE(Ratings::colour("0").isValid());
}

TEST(SongTableResetTest, OneBlankSongWithIdOneAndTempo100) {
    StringTable t(SongColumnCount, 4);
    t.setCell(1, 0, "Name");
    t.setCell(1, 2, "Song");
    t.setColumnWidth(1, 123);
    // The blank table keeps the header row and the column widths, drops every song, and adds one
    // empty song.
    const StringTable blank = SongTableReset::blankSongTable(t);
    ASSERT_EQ(blank.rowCount(), 2);
    EXPECT_EQ(blank.cell(1, 0), "Name");
    EXPECT_EQ(blank.columnWidth(1), 123);
    QStringList expected(SongColumnCount);
    expected[0] = "1";
    // Column 7 is the one the test name calls the tempo.
    expected[7] = "100";
    EXPECT_EQ(blank.row(1), expected);
}

} // namespace
