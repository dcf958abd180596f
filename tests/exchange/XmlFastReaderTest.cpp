// The reader of the program's own XML layout against QXmlStreamReader: every file gives the same
// import rows or the same message through both, the exports of generated databases, the layout's
// variations, every cut of a file and mutated files; and the layout is read by the fast reader
// itself, not handed on.
#include "TemplateDatabase.h"
#include "database/GridHeader.h"
#include "database/PlaylistId.h"
#include "database/SongDatabase.h"
#include "database/TableJson.h"
#include "exchange/XmlSongDatabase.h"
#include "exchange/XmlSongExport.h"
#include "exchange/XmlSongFastReader.h"
#include "exchange/XmlSongImport.h"
#include "platform/StringTable.h"
#include "platform/XmlWriter.h"
#include "settings/LanguageTable.h"
#include "support/Growth.h"
#include "support/Mutations.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Parser = XmlSongImport::Parser;

// Every test installs the English language table and a fixed identity source, and TearDown
// restores the default source, so songs given new identities are identical in both parser runs.
class XmlFastReader : public ::testing::Test {
protected:
    void SetUp() override {
        // The owning pointer keeps the language table installed for the whole test, while the
        // messages compared below are produced.
        language = installBuiltInLanguage("English");
        // A song without an identity gets a new one: the same in both runs.
        setPlaylistIdSource(
            {[] { return 4711; }, [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4)); }});
    }
    // An empty source gives the making of identities back to the default, so later tests are
    // unaffected.
    void TearDown() override { setPlaylistIdSource({}); }

    // Imports `bytes` as a file through both parsers and expects the same outcome; returns the
    // outcome of the default (fast) one.
    XmlImportResult expectSameImport(const QByteArray& bytes, const std::string& label,
                                     const XmlElementNames& names = {}) {
        // Every call rewrites the same file; Truncate keeps a longer earlier content from
        // remaining at its end.
        const QString path = folder.filePath("songs.xml");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        // Without a parser argument the default parser is used, which is the fast one; the second
        // run reads the same file with QXmlStreamReader.
        const XmlImportResult fast = XmlSongImport::readFile(path, names, false);
        const XmlImportResult stream =
            XmlSongImport::readFile(path, names, false, nullptr, {}, Parser::StreamReader);
        EXPECT_EQ(fast.error, stream.error) << label;
        EXPECT_EQ(fast.aborted, stream.aborted) << label;
        EXPECT_EQ(fast.parsed, stream.parsed) << label;
        EXPECT_EQ(fast.rows.size(), stream.rows.size()) << label;
        // Cells are compared only up to the shorter of the two row lists, so a difference in row
        // count is reported once above instead of as an access out of range.
        for (qsizetype r = 0; r < qMin(fast.rows.size(), stream.rows.size()); ++r) {
            EXPECT_EQ(fast.rows[r].size(), SongColumnCount) << label;
            EXPECT_EQ(stream.rows[r].size(), SongColumnCount) << label;
            for (int c = 0; c < qMin(fast.rows[r].size(), stream.rows[r].size()); ++c)
                EXPECT_EQ(fast.rows[r][c], stream.rows[r][c])
                    << label << ": song " << r + 1 << ", column " << c;
        }
        return fast;
    }

    std::unique_ptr<LanguageTable> language;
    QTemporaryDir folder;
};

bool handledByFastReader(const QByteArray& body, const XmlElementNames& names = {}) {
    // The fast reader gives no value for a document it does not read itself, so has_value tells
    // whether the bytes stayed in the fast reader.
    return XmlSongFastReader::read(body, names).has_value();
}

// Songs whose every cell is made of pieces that challenge a reader: Czech letters, every kind
// of line break, CDATA's end, ampersands, markup characters, characters beyond the BMP and
// characters XML does not allow (the writer drops those).
StringTable generatedDatabase(int songs, quint32 seed) {
    // Built once for all calls; each cell is a random sequence of these pieces, so one cell can
    // hold several challenges next to each other.
    static const QStringList pieces{
        "Černá", "píseň",  " ",      "\r\n",   "\n",        "\r",   "]]>",       "]]",
        "]",     ">",      "<",      "&amp;",  "&",         "&lt;", "&#13;",     "\"",
        "'",     "\t",     ".",      ". ",     "<Label:1>", "[Am]", "ŽLUŤOUČKÝ", "🎸",
        "\x07",  "\u0085", "\u2028", "\uFFFE", "\uFEFF",    "x",    "--",        "<!--"};
    // A fixed seed makes the database the same on every run: generatedDatabase(300, 11) always
    // gives the same 300 songs.
    QRandomGenerator random(seed);
    QList<QStringList> rows;
    for (int s = 0; s < songs; ++s) {
        QStringList row(SongColumnCount);
        for (int c = 1; c < SongColumnCount; ++c) {
            // bounded(n) yields 0 to n - 1, so the song text gets up to 59 pieces and every other
            // cell up to 5, and any cell may stay empty; column 0 is never filled.
            const int count = random.bounded(c == column(SongColumn::DB) ? 60 : 6);
            for (int i = 0; i < count; ++i)
                row[c] += pieces[random.bounded(int(pieces.size()))];
        }
        rows.append(row);
    }
    return XmlSongDatabase::tableOf(rows);
}

QByteArray exported(const StringTable& songs, const XmlSongExport::Options& options = {}) {
    QList<int> rows;
    // Row 0 is skipped because it is not a song row: exporting tableOf({song}) gives exactly one
    // imported song.
    for (int r = 1; r < songs.rowCount(); ++r)
        rows.append(r);
    return XmlSongExport::document(songs, rows, options).toUtf8();
}

TEST_F(XmlFastReader, EveryFixtureAndGeneratedExportGivesTheSameRowsThroughBothParsers) {
    // The exchange fixtures and the XML seeds of the fuzz corpus.
    for (const char* folderName : {"/tests/exchange/fixtures", "/tests/data/fuzz/xml"}) {
        const QDir fixtures(sourceDir() + folderName);
        const QStringList files = fixtures.entryList({"*.xml"}, QDir::Files);
        // An empty folder would let the loop pass without checking anything, so at least one file
        // is required.
        ASSERT_FALSE(files.isEmpty()) << folderName;
        for (const QString& name : files) {
            QFile file(fixtures.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            expectSameImport(bytes, name.toStdString());
            // The same file is also read with element names given by the user, which the file does
            // not use; both parsers must still agree.
            expectSameImport(bytes, name.toStdString() + ", foreign names",
                             {"lied", "text", "name", "interpret"});
        }
    }

    const StringTable original = templateDatabase();
    const StringTable generated = generatedDatabase(300, 11);
    const QList<std::pair<std::string, QByteArray>> exports{
        {"template", exported(original)},
        {"template, phone", exported(original, {false, true, "."})},
        {"template, no tags", exported(original, {true, false, ":"})},
        {"generated", exported(generated)},
        {"generated, phone", exported(generated, {false, true, "."})},
    };
    for (const auto& [label, bytes] : exports) {
        // The options are passed by position; every variant written by the exporter must be taken
        // by the fast reader and import without an error.
        EXPECT_TRUE(handledByFastReader(bytes)) << label; // the writer's layout is its own
        const XmlImportResult result = expectSameImport(bytes, label);
        EXPECT_TRUE(result.error.isEmpty()) << label << ": " << result.error.toStdString();
    }
    // The byte-order mark of UTF-8 is no obstacle, another one is refused by both.
    expectSameImport("\xEF\xBB\xBF" + exports[0].second, "UTF-8 byte-order mark");
    // The two bytes come before the UTF-8 content; both parsers must refuse it with the same
    // message.
    const XmlImportResult utf16 =
        expectSameImport(QByteArray("\xFF\xFE", 2) + exports[0].second, "UTF-16 byte-order mark");
    EXPECT_EQ(utf16.error, NM(100001559));
    const XmlImportResult utf32 = expectSameImport(
        QByteArray("\x00\x00\xFE\xFF", 4) + exports[0].second, "UTF-32 byte-order mark");
    EXPECT_EQ(utf32.error, NM(100001559));
}

TEST_F(XmlFastReader, TheRowsAreTheDatabasesSongs) {
    // Independent of the comparison: the import of a generated export holds the database's
    // cells as the format carries them (lines CR LF, "&amp;" undone, forbidden characters gone).
    QStringList song(SongColumnCount);
    // Holds a CDATA end, all three line breaks, a literal "&amp;" and a character beyond the BMP;
    // the import gives "\r" as "\r\n" and "&amp;" as "&", and keeps "]]>".
    song[column(SongColumn::Name)] = "A]]>B\r\nC\rD &amp; 🎸";
    // The line made of "." comes back empty, as in the CLI test's crlfLines.
    song[column(SongColumn::DB)] = "x\r\n.\r\n";
    // The bell and U+FFFE are characters XML does not allow; the writer drops them, which leaves
    // "bell!".
    song[column(SongColumn::Note)] = QString("bell\x07") + "\uFFFE!";
    const XmlImportResult result =
        expectSameImport(exported(XmlSongDatabase::tableOf({song})), "one");
    ASSERT_EQ(result.rows.size(), 1);
    EXPECT_EQ(result.rows[0][column(SongColumn::Name)], "A]]>B\r\nC\r\nD & 🎸");
    EXPECT_EQ(result.rows[0][column(SongColumn::DB)], "x\r\n\r\n");
    EXPECT_EQ(result.rows[0][column(SongColumn::Note)], "bell!");
    // The tempo was never set, yet it comes back as "100".
    EXPECT_EQ(result.rows[0][column(SongColumn::Tempo)], "100");
}

TEST_F(XmlFastReader, LayoutVariationsGiveTheSameRowsOrTheSameMessage) {
    const QByteArray declaration = R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>)";
    // The title's value is split over two CDATA sections so that it can carry "]]>"; the fields
    // cover an ID, an entity, a tempo, a text with a "." line and a group.
    const QByteArray first = "<song>\r\n<ID><![CDATA[One]]></ID>\r\n<KOBEZ_ID>id&amp;1</KOBEZ_ID>"
                             "\r\n<KOBEZ_TEMPO><![CDATA[90]]></KOBEZ_TEMPO>\r\n"
                             "<songtext><![CDATA[[C]la\r\n.\r\nla]]></songtext>\r\n"
                             "<groupname><![CDATA[Skupina]]></groupname>\r\n"
                             "<title><![CDATA[Píseň &amp; ]]]]><![CDATA[>]]></title>\r\n</song>";
    const QByteArray second = "<song><title><![CDATA[Two]]></title></song>";
    // Wraps songs in the root, with CR LF after the root's start tag, after the songs and after
    // the root's end tag.
    const auto document = [&](const QByteArray& songs) {
        return declaration + "<RozaRaziVu>\r\n" + songs + "\r\n</RozaRaziVu>\r\n";
    };
    // Puts child just before the first song's end tag and appends the second song, so every such
    // case still has two songs.
    const auto inFirst = [&](const QByteArray& child) {
        return document(QByteArray(first).replace("</song>", child + "</song>") + second);
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        // false means the fast reader gives no value and the import has to read the bytes another
        // way, yet with the same outcome.
        bool handled; // read by the fast reader itself
    };
    // What the fast reader takes is narrow: it refuses character references, undefined entities, a
    // DOCTYPE, comments and instructions inside songs, attributes, spaces in tags, other
    // declarations and bad UTF-8, yet it accepts anything after the root's end.
    const QList<Case> cases{
        {"the writer's layout", document(first + "\r\n" + second), true},
        {"no whitespace", document(first + second), true},
        {"spaces, tabs and LF", document(first + " \t\n\n" + second), true},
        {"declaration in capitals without standalone",
         R"(<?xml version="1.0" encoding="UTF-8"?>)" + document(second).mid(declaration.size()),
         true},
        {"standalone=\"no\"",
         R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>)" +
             document(second).mid(declaration.size()),
         true},
        {"empty elements", inFirst("<KOBEZ_CAPO/><KOBEZ_SEZNAM></KOBEZ_SEZNAM>"), true},
        {"empty songs", document(first + "<song/><song></song>" + second), true},
        {"CR at a section's end",
         inFirst("<KOBEZ_POZNAMKA><![CDATA[a\r]]><![CDATA[\nb\r\r\n]]>"
                 "</KOBEZ_POZNAMKA>"),
         true},
        {"line breaks in text", inFirst("<KOBEZ_POZNAMKA>a\r\nb\rc\nd\r</KOBEZ_POZNAMKA>"), true},
        {"text and sections mixed",
         inFirst("<KOBEZ_POZNAMKA> x <![CDATA[<y>]]> &lt;z&gt; </KOBEZ_POZNAMKA>"), true},
        {"predefined entities",
         inFirst("<KOBEZ_FILE>&amp;&lt;&gt;&quot;&apos;&amp;amp;</KOBEZ_FILE>"), true},
        {"character references", inFirst("<KOBEZ_FILE>&#233;&#x10D;&#13;x</KOBEZ_FILE>"), false},
        {"forbidden character reference", inFirst("<KOBEZ_FILE>&#1;</KOBEZ_FILE>"), false},
        {"undefined entity", inFirst("<KOBEZ_FILE>&nbsp;</KOBEZ_FILE>"), false},
        {"bare ampersand", inFirst("<KOBEZ_FILE>a & b</KOBEZ_FILE>"), false},
        {"brackets and \">\" near a section's end",
         inFirst("<KOBEZ_FILE><![CDATA[a]>b]]]><![CDATA[]]]]> ]> ]]&gt;</KOBEZ_FILE>"), true},
        {"CDATA end in text", inFirst("<KOBEZ_FILE>a ]]> b</KOBEZ_FILE>"), false},
        {"entity from a DOCTYPE",
         declaration + "<!DOCTYPE r [<!ENTITY e \"EXP\">]><RozaRaziVu><song><title>&e;</title>"
                       "</song></RozaRaziVu>",
         false},
        {"comments between songs",
         document("<!-- a -->" + first + "\r\n<!-- b\r\n -->\r\n" + second + "<!---->"), true},
        {"comment before the root",
         declaration + "\r\n<!-- c -->" + document(second).mid(declaration.size()), true},
        {"comment inside a song", inFirst("<!-- c -->"), false},
        {"comment inside a value", inFirst("<KOBEZ_FILE>a<!-- c -->b</KOBEZ_FILE>"), false},
        {"comment with a double hyphen", document(first + "<!-- a -- b -->" + second), false},
        {"comment ending in a hyphen", document(first + "<!-- a --->" + second), false},
        {"unclosed comment", document(first + "<!-- a " + second), false},
        {"instruction between songs", document(first + "<?pi x?>" + second), false},
        {"text between songs", document(first + "stray" + second), false},
        {"text inside a song", inFirst("stray"), false},
        {"attribute on the root", declaration + "<RozaRaziVu a=\"1\">" + first + "</RozaRaziVu>",
         false},
        {"attribute on a song", document(QByteArray(first).replace("<song>", "<song a='1'>")),
         false},
        {"attribute on a value", inFirst("<KOBEZ_FILE x=\"y\">f</KOBEZ_FILE>"), false},
        {"space in a start tag", inFirst("<KOBEZ_FILE >f</KOBEZ_FILE>"), false},
        {"space in an end tag", inFirst("<KOBEZ_FILE>f</KOBEZ_FILE >"), false},
        {"missing elements", document("<song><KOBEZ_CAPO>2</KOBEZ_CAPO></song>"), true},
        {"unknown elements",
         inFirst("<unknown>u</unknown><x-y.z_1><![CDATA[q]]></x-y.z_1><xmlish/>"), true},
        {"unknown element with children", inFirst("<unknown><a>1</a>2</unknown>"), false},
        {"value with a child element", inFirst("<KOBEZ_FILE>a<b>c</b>d</KOBEZ_FILE>"), false},
        {"second element of a field", inFirst("<title>Later</title><KOBEZ_TEMPO>1</KOBEZ_TEMPO>"),
         true},
        {"play list fallback", inFirst("<KOBEZ_PLAY_LIST>7</KOBEZ_PLAY_LIST>"), true},
        {"other elements before the first song", document("<other/>" + first), false},
        {"other names after the first song",
         document(first + QByteArray(second).replace("song>", "lied>")), true},
        {"mismatched end tag", inFirst("<KOBEZ_FILE>f</KOBEZ_FILEX>"), false},
        {"prefixed name", inFirst("<a:KOBEZ_FILE>f</a:KOBEZ_FILE>"), false},
        {"name beyond ASCII", inFirst("<píseň>f</píseň>"), false},
        {"name with a digit first", inFirst("<1a>f</1a>"), false},
        {"root without songs", document(""), false},
        {"empty root", declaration + "<RozaRaziVu/>", false},
        {"no declaration", document(second).mid(declaration.size()), false},
        {"declaration with single quotes",
         "<?xml version='1.0' encoding='utf-8'?>" + document(second).mid(declaration.size()),
         false},
        {"another encoding",
         R"(<?xml version="1.0" encoding="ISO-8859-2"?>)" +
             document(second).mid(declaration.size()),
         false},
        {"whitespace before the declaration", " " + document(second), false},
        {"text after the root", document(second) + "trailing <junk", true},
        {"second root", document(second) + "<RozaRaziVu/>", true},
        {"invalid UTF-8", inFirst("<KOBEZ_FILE>a\xC3(b</KOBEZ_FILE>"), false},
        {"overlong UTF-8", inFirst("<KOBEZ_FILE>\xC0\xAF</KOBEZ_FILE>"), false},
        {"surrogate in UTF-8", inFirst("<KOBEZ_FILE><![CDATA[\xED\xA0\x80]]></KOBEZ_FILE>"), false},
        {"noncharacter U+FFFF", inFirst("<KOBEZ_FILE><![CDATA[\xEF\xBF\xBF]]></KOBEZ_FILE>"),
         false},
        {"control character", inFirst("<KOBEZ_FILE><![CDATA[a\x01]]></KOBEZ_FILE>"), false},
        {"NUL byte", inFirst(QByteArray("<KOBEZ_FILE>a\0b</KOBEZ_FILE>", 27)), false},
        {"characters beyond the BMP and U+0085",
         inFirst("<KOBEZ_FILE><![CDATA[\xF0\x9F\x8E\xB8\xC2\x85\xE2\x80\xA8]]>"
                 "\xF4\x8F\xBF\xBD</KOBEZ_FILE>"),
         true},
        {"code point beyond U+10FFFF", inFirst("<KOBEZ_FILE>\xF4\x90\x80\x80</KOBEZ_FILE>"), false},
        {"unclosed section", document(first).left(document(first).indexOf("]]></title>")), false},
    };
    // Both parsers must agree in every case, and the fast reader must take exactly the cases
    // marked as handled.
    for (const Case& c : cases) {
        expectSameImport(c.bytes, c.what);
        EXPECT_EQ(handledByFastReader(c.bytes), c.handled) << c.what;
    }

    // Element names the user gave, the same for both.
    const QByteArray foreign = declaration +
                               "<lieder><lied><name>N</name><text><![CDATA[T]]></text>"
                               "<interpret>I</interpret></lied></lieder>";
    // Given in the order song, song text, name and artist; the root's own name is not among them.
    const XmlElementNames names{"lied", "text", "name", "interpret"};
    EXPECT_TRUE(handledByFastReader(foreign, names));
    const XmlImportResult named = expectSameImport(foreign, "element names given", names);
    ASSERT_EQ(named.rows.size(), 1);
    EXPECT_EQ(named.rows[0][column(SongColumn::Name)], "N");
    EXPECT_EQ(named.rows[0][column(SongColumn::Artist)], "I");
    // The song text gets a closing CR LF, so "T" comes back as "T\r\n".
    EXPECT_EQ(named.rows[0][column(SongColumn::DB)], "T\r\n");
}

TEST_F(XmlFastReader, EveryCutOfAFileGivesTheSameOutcome) {
    QStringList song(SongColumnCount);
    song[column(SongColumn::Name)] = "Žluť ]]> &amp; x";
    song[column(SongColumn::DB)] = "[C]la\r\n.\r\n";
    // Two identical songs, so the cuts fall inside the first song, between the two and inside the
    // second.
    const QByteArray bytes = exported(XmlSongDatabase::tableOf({song, song}));
    // Every third length from 0, the empty file, upward, so cuts land inside tags, sections,
    // entities and multi-byte characters; the full file is included only when its length is a
    // multiple of 3.
    for (qsizetype length = 0; length <= bytes.size(); length += 3)
        expectSameImport(bytes.left(length), "cut at " + std::to_string(length));
}

TEST_F(XmlFastReader, MutatedFilesGiveTheSameOutcome) {
    const QByteArray bytes = exported(generatedDatabase(4, 5));
    const QList<QByteArray> tokens{"<song>", "</song>", "<![CDATA[",   "]]>", "&amp;",
                                   "&",      "&#10;",   "<!-- c -->",  "\r",  "<x/>",
                                   " ",      "\xC3",    "<!DOCTYPE r>"};
    QRandomGenerator random(31);
    // Seed 31 makes the 300 mutated files the same on every run, so a failure can be repeated.
    for (int i = 0; i < 300; ++i)
        expectSameImport(mutated(random, bytes, 0, tokens), "mutation " + std::to_string(i));
}

TEST_F(XmlFastReader, AnAbortKeepsTheSongsReadAsTheStreamReaderDoes) {
    const QByteArray bytes = exported(generatedDatabase(130, 3));
    const QString path = folder.filePath("abort.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The import runs once with the automatic choice and once with the stream reader, each time
    // from a fresh abort flag.
    for (const Parser parser : {Parser::Automatic, Parser::StreamReader}) {
        std::atomic_bool abort = false;
        QList<int> percents;
        const XmlImportResult read = XmlSongImport::readFile(
            path, {}, false, &abort,
            [&](const QString&, int percent) {
                percents.append(percent);
                // The flag is set in the first progress call, so reading stops soon after; the
                // rows read up to then must be kept.
                abort = true;
            },
            parser);
        EXPECT_TRUE(read.aborted);
        EXPECT_FALSE(read.rows.isEmpty());
        // 130 songs make the file long enough that the first report comes partway through: some
        // rows but not all of them, and a first percent strictly between 0 and 100.
        EXPECT_LT(read.rows.size(), 130);
        ASSERT_FALSE(percents.isEmpty());
        EXPECT_GT(percents.first(), 0);
        EXPECT_LT(percents.first(), 100);
    }
}

// Each shape repeats one unit n and 2n times; linear reading roughly doubles the time (ratio about
// 2), while quadratic reading would make it about four times as long.
TEST_F(XmlFastReader, HostileShapesTakeTimeLinearInTheirSize) {
    const QByteArray head = R"(<?xml version="1.0" encoding="utf-8"?><r><song><title>)";
    struct Shape {
        const char* what;
        QByteArray start, unit, end;
        bool handled;
    };
    const QList<Shape> shapes{
        {"comments between songs", head + "</title></song>", "<!-- c -->", "<song/></r>", true},
        {"sections of one value", head, "<![CDATA[a]]]]><![CDATA[>]]>", "</title></song></r>",
         true},
        {"entities of one value", head, "&amp;&lt;", "</title></song></r>", true},
        {"unknown elements", head + "</title>", "<u/><v>x</v>", "</song></r>", true},
        {"songs", head + "</title></song>", "<song/>", "</r>", true},
        {"songs and a late refusal", head + "</title></song>", "<song/>", "<?pi?></r>", false},
        {"an unclosed section", head + "<![CDATA[", "a]]", "</title></song></r>", false},
    };
    for (const Shape& shape : shapes) {
        const auto document = [&](int n) {
            return shape.start + shape.unit.repeated(n) + shape.end;
        };
        // Three units are enough to check whether the fast reader takes the shape; the large
        // documents must give the same answer.
        EXPECT_EQ(handledByFastReader(document(3)), shape.handled) << shape.what;
        // The documents are made beforehand, so that only reading them is timed.
        const int n = 50000;
        // Both sizes are built before timing starts, so only reading is measured.
        const QHash<int, QByteArray> made{{n, document(n)}, {2 * n, document(2 * n)}};
        const auto read = [&](int size) {
            const auto songs = XmlSongFastReader::read(made.value(size), {});
            EXPECT_EQ(songs.has_value(), shape.handled) << shape.what;
        };
        read(n); // warm the caches
        // The fastest of several runs at each size is used, which keeps one slow run from deciding
        // the ratio.
        const double ratio = double(fastestRun(read, 2 * n, 7)) / double(fastestRun(read, n, 7));
        EXPECT_LT(ratio, LinearGrowthLimit) << shape.what;
    }
}

} // namespace
