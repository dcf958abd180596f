// lyravox-cli render, run as a separate process on the template database, its outputs read
// back with independent readers (pdfinfo, pdftotext, the PNG and RTF signatures).
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int code;
    QString out;
    QString err;
};

Outcome run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class RenderCli : public ::testing::Test {
protected:
    void SetUp() override {
        database = folder.filePath("template.db2");
        const Outcome built = run(LYRAVOX_CLI, {"db", "build", TEMPLATE_JSON, database});
        ASSERT_EQ(built.code, 0) << built.err.toStdString();
    }
    Outcome render(const QStringList& arguments) {
        return run(LYRAVOX_CLI, QStringList{"render", database} + arguments);
    }
    QTemporaryDir folder;
    QString database;
};

} // namespace

TEST_F(RenderCli, PdfIsOneTallPageWithTheSongsText) {
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
        << "poppler-utils (tools/setup.sh) are needed";
    const QString pdf = folder.filePath("song.pdf");
    const Outcome rendered = render({"--id", "1", "--out", pdf});
    ASSERT_EQ(rendered.code, 0) << rendered.err.toStdString();
    const Outcome info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.out.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.out.toStdString();
    const Outcome text = run("pdftotext", {"-layout", pdf, "-"});
    // Heading, lyrics without markup, chords on their own line above the lyrics.
    EXPECT_TRUE(text.out.contains("Ranní káva")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("Kapela Modrý Čaj"));
    EXPECT_TRUE(text.out.contains("1.Ráno, když je venku šero"));
    EXPECT_FALSE(text.out.contains("["));
    EXPECT_FALSE(text.out.contains("<"));
    EXPECT_TRUE(text.out.contains(QRegularExpression("\\n\\s*C\\s+Ami\\s*\\n\\s*1\\.Ráno")))
        << text.out.toStdString();

    // Transposed two semitones up and rendered in another look.
    const Outcome up = render({"--id", "1", "--steps", "2", "--look", "ZP3", "--out", pdf});
    ASSERT_EQ(up.code, 0) << up.err.toStdString();
    const Outcome upText = run("pdftotext", {"-layout", pdf, "-"});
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
    EXPECT_TRUE(rtfBytes.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtfBytes.contains("\\tx")); // the chord lines' tab stops
}

TEST_F(RenderCli, ClearFailures) {
    const QString out = folder.filePath("x.pdf");
    struct Case {
        QStringList arguments;
        QString message;
    };
    const QList<Case> cases{
        {{"--id", "999", "--out", out}, "No song with Id 999"},
        {{"--id", "1", "--look", "Nothing", "--out", out}, "Look not found: Nothing"},
        {{"--id", "1", "--out", folder.filePath("x.doc")}, "Unknown output format"},
        {{"--id", "1", "--steps", "two", "--out", out}, "--steps needs a whole number"},
    };
    for (const Case& c : cases) {
        const Outcome r = render(c.arguments);
        EXPECT_NE(r.code, 0) << c.message.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));

    QFile broken(folder.filePath("broken.db2"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a database");
    broken.close();
    const Outcome r = run(LYRAVOX_CLI, {"render", broken.fileName(), "--id", "1", "--out", out});
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(r.err.contains("Cannot read the database")) << r.err.toStdString();
    const Outcome missing =
        run(LYRAVOX_CLI, {"render", folder.filePath("none.db2"), "--id", "1", "--out", out});
    EXPECT_NE(missing.code, 0);
    EXPECT_TRUE(missing.err.contains("No such database"));
}
