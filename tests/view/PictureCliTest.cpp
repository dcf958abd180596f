// Songs with pictures through lyravox-cli render and book, with the pictures read from the
// IMAGE folder of --program-folder, and the outputs read back by independent readers:
// pdfimages for PDF, unrtf for RTF, the HTML's embedded data.
#include "support/ProgramRun.h"
#include "support/Unrtf.h"

#include <QBuffer>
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

// The rows of `pdfimages -list`: width and height of each picture.
QList<QSize> pdfPictures(const QString& pdf) {
    // Lists every embedded picture with `pdfimages -list` and keeps each row's width and height in
    // listing order, so tests can compare both the count and the order of pictures.
    const ProgramRun listed = runProgram("pdfimages", {"-list", pdf});
    QList<QSize> sizes;
    // Matches the page and image numbers, the type column "image", then width and height; the
    // header, the dashed rule and rows of any other type fail the match and are skipped.
    const QRegularExpression row("^\\s*\\d+\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)\\s");
    for (const QString& line : listed.out.split(u'\n')) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            sizes.append({m.captured(1).toInt(), m.captured(2).toInt()});
    }
    return sizes;
}

// Each test gets a fresh temporary folder holding a program folder with two pictures, a third
// picture outside it, and a database built from the template with one song rewritten to use all
// three.
class PictureCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Both outside readers must be on the PATH; failing here stops the test before any file is
        // written.
        ASSERT_FALSE(QStandardPaths::findExecutable("pdfimages").isEmpty());
        ASSERT_FALSE(QStandardPaths::findExecutable("unrtf").isEmpty());
        // The program folder with its pictures; the database kept elsewhere.
        program = folder.filePath("program");
        QDir().mkpath(program + "/IMAGE/band");
        QImage photo(120, 80, QImage::Format_RGB32);
        photo.fill(QColor(20, 120, 220));
        ASSERT_TRUE(photo.save(program + "/IMAGE/band/photo.jpg", "JPEG"));
        QImage chart(64, 64, QImage::Format_RGB32);
        chart.fill(QColor(230, 40, 40));
        ASSERT_TRUE(chart.save(program + "/IMAGE/chart.jpg", "JPEG"));
        // Saved in the temporary folder, one level above the program folder, so "../secret.jpg"
        // points at it from IMAGE and must be refused.
        QImage secret(50, 50, QImage::Format_RGB32);
        secret.fill(Qt::black);
        ASSERT_TRUE(secret.save(folder.filePath("secret.jpg"), "JPEG"));

        QFile json(TEMPLATE_JSON);
        ASSERT_TRUE(json.open(QIODevice::ReadOnly));
        QJsonObject table = QJsonDocument::fromJson(json.readAll()).object();
        QJsonArray rows = table["rows"].toArray();
        // Column 8 of the first song gets three picture tags: a backslash path into a subfolder, a
        // plain name, and a path climbing out of IMAGE.
        QJsonArray song = rows[1].toArray();
        song[8] = "<Picture:band\\photo.jpg>\r\n[C]Verse one\r\n<Picture:chart.jpg>\r\n"
                  "<Picture:../secret.jpg>\r\nend";
        song[11] = "0"; // no rating stars: they are pictures too
        // `toArray()` hands back a copy, so each edited array is put back into `rows` and then
        // into `table`; otherwise the change would be lost.
        rows[1] = song;
        QJsonArray second = rows[2].toArray();
        second[11] = "0";
        rows[2] = second;
        table["rows"] = rows;
        QFile songs(folder.filePath("songs.json"));
        ASSERT_TRUE(songs.open(QIODevice::WriteOnly));
        songs.write(QJsonDocument(table).toJson());
        // Closing flushes the JSON before `db build` reads it.
        songs.close();
        // The database lives beside `program`, not inside it, so a run without `--program-folder`
        // looks for pictures in a folder that has no IMAGE.
        database = folder.filePath("songs.db2");
        const ProgramRun built = cli({"db", "build", songs.fileName(), database});
        ASSERT_EQ(built.code, 0) << built.err.toStdString();
    }
    // A command on the fixture's database with the fixture's program folder.
    ProgramRun command(const QString& verb, const QStringList& arguments) {
        // Puts the verb first, then the database and the program folder, then the caller's
        // arguments.
        return ::cli(QStringList{verb, database, "--program-folder", program} + arguments);
    }
    QTemporaryDir folder;
    QString program;
    QString database;
};

} // namespace

TEST_F(PictureCli, RenderedSongsCarryTheirPictures) {
    const QString pdf = folder.filePath("song.pdf");
    const ProgramRun rendered = command("render", {"--id", "1", "--out", pdf});
    ASSERT_EQ(rendered.code, 0) << rendered.err.toStdString();
    // The picture outside IMAGE is refused, saying why; the other two are shown.
    EXPECT_TRUE(rendered.err.contains("\"../secret.jpg\" is refused") &&
                rendered.err.contains(program + "/IMAGE"))
        << rendered.err.toStdString();
    // Only the photo (120×80) and the chart (64×64) appear, in the order of their tags.
    EXPECT_EQ(pdfPictures(pdf), (QList<QSize>{{120, 80}, {64, 64}}));

    const QString rtf = folder.filePath("song.rtf");
    ASSERT_EQ(command("render", {"--id", "1", "--out", rtf}).code, 0);
    QFile rtfFile(rtf);
    ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
    const UnrtfResult read = readWithUnrtf(rtfFile.readAll());
    ASSERT_EQ(read.images.size(), 2);
    EXPECT_EQ(read.images[0].size(), QSize(120, 80));
    // JPEG is lossy, so the colour at the centre is checked within 12 of the fill value instead of
    // exactly.
    EXPECT_NEAR(read.images[0].pixelColor(60, 40).blue(), 220, 12);
    EXPECT_NEAR(read.images[1].pixelColor(32, 32).red(), 230, 12);
    EXPECT_TRUE(read.text.contains("Verse one"));

    const QString html = folder.filePath("song.html");
    ASSERT_EQ(command("render", {"--id", "1", "--out", html}).code, 0);
    QFile htmlFile(html);
    ASSERT_TRUE(htmlFile.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(htmlFile.readAll());
    // The HTML carries each picture as a base64 PNG data URI; each one is decoded here to measure
    // it.
    const QRegularExpression embedded("<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"");
    QList<QSize> sizes;
    for (auto it = embedded.globalMatch(text); it.hasNext();)
        sizes.append(
            QImage::fromData(QByteArray::fromBase64(it.next().captured(1).toLatin1()), "PNG")
                .size());
    EXPECT_EQ(sizes, (QList<QSize>{{120, 80}, {64, 64}}));

    // Without --program-folder the database's own folder has no IMAGE: both are missing.
    const ProgramRun plain = cli({"render", database, "--id", "1", "--out", pdf});
    // Missing pictures do not fail the render: the exit code stays 0 and the error output names
    // the IMAGE folder that was searched.
    ASSERT_EQ(plain.code, 0);
    EXPECT_TRUE(pdfPictures(pdf).isEmpty());
    EXPECT_TRUE(plain.err.contains(folder.filePath("IMAGE/"))) << plain.err.toStdString();
    const ProgramRun wrong = cli({"render", database, "--id", "1", "--program-folder",
                                  folder.filePath("nowhere"), "--out", pdf});
    // A program folder that does not exist is an error, unlike pictures that are missing.
    EXPECT_NE(wrong.code, 0);
    EXPECT_TRUE(wrong.err.contains("Program folder not found"));
}

TEST_F(PictureCli, BookPdfAndRtfCarryThePictures) {
    const QString pdf = folder.filePath("book.pdf");
    // A book of songs 1 and 2 must hold the same two pictures as song 1 alone, in the same order.
    const ProgramRun book = command("book", {"--ids", "1,2", "--contents", "none", "--out", pdf});
    ASSERT_EQ(book.code, 0) << book.err.toStdString();
    EXPECT_EQ(pdfPictures(pdf), (QList<QSize>{{120, 80}, {64, 64}}));
    const QString rtf = folder.filePath("book.rtf");
    ASSERT_EQ(command("book", {"--ids", "1", "--contents", "none", "--out", rtf}).code, 0);
    QFile rtfFile(rtf);
    ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
    const UnrtfResult read = readWithUnrtf(rtfFile.readAll());
    ASSERT_EQ(read.images.size(), 2);
    EXPECT_EQ(read.images[1].size(), QSize(64, 64));
}
