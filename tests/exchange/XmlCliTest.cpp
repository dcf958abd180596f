// lyravox-cli xml, text, sheet and openlyrics commands, run as separate processes on the template
// database; their files are checked with independent readers (Python's xml.etree, xmllint).
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One finished process: its exit code, or -1 after a crash, and its whole standard output and
// error decoded as UTF-8.
struct Outcome {
    int code;
    QString out;
    QString err;
};

Outcome runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits at most 300000 ms; the output is read only once this wait is over.
    process.waitForFinished(300000);
    // A crashed process is reported as -1, so a check for code 0 cannot pass on it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

Outcome run(const QStringList& arguments) {
    // The macro LYRAVOX_CLI names the program that every test here runs.
    return runProgram(LYRAVOX_CLI, arguments);
}

QString fixture(const QString& name) {
    // Fixtures are read from the source tree given by the macro SOURCE_DIR, not copied.
    return QString(SOURCE_DIR) + "/tests/exchange/fixtures/" + name;
}

// The song rows of a database as "db dump" prints them (without the header row).
QJsonArray rowsOf(const QString& database) {
    const Outcome dump = run({"db", "dump", database});
    EXPECT_EQ(dump.code, 0) << dump.err.toStdString();
    // Output that is not JSON gives an empty array, and nothing is removed from it; otherwise the
    // first entry, the header row, is dropped so that index i is song i.
    QJsonArray rows = QJsonDocument::fromJson(dump.out.toUtf8()).object().value("rows").toArray();
    if (!rows.isEmpty())
        rows.removeFirst();
    return rows;
}

// The song fields of an exported file as Python's xml.etree reads them (the format's "&amp;"
// undone), one JSON object per song.
QJsonArray etreeSongs(const QString& file) {
    // The script prints a single JSON array: for each child of the root, an object mapping each
    // child tag to its text, or to "" when the element has no text.
    const QString script =
        "import json, sys, xml.etree.ElementTree as ET\n"
        "root = ET.parse(sys.argv[1]).getroot()\n"
        "print(json.dumps([{c.tag: (c.text or '').replace('&amp;', '&') for c in s} "
        "for s in root]))\n";
    // Needs python3 on the path; when it is missing, the code check fails and an empty array comes
    // back.
    const Outcome parsed = runProgram("python3", {"-c", script, file});
    EXPECT_EQ(parsed.code, 0) << parsed.err.toStdString();
    return QJsonDocument::fromJson(parsed.out.toUtf8()).array();
}

class XmlCli : public ::testing::Test {
protected:
    // Every test builds a fresh database from the template JSON in its own temporary folder, so
    // the imports of one test cannot change what another one reads.
    void SetUp() override {
        database = folder.filePath("template.db2");
        const Outcome built = run({"db", "build", TEMPLATE_JSON, database});
        ASSERT_EQ(built.code, 0) << built.err.toStdString();
    }
    QTemporaryDir folder;
    QString database;
};

QString crlfLines(QString text) {
    // What the import gives back for a song text: every line ended by CR LF, lines of only "."
    // emptied.
    text.replace("\r\n", "\n");
    QStringList lines = text.split('\n');
    // A final line break leaves an empty last piece; dropping it keeps the join from adding an
    // empty line, so "a\n" becomes "a\r\n", not "a\r\n\r\n".
    if (text.endsWith('\n'))
        lines.removeLast();
    for (QString& line : lines)
        if (line == "." || line == ". " || line == " .")
            line.clear();
    // Example: "x\r\n.\r\n" gives the lines "x" and "", and so "x\r\n\r\n"; an empty text comes
    // back as "?\r\n".
    return text.isEmpty() ? "?\r\n" : lines.join("\r\n") + "\r\n";
}

TEST_F(XmlCli, ExportIsReadByIndependentParsersAndImportGivesEveryFieldBack) {
    const QString xml = folder.filePath("songs.xml");
    const Outcome exported = run({"xml", "export", database, "--all", "--out", xml});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    // xmllint with --noout only checks that the file is well formed and prints nothing when it is.
    const Outcome lint = runProgram("xmllint", {"--noout", xml});
    EXPECT_EQ(lint.code, 0) << lint.err.toStdString();

    const QJsonArray original = rowsOf(database);
    const QJsonArray songs = etreeSongs(xml);
    ASSERT_EQ(songs.size(), original.size());
    const QStringList fields{"ID",           "KOBEZ_SEZNAM",    "KOBEZ_POZNAMKA", "KOBEZ_MP3_FILE",
                             "KOBEZ_FILE",   "KOBEZ_TEMPO",     "songtext",       "KOBEZ_CAPO",
                             "KOBEZ_TONINA", "KOBEZ_HODNOCENI", "KOBEZ_MYCOL1",   "KOBEZ_MYCOL2",
                             "KOBEZ_MYCOL3", "KOBEZ_MYCOL4",    "KOBEZ_MYCOL5",   "KOBEZ_KARAOKE",
                             "groupname"};
    // Parallel to fields: fields[f] is compared with dump column columns[f], e.g. "ID" with 1,
    // "songtext" with 8 and "groupname" with 2, which comes last in the XML.
    const QList<int> columns{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 2};
    for (qsizetype i = 0; i < songs.size(); ++i) {
        const QJsonObject song = songs[i].toObject();
        const QJsonArray row = original[i].toArray();
        for (qsizetype f = 0; f < fields.size(); ++f) {
            QString expected = row[columns[f]].toString();
            // The "&amp;" replacement below matches the one the Python script makes, so a cell
            // that literally holds "&amp;" still compares equal.
            expected.replace("\r\n", "\n"); // XML parsers normalise line breaks
            expected.replace("&amp;", "&");
            EXPECT_EQ(song.value(fields[f]).toString(), expected)
                << "song " << i << " " << fields[f].toStdString();
        }
    }

    const QString copy = folder.filePath("copy.db2");
    // A second fresh database, so that the import adds to a known number of songs.
    ASSERT_EQ(run({"db", "build", TEMPLATE_JSON, copy}).code, 0);
    const int before = int(rowsOf(copy).size());
    const Outcome imported = run({"xml", "import", copy, xml});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    // Only the start of the summary line is checked, up to the number of songs read.
    EXPECT_TRUE(imported.out.startsWith("Songs read: " + QString::number(original.size())));
    const QJsonArray after = rowsOf(copy);
    // Imported songs are appended after the existing ones, in the order of the file.
    ASSERT_EQ(after.size(), before + original.size());
    for (qsizetype i = 0; i < original.size(); ++i) {
        const QJsonArray in = original[i].toArray();
        const QJsonArray out = after[before + i].toArray();
        // Column 0 is renumbered: with before existing songs, imported song i gets before + i + 1.
        EXPECT_EQ(out[0].toString(), QString::number(before + i + 1));
        for (int c = 1; c < 18; ++c) {
            QString expected = in[c].toString();
            // Column 8 goes through crlfLines; empty cells come back filled: column 7 as "100",
            // column 3 as "1", columns 1 and 2 as "?", and columns 9, 11 and 15 as "0".
            if (c == 8)
                expected = crlfLines(expected);
            else if (expected.isEmpty() && (c == 7 || c == 3 || c == 1 || c == 2))
                expected = c == 7 ? "100" : c == 3 ? "1" : "?";
            else if (expected.isEmpty() && (c == 9 || c == 11 || c == 15))
                expected = "0";
            expected.replace("&amp;", "&");
            EXPECT_EQ(out[c].toString(), expected) << "song " << i << " column " << c;
        }
        // The copy already holds these playlist identities: the imported songs get new ones.
        EXPECT_NE(out[18].toString(), in[18].toString());
        // The new identity is given, not left empty.
        EXPECT_FALSE(out[18].toString().isEmpty());
    }
}

TEST_F(XmlCli, PhoneExportAndRefusals) {
    const QString akly = folder.filePath("songs.akly");
    // Only song 1 is exported with --phone, and the file is then searched for one fixed KOBEZ
    // element.
    ASSERT_EQ(run({"xml", "export", database, "--ids", "1", "--phone", "--out", akly}).code, 0);
    QFile file(akly);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<KOBEZ>6.31</KOBEZ>"));

    const QString bad = folder.filePath("bad.xml");
    {
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // This file has no XML declaration; the import must fail, mention UTF-8 in its message and
        // leave the number of songs as it was.
        out.write("<RozaRaziVu><song><title>x</title></song></RozaRaziVu>");
    }
    const int before = int(rowsOf(database).size());
    const Outcome refused = run({"xml", "import", database, bad});
    EXPECT_NE(refused.code, 0);
    EXPECT_TRUE(refused.err.contains("UTF-8")) << refused.err.toStdString();
    EXPECT_EQ(rowsOf(database).size(), before);
    // Exporting into a folder that does not exist must end with a nonzero code.
    EXPECT_NE(
        run({"xml", "export", database, "--all", "--out", folder.filePath("no/dir/x.xml")}).code,
        0);
}

TEST_F(XmlCli, TextExportsSheetImportAndOpenLyrics) {
    const QString texts = folder.filePath("TXT");
    // --ids takes a comma-separated list; two songs give two files in the new TXT folder.
    const Outcome songs = run({"text", "export", database, "--ids", "1,2", "--out", texts});
    ASSERT_EQ(songs.code, 0) << songs.err.toStdString();
    EXPECT_EQ(QDir(texts).entryList(QDir::Files).size(), 2);
    const QString list = folder.filePath("list.txt");
    // --list writes one numbered line per song in the order given, here 2 then 1, numbered from 1
    // after the UTF-8 byte-order mark, with lines separated by CR LF.
    ASSERT_EQ(run({"text", "export", database, "--ids", "2,1", "--list", "--out", list}).code, 0);
    QFile listFile(list);
    ASSERT_TRUE(listFile.open(QIODevice::ReadOnly));
    const QByteArray listBytes = listFile.readAll();
    EXPECT_TRUE(listBytes.startsWith("\xEF\xBB\xBF"
                                     "1. "))
        << listBytes.constData();
    EXPECT_TRUE(listBytes.contains("\r\n2. "));

    const int before = int(rowsOf(database).size());
    const Outcome sheets =
        run({"sheet", "import", database, fixture("sheet-cz.txt"), fixture("sheet-en.txt")});
    ASSERT_EQ(sheets.code, 0) << sheets.err.toStdString();
    QJsonArray rows = rowsOf(database);
    ASSERT_EQ(rows.size(), before + 2);
    EXPECT_EQ(rows[before].toArray()[1].toString(), "Hvězdy nad námi");
    EXPECT_TRUE(rows[before].toArray()[8].toString().startsWith("<Label:1>[Am]Pod hvězda[C]mi"));

    const QString lyrics = folder.filePath("ol");
    const Outcome exported = run({"openlyrics", "export", database, "--all", "--out", lyrics});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    const QStringList files = QDir(lyrics).entryList({"*.xml"}, QDir::Files);
    // One .xml file per song, so after the sheet import the count equals rows.size().
    ASSERT_EQ(files.size(), rows.size());
    for (const QString& name : files) {
        const Outcome lint = runProgram("xmllint", {"--noout", QDir(lyrics).filePath(name)});
        EXPECT_EQ(lint.code, 0) << name.toStdString() << lint.err.toStdString();
    }
    // Three OpenLyrics fixtures are imported in one call; only the name in the last row is checked
    // afterwards.
    const Outcome imported = run({"openlyrics", "import", database, fixture("ol-08.xml"),
                                  fixture("ol-09.xml"), fixture("ol-cp1250.xml")});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    rows = rowsOf(database);
    EXPECT_EQ(rows.last().toArray()[1].toString(), "Mám zde přítele");
}

} // namespace
