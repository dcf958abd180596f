// lyravox-cli render, run as a separate process on the template database, its outputs read
// back with independent readers (pdfinfo, pdftotext, the PNG and RTF signatures).
#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder holding template.db2, built by the program's own "db
// build" command. SetUp stops the test when that build fails, so later failures point at
// rendering.
class RenderCli : public ::testing::Test {
protected:
    void SetUp() override {
        database = folder.filePath("template.db2");
        const ProgramRun built = cli({"db", "build", TEMPLATE_JSON, database});
        ASSERT_EQ(built.code, 0) << built.err.toStdString();
    }
    // A database of one song (Id 1) with this song text, in DATABASE below the test's folder.
    QString oneSongDatabase(const QString& name, const QString& songText) {
        // The JSON has the table shape that "db build" reads: a header row of 19 column titles and
        // one song row of 19 empty cells, with ColCount and RowCount matching.
        QJsonArray header, song;
        for (const char* title :
             {"Id6.23", "Name", "Artist", "List", "Note", "MP3", "File", "Tempo", "DB", "Capo",
              "TonalityMP3", "Evaluation", "Column1", "Column2", "Column3", "Sloupce", "Vzhled",
              "Karaoke", "IDPlayList"}) {
            header.append(title);
            song.append("");
        }
        // Cells 0, 1 and 8 are the Id, Name and DB columns. DB holds the song text, and every
        // other cell stays empty.
        song[0] = "1";
        song[1] = name;
        song[8] = songText;
        const QJsonObject json{{"header", QJsonObject{{"ColCount", 19}, {"RowCount", 2}}},
                               {"rows", QJsonArray{header, song}}};
        QFile source(folder.filePath(name + ".json"));
        EXPECT_TRUE(source.open(QIODevice::WriteOnly));
        source.write(QJsonDocument(json).toJson());
        source.close();
        // The DATABASE subfolder sits beside the IMAGE folder that the picture test creates in the
        // same temporary folder.
        QDir(folder.path()).mkpath("DATABASE");
        const QString path = folder.filePath("DATABASE/" + name + ".db2");
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_EQ(cli({"db", "build", source.fileName(), path}).code, 0);
        return path;
    }
    ProgramRun render(const QStringList& arguments) {
        // Prepends the "render" subcommand and the template database, so each test passes only its
        // options.
        return cli(QStringList{"render", database} + arguments);
    }
    QTemporaryDir folder;
    QString database;
};

} // namespace

TEST_F(RenderCli, PdfIsOneTallPageWithTheSongsText) {
    // pdfinfo and pdftotext are external programs. Stopping here gives one clear message instead
    // of a string of misleading text mismatches.
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
        << "poppler-utils (tools/setup.sh) are needed";
    const QString pdf = folder.filePath("song.pdf");
    const ProgramRun rendered = render({"--id", "1", "--out", pdf});
    ASSERT_EQ(rendered.code, 0) << rendered.err.toStdString();
    const ProgramRun info = runProgram("pdfinfo", {pdf});
    // "Pages:" followed by 1 and a line end, so the whole song fits on one page.
    EXPECT_TRUE(info.out.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.out.toStdString();
    const ProgramRun text = runProgram("pdftotext", {"-layout", pdf, "-"});
    // Heading, lyrics without markup, chords on their own line above the lyrics.
    EXPECT_TRUE(text.out.contains("Ranní káva")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("Kapela Modrý Čaj"));
    EXPECT_TRUE(text.out.contains("1.Ráno, když je venku šero"));
    // No "[" or "<" in the text: the chord brackets and tags were turned into layout, not printed.
    EXPECT_FALSE(text.out.contains("["));
    EXPECT_FALSE(text.out.contains("<"));
    // A line holding only C and Ami, with spaces between, must come directly above the line that
    // starts "1.Ráno".
    EXPECT_TRUE(text.out.contains(QRegularExpression("\\n\\s*C\\s+Ami\\s*\\n\\s*1\\.Ráno")))
        << text.out.toStdString();

    // Transposed two semitones up and rendered in another look.
    const ProgramRun up = render({"--id", "1", "--steps", "2", "--look", "ZP3", "--out", pdf});
    ASSERT_EQ(up.code, 0) << up.err.toStdString();
    const ProgramRun upText = runProgram("pdftotext", {"-layout", pdf, "-"});
    // Two semitones up, C becomes D and Ami becomes Hmi, using H for the note English calls B.
    EXPECT_TRUE(upText.out.contains(QRegularExpression("\\n\\s*D\\s+Hmi\\s*\\n")))
        << upText.out.toStdString();
}

TEST_F(RenderCli, PngHtmlAndRtf) {
    const QString png = folder.filePath("song.png");
    ASSERT_EQ(render({"--id", "2", "--look", "ZP4", "--out", png}).code, 0);
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.height(), 200);
    // The dark look's background fills the picture.
    EXPECT_LT(image.pixelColor(1, 1).lightness(), 100);

    const QString html = folder.filePath("song.html");
    ASSERT_EQ(render({"--id", "1", "--out", html}).code, 0);
    QFile htmlFile(html);
    ASSERT_TRUE(htmlFile.open(QIODevice::ReadOnly));
    const QString htmlText = QString::fromUtf8(htmlFile.readAll());
    EXPECT_TRUE(htmlText.contains("Ranní káva"));
    EXPECT_TRUE(htmlText.startsWith("<!DOCTYPE HTML"));

    const QString rtf = folder.filePath("song.rtf");
    ASSERT_EQ(render({"--id", "1", "--batch", "--out", rtf}).code, 0);
    QFile rtfFile(rtf);
    ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
    const QByteArray rtfBytes = rtfFile.readAll();
    // "{\rtf1" is the signature every RTF file starts with.
    EXPECT_TRUE(rtfBytes.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtfBytes.contains("\\tx")); // the chord lines' tab stops
}

TEST_F(RenderCli, BatchHeadingShowsNoMarker) {
    // Rendered as for printing, the heading line ends in the song's name and artist.
    for (const QString suffix : {"pdf", "html", "rtf"}) {
        const QString out = folder.filePath("batch." + suffix);
        const ProgramRun rendered = render({"--id", "1", "--batch", "--out", out});
        ASSERT_EQ(rendered.code, 0) << rendered.err.toStdString();
        QString text;
        if (suffix == "pdf") {
            text = runProgram("pdftotext", {out, "-"}).out;
        } else {
            QFile file(out);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            text = QString::fromUtf8(file.readAll());
        }
        EXPECT_TRUE(text.contains("Rann")) << suffix.toStdString(); // the song's name
        // "~~" must not leak into any output format.
        EXPECT_FALSE(text.contains("~~")) << suffix.toStdString() << text.toStdString();
    }
}

TEST_F(RenderCli, PictureTooLargeIsRefusedBeforePainting) {
    // One song line of 200,000 characters: a picture of it would take gigabytes.
    const QString longDatabase = oneSongDatabase("long", "\r\n" + QString("x").repeated(200000));
    const QString png = folder.filePath("long.png");
    const ProgramRun r = cli({"render", longDatabase, "--id", "1", "--out", png});
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(r.err.contains("too large for a picture")) << r.err.toStdString();
    // The refusal comes before any file is written.
    EXPECT_FALSE(QFile::exists(png));
}

TEST_F(RenderCli, LookAndPictureMessagesSayWhatIsWrong) {
    QFile damaged(folder.filePath("damaged.zp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A file of 300 identical bytes exists but is no look, so the message must say it is damaged,
    // not missing.
    damaged.write(QByteArray(300, '\x5a'));
    damaged.close();
    const ProgramRun look =
        render({"--id", "1", "--look", damaged.fileName(), "--out", folder.filePath("x.pdf")});
    EXPECT_NE(look.code, 0);
    EXPECT_TRUE(look.err.contains("is damaged")) << look.err.toStdString();
    EXPECT_FALSE(look.err.contains("not found"));

    QDir(folder.path()).mkpath("IMAGE");
    const QString database =
        oneSongDatabase("pictures", "<Picture:../secret.png>\r\n<Picture:missing.png>\r\nla");
    const ProgramRun r = cli({"render", database, "--id", "1", "--look", "ZP1", "--out",
                              folder.filePath("pictures.html")});
    // Picture problems are only reported on the error stream. The render still succeeds with exit
    // code 0.
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The path with ".." is refused as outside the picture folder, while the missing file gets its
    // own message.
    EXPECT_TRUE(r.err.contains("\"../secret.png\" is refused: pictures are taken only from"))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("\"missing.png\" does not exist")) << r.err.toStdString();
}

TEST_F(RenderCli, ClearFailures) {
    const QString out = folder.filePath("x.pdf");
    struct Case {
        QStringList arguments;
        QString message;
    };
    // Each case fails at a different step: the song lookup, the look lookup, the output suffix and
    // the --steps number.
    const QList<Case> cases{
        {{"--id", "999", "--out", out}, "No song with Id 999"},
        {{"--id", "1", "--look", "Nothing", "--out", out}, "Look not found: Nothing"},
        {{"--id", "1", "--out", folder.filePath("x.doc")}, "Unknown output format"},
        {{"--id", "1", "--steps", "two", "--out", out}, "--steps needs a whole number"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = render(c.arguments);
        EXPECT_NE(r.code, 0) << c.message.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
    // None of the failed runs leaves x.pdf behind.
    EXPECT_FALSE(QFile::exists(out));

    QFile broken(folder.filePath("broken.db2"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a database");
    broken.close();
    // A file that exists but is not a database and a path with no file give different messages.
    const ProgramRun r = cli({"render", broken.fileName(), "--id", "1", "--out", out});
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(r.err.contains("Cannot read the database")) << r.err.toStdString();
    const ProgramRun missing =
        cli({"render", folder.filePath("none.db2"), "--id", "1", "--out", out});
    EXPECT_NE(missing.code, 0);
    EXPECT_TRUE(missing.err.contains("No such database"));
}
