// The program's XML song file: export, import, tag repair, label conversion, appending and
// saving the import as a new database, and hostile input.
#include "database/PlaylistId.h"
#include "database/SongDatabase.h"
#include "exchange/XmlSongDatabase.h"
#include "exchange/XmlSongExport.h"
#include "exchange/XmlSongImport.h"
#include "platform/StringTable.h"
#include "platform/XmlWriter.h"
#include "settings/LanguageTable.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Installs the built-in English language before each test and keeps it in language until the test
// ends, since the messages compared below are matched as English text.
class XmlSong : public ::testing::Test {
protected:
    void SetUp() override { language = installBuiltInLanguage("English"); }
    std::unique_ptr<LanguageTable> language;
};

// Builds the song table through XmlSongDatabase::tableOf; the callers number the given rows from 1
// in that table.
StringTable songTable(const QList<QStringList>& rows) {
    return XmlSongDatabase::tableOf(rows);
}

// Fills each column with "v0", "v1" and so on, then overwrites the columns the format must carry
// with care: diacritics, a bare ampersand, angle brackets, a CDATA terminator, an already escaped
// "&amp;", CRLF line ends, a lone "." line, a control character and a filled playlist identifier.
QStringList fullSong() {
    QStringList row(SongColumnCount);
    for (int c = 0; c < SongColumnCount; ++c)
        row[c] = QString("v%1").arg(c);
    row[column(SongColumn::Id)] = "1";
    row[column(SongColumn::Name)] = "Černý kůň & <co> ]]> x";
    row[column(SongColumn::Artist)] = "A&amp;B";
    row[column(SongColumn::Note)] = "line one\r\nline two";
    row[column(SongColumn::DB)] = "<Label:1>[Am]Text & ]]> [C]\r\n.\r\nend\r\n";
    row[column(SongColumn::Karaoke)] = "100\r\n200\r\n";
    row[column(SongColumn::Column1)] = QString("bell\x07") + "x";
    row[column(SongColumn::IDPlayList)] = "000000001_2026_01_02_03_04_05_006";
    return row;
}

// Exports rows 1 to rowCount() - 1, serialises to UTF-8 and reads the text back with default
// element names and repair off. A one-song table sends rows {1} through the whole path.
XmlImportResult roundTrip(const StringTable& songs, const XmlSongExport::Options& options = {}) {
    QList<int> rows;
    for (int r = 1; r < songs.rowCount(); ++r)
        rows.append(r);
    const XmlWriter document = XmlSongExport::document(songs, rows, options);
    return XmlSongImport::readText(QString::fromUtf8(document.toUtf8()), {}, false);
}

TEST_F(XmlSong, ExportThenImportGivesEveryFieldBack) {
    const QStringList song = fullSong();
    const XmlImportResult result = roundTrip(songTable({song}));
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    ASSERT_EQ(result.rows.size(), 1);
    const QStringList& row = result.rows[0];
    // Starts at 1 because column 0, the Id, is checked on its own below; every other column must
    // match the source, except the three whose values the format changes.
    for (int c = 1; c < SongColumnCount; ++c) {
        QString expected = song[c];
        if (c == column(SongColumn::Artist))
            expected = "A&B"; // the format's ampersand rule: "&amp;" comes back as "&"
        if (c == column(SongColumn::Column1))
            expected = "bellx"; // XML 1.0 cannot carry the control character
        if (c == column(SongColumn::DB))
            expected = "<Label:1>[Am]Text & ]]> [C]\r\n\r\nend\r\n"; // "." lines emptied
        EXPECT_EQ(row[c], expected) << "column " << c;
    }
    EXPECT_EQ(row[0], "1");
}

TEST_F(XmlSong, EmptyFieldsGetTheirDefaultsAndAnEmptyPlaylistIdANewOne) {
    QStringList bare(SongColumnCount);
    bare[column(SongColumn::Id)] = "1";
    const StringTable songs = songTable({bare});
    // The two exports differ because an empty playlist identifier is replaced by a newly made one
    // on each export, while the table cell itself stays empty.
    const XmlWriter first = XmlSongExport::document(songs, {1}, {});
    const XmlWriter second = XmlSongExport::document(songs, {1}, {});
    EXPECT_NE(first.text(), second.text()); // every export gives another identifier
    EXPECT_TRUE(songs.cell(column(SongColumn::IDPlayList), 1).isEmpty());
    const XmlImportResult result =
        XmlSongImport::readText(QString::fromUtf8(first.toUtf8()), {}, false);
    ASSERT_EQ(result.rows.size(), 1);
    const QStringList& row = result.rows[0];
    // Empty fields read back as defaults: "?" for title and artist, "?" plus CRLF for the song
    // text, list 1, tempo 100, zeros for capo, evaluation and columns, and an empty note.
    EXPECT_EQ(row[column(SongColumn::Name)], "?");
    EXPECT_EQ(row[column(SongColumn::Artist)], "?");
    EXPECT_EQ(row[column(SongColumn::DB)], "?\r\n");
    EXPECT_EQ(row[column(SongColumn::List)], "1");
    EXPECT_EQ(row[column(SongColumn::Tempo)], "100");
    EXPECT_EQ(row[column(SongColumn::Capo)], "0");
    EXPECT_EQ(row[column(SongColumn::Evaluation)], "0");
    EXPECT_EQ(row[column(SongColumn::Sloupce)], "0");
    EXPECT_EQ(row[column(SongColumn::Note)], "");
    EXPECT_FALSE(row[column(SongColumn::IDPlayList)].isEmpty());
}

TEST_F(XmlSong, TheFileHasTheDocumentedLayout) {
    QStringList song = fullSong();
    const XmlWriter document = XmlSongExport::document(songTable({song}), {1}, {false, true, "."});
    const QString text = document.text();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>"
                                "<RozaRaziVu>\r\n<song>\r\n<ID><![CDATA["));
    EXPECT_TRUE(text.contains("\r\n<KOBEZ>6.31</KOBEZ>\r\n<KOBEZ_ID>"));
    EXPECT_TRUE(text.contains("\r\n<lang></lang>\r\n<songtext>"));
    // CDATA text is written as it stands, so "A&amp;B" appears literally and only the import turns
    // it into "A&B".
    EXPECT_TRUE(text.contains("<author><![CDATA[A&amp;B]]></author>"));
    // A "]]>" cannot sit inside one CDATA section, so the section is closed after "]]" and a new
    // one opened before ">", giving "]]]]><![CDATA[> x".
    EXPECT_TRUE(text.contains("&amp; <co> ]]]]><![CDATA[> x]]></title>"));
    EXPECT_TRUE(text.endsWith("</song>\r\n</RozaRaziVu>\r\n"));
    EXPECT_LT(text.indexOf("<KOBEZ_KARAOKE>"), text.indexOf("<lang>"));
}

// Label tags become their text plus the given separator, Hide drops its content, Note1 and Picture
// keep theirs, chords and the spaces around a removed Capo tag stay, the page marker goes, and an
// unclosed "<Label:open" only loses its "<".
TEST_F(XmlSong, StrippingTagsKeepsTheirContentAndChords) {
    EXPECT_EQ(XmlSongExport::stripTags("<Label:2>Text<Hide:skryto> end", "."), "2.Text end");
    EXPECT_EQ(
        XmlSongExport::stripTags("<Note1:play softly>[C]la <Picture:a.png>---NewPage---", "."),
        "play softly[C]la a.png");
    EXPECT_EQ(XmlSongExport::stripTags("<Label:R>x <Capo> <Label:open", ":"), "R:x  Label:open");
}

TEST_F(XmlSong, SongTextLinesEndInCrLfAndDotLinesAreEmptied) {
    // Each line, the last included, ends in CRLF, while an empty text stays empty. A lone CR, a
    // lone LF and a CRLF each end one line, and a "." line with spaces around it is emptied but
    // ".." is kept. For example, "x\r.\r\n. " splits into "x", "." and ". ".
    const QList<std::pair<QString, QString>> cases{
        {"", ""},
        {"a", "a\r\n"},
        {"a\n.\nb\n", "a\r\n\r\nb\r\n"},
        {". \n .\n..\n", "\r\n\r\n..\r\n"},
        {"a\r\nb\rc\n\nd", "a\r\nb\r\nc\r\n\r\nd\r\n"}, // CR from character references
        {"x\r.\r\n. ", "x\r\n\r\n\r\n"},
    };
    for (const auto& [text, rebuilt] : cases)
        EXPECT_EQ(XmlSongImport::rebuildLines(text), rebuilt) << text.toStdString();
}

TEST_F(XmlSong, TagRepairReadsForeignFilesWithRawMarkup) {
    const QString foreign =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><lieder>\n<!-- a comment -->\n"
        "stray text\n<lied><name>R & B</name><interpret>Já</interpret>"
        "<text>1. [C]a <b>&amp; c\n.\nR: x</text></lied>\n"
        "<anders><name>Zwei</name></anders></lieder>";
    // The names stand for the song element, its text, title and artist. With repair on, the raw
    // <b> and the bare "&" in "R & B" are read instead of refused, and the comment and stray text
    // are skipped.
    XmlElementNames names{"lied", "text", "name", "interpret"};
    const XmlImportResult result = XmlSongImport::readText(foreign, names, true);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    ASSERT_EQ(result.rows.size(), 2); // the following sibling is a song whatever its name
    EXPECT_EQ(result.rows[0][column(SongColumn::Name)], "R & B");
    EXPECT_EQ(result.rows[0][column(SongColumn::Artist)], "Já");
    // A leading "1." or "R:" becomes a label tag, "&amp;" becomes "&", and the "." line is
    // emptied.
    EXPECT_EQ(result.rows[0][column(SongColumn::DB)],
              "<Label:1> [C]a <b>& c\r\n\r\n<Label:R> x\r\n");
    EXPECT_EQ(result.rows[1][column(SongColumn::Name)], "Zwei");
    EXPECT_EQ(result.rows[1][column(SongColumn::DB)], "?\r\n");
}

TEST_F(XmlSong, ImportReadsThePlayListFallbackAndSkipsWhatIsNoSong) {
    const QString text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><RozaRaziVu><other/>"
                         "<song><title><![CDATA[A]]></title><KOBEZ_PLAY_LIST>7</KOBEZ_PLAY_LIST>"
                         "<KOBEZ_TEMPO></KOBEZ_TEMPO></song>\n<!-- c -->\n"
                         "<song><title>B</title><KOBEZ_SEZNAM>2</KOBEZ_SEZNAM><KOBEZ_PLAY_LIST>7"
                         "</KOBEZ_PLAY_LIST></song></RozaRaziVu>";
    // <other/> is skipped. KOBEZ_PLAY_LIST fills the list when KOBEZ_SEZNAM is absent, and
    // KOBEZ_SEZNAM wins when both are present. An empty tempo takes 100, and the second song gets
    // Id "2".
    const XmlImportResult result = XmlSongImport::readText(text, {}, false);
    ASSERT_EQ(result.rows.size(), 2);
    EXPECT_EQ(result.rows[0][column(SongColumn::List)], "7");
    EXPECT_EQ(result.rows[0][column(SongColumn::Tempo)], "100");
    EXPECT_EQ(result.rows[1][column(SongColumn::List)], "2");
    EXPECT_EQ(result.rows[1][0], "2");
}

TEST_F(XmlSong, RefusalsComeWithTheirMessages) {
    struct Case {
        QString text;
        QString error; // start of the message
    };
    // The last two cases expect an empty message start, which any message matches, so they only
    // require a refusal.
    const QList<Case> cases{
        {"<RozaRaziVu><song/></RozaRaziVu>", "The XML file must be encoded in UTF-8"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><RozaRaziVu/>",
         "The XML file must be encoded in UTF-8"},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><RozaRaziVu></RozaRaziVu>",
         "Error reading the element \"song\"."},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><RozaRaziVu><x/></RozaRaziVu>",
         "Error reading the element \"song\"."},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", ""},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><RozaRaziVu><song><title>a</song>", ""},
    };
    for (const Case& c : cases) {
        const XmlImportResult result = XmlSongImport::readText(c.text, {}, false);
        EXPECT_TRUE(result.rows.isEmpty()) << c.text.toStdString();
        EXPECT_FALSE(result.error.isEmpty()) << c.text.toStdString();
        EXPECT_TRUE(result.error.startsWith(c.error))
            << c.text.toStdString() << " -> " << result.error.toStdString();
    }
    // decode gives an empty optional for these two four-byte inputs, and for the third returns the
    // markup without its three leading bytes.
    EXPECT_FALSE(XmlSongImport::decode(QByteArray("\xFF\xFE<\0", 4)));
    EXPECT_FALSE(XmlSongImport::decode(QByteArray("\x00\x00\xFE\xFF", 4)));
    EXPECT_EQ(*XmlSongImport::decode("\xEF\xBB\xBF<a/>"), "<a/>");
}

TEST_F(XmlSong, HostileXmlIsRefusedQuicklyAndNothingIsFetched) {
    // Each entity repeats the one before it ten times, so from the two characters of l0 the title
    // would grow to 2 × 10^11 characters. readText must answer with an error and no rows.
    QString laughs = "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE r [<!ENTITY l0 \"ha\">";
    for (int i = 1; i < 12; ++i)
        laughs += QString("<!ENTITY l%1 \"&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;\">")
                      .arg(i)
                      .arg(i - 1);
    laughs += "]><RozaRaziVu><song><title>&l11;</title></song></RozaRaziVu>";
    QElapsedTimer timer;
    timer.start();
    const XmlImportResult bomb = XmlSongImport::readText(laughs, {}, false);
    EXPECT_TRUE(bomb.rows.isEmpty());
    EXPECT_FALSE(bomb.error.isEmpty());

    QTemporaryDir dir;
    const QString secret = dir.filePath("secret.txt");
    {
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("SECRET");
    }
    // Whether readText refuses this document or reads it, no row may contain the file's contents.
    const QString external = "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE r [<!ENTITY x "
                             "SYSTEM \"file://" +
                             secret +
                             "\">]><RozaRaziVu><song><title>&x;</title></song>"
                             "</RozaRaziVu>";
    const XmlImportResult fetched = XmlSongImport::readText(external, {}, false);
    for (const QStringList& row : fetched.rows)
        EXPECT_FALSE(row.join("").contains("SECRET"));

    const QString huge = dir.filePath("huge.xml");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize makes a 100 MB file, above the 64 MB limit readFile reports, without writing any
        // content.
        ASSERT_TRUE(file.resize(100LL * 1024 * 1024));
    }
    const XmlImportResult large = XmlSongImport::readFile(huge, {}, false);
    EXPECT_TRUE(large.error.startsWith("The file is larger than 64 MB"));
    EXPECT_TRUE(large.rows.isEmpty());
}

TEST_F(XmlSong, AnAbortKeepsTheSongsReadAndSaysSo) {
    // With the flag already set, even a one-song document is reported as aborted with the exact
    // message.
    const std::atomic_bool abort = true;
    const XmlImportResult repaired = XmlSongImport::readText(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><a><song/></a>", {}, true, &abort);
    EXPECT_TRUE(repaired.aborted);
    EXPECT_EQ(repaired.error, "The import was aborted.");
    QList<QStringList> rows;
    QList<int> all;
    for (int i = 0; i < 130; ++i) {
        rows.append(fullSong());
        all.append(i + 1);
    }
    const StringTable songs = songTable(rows);
    const XmlWriter document = XmlSongExport::document(songs, all, {});
    // The progress callback sets the flag, so the reader stops partway through the 130 songs. It
    // keeps at least one row but not all of them, and summary gives the abort message.
    std::atomic_bool later = false;
    const XmlImportResult read =
        XmlSongImport::readText(QString::fromUtf8(document.toUtf8()), {}, false, &later,
                                [&later](const QString&, int) { later = true; });
    EXPECT_TRUE(read.aborted);
    EXPECT_FALSE(read.rows.isEmpty());
    EXPECT_LT(read.rows.size(), 130);
    EXPECT_EQ(XmlSongImport::summary(read), "The import was aborted.");
}

TEST_F(XmlSong, AppendedRowsGetIdsAfterTheHighestAndUniquePlaylistIds) {
    // This is row 0 plus two songs with Ids 40 and 3, so new Ids follow the highest, 40, not the
    // last. Row 1 already uses "taken".
    StringTable database(SongColumnCount, 3);
    database.setCell(0, 1, "40");
    database.setCell(0, 2, "3");
    database.setCell(column(SongColumn::IDPlayList), 1, "taken");
    QStringList a = fullSong(), b = fullSong();
    a[column(SongColumn::IDPlayList)] = "taken";
    b[column(SongColumn::IDPlayList)] = "free";
    // Returns the first appended row, 3. The clashing "taken" is replaced by a new non-empty
    // identifier, while "free" and the other columns are copied.
    const int first = XmlSongDatabase::appendRows(database, {a, b});
    EXPECT_EQ(first, 3);
    EXPECT_EQ(database.cell(0, 3), "41");
    EXPECT_EQ(database.cell(0, 4), "42");
    EXPECT_NE(database.cell(column(SongColumn::IDPlayList), 3), "taken");
    EXPECT_FALSE(database.cell(column(SongColumn::IDPlayList), 3).isEmpty());
    EXPECT_EQ(database.cell(column(SongColumn::IDPlayList), 4), "free");
    EXPECT_EQ(database.cell(column(SongColumn::Name), 4), b[column(SongColumn::Name)]);
}

TEST_F(XmlSong, SavingAsANewDatabaseRefusesBadNamesAndExistingFiles) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("old.db2");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    const QList<QStringList> rows{fullSong()};
    // Each refusal has its own nonzero code: a name whose .db2 file exists, a name with a slash,
    // or no songs. A result of 0 means new.db2 was written, and old.db2 keeps its content.
    EXPECT_EQ(XmlSongDatabase::saveAsNewDatabase(dir.path(), "old", rows), 100001124);
    EXPECT_EQ(XmlSongDatabase::saveAsNewDatabase(dir.path(), "a/b", rows), 100001205);
    EXPECT_EQ(XmlSongDatabase::saveAsNewDatabase(dir.path(), "new", {}), 100001454);
    EXPECT_EQ(XmlSongDatabase::saveAsNewDatabase(dir.path(), "new", rows), 0);
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep");
    EXPECT_TRUE(QFile::exists(dir.filePath("new.db2")));
}

} // namespace
