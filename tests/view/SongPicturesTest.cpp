// Pictures of "<Picture:" tags: the one path resolver that keeps them inside IMAGE, the JFIF
// density reader, decoding of very large pictures, and the tag grammar as the renderer reads it.
#include "RenderFixture.h"
#include "database/PicturePaths.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "view/JpegDensity.h"
#include "view/RenderSources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTextImageFormat>
#include <QUrl>

namespace {

// A JPEG of `size` pixels in one colour, as its bytes.
QByteArray jpegBytes(QSize size, QColor colour = Qt::darkGreen) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// The same JPEG with its JFIF density fields set to raw numbers and a unit byte.
QByteArray withDensity(QByteArray jpeg, int unit, int x, int y) {
    const qsizetype j = jpeg.indexOf(QByteArray("JFIF\0", 5));
    jpeg[j + 7] = char(unit);
    jpeg[j + 8] = char(x >> 8);
    jpeg[j + 9] = char(x & 0xff);
    jpeg[j + 10] = char(y >> 8);
    jpeg[j + 11] = char(y & 0xff);
    return jpeg;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class PicturePathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        program = dir.filePath("program");
        writeFile(program + "/IMAGE/band/photo.jpg", jpegBytes({30, 10}));
        writeFile(dir.filePath("secret.jpg"), jpegBytes({30, 10}));
    }
    QTemporaryDir dir;
    QString program;
};

} // namespace

TEST(PicturePaths, TagPathsAreCheckedBeforeAnythingIsRead) {
    const struct {
        const char* tag;
        const char* checked; // nullptr: refused
    } cases[] = {
        {"guitar.jpg", "guitar.jpg"},
        {"band\\photo.jpg", "band/photo.jpg"},
        {" band/photo.jpg ", "band/photo.jpg"},
        {"a/./b.jpg", "a/./b.jpg"},
        {"", nullptr},
        {"   ", nullptr},
        {"/etc/passwd", nullptr},
        {"\\\\server\\share\\x.jpg", nullptr},
        {"C:\\photos\\x.jpg", nullptr},
        {"c:x.jpg", nullptr},
        {"..", nullptr},
        {"../secret.jpg", nullptr},
        {"band\\..\\..\\secret.jpg", nullptr},
        {"band//photo.jpg", nullptr},
        {"band/", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> checked = PicturePaths::checkedPath(QString::fromUtf8(c.tag));
        if (c.checked)
            EXPECT_EQ(checked, QString::fromUtf8(c.checked)) << c.tag;
        else
            EXPECT_FALSE(checked) << c.tag;
    }
}

TEST_F(PicturePathsTest, OnlyRegularFilesInsideTheFolderAreFound) {
    const QString image = program + "/IMAGE";
    EXPECT_EQ(PicturePaths::existingFile(program, "band\\photo.jpg"), image + "/band/photo.jpg");
    // Exact case, as the file system compares names.
    EXPECT_EQ(PicturePaths::existingFile(program, "Band/photo.jpg"), "");
    // A folder is no picture.
    EXPECT_EQ(PicturePaths::existingFile(program, "band"), "");
    // Links that lead out of the folder are refused; one that stays inside is followed.
    ASSERT_TRUE(QFile::link(dir.filePath("secret.jpg"), image + "/out.jpg"));
    ASSERT_TRUE(QFile::link(dir.path(), image + "/outside"));
    ASSERT_TRUE(QFile::link(image + "/band/photo.jpg", image + "/in.jpg"));
    EXPECT_EQ(PicturePaths::existingFile(program, "out.jpg"), "");
    EXPECT_EQ(PicturePaths::existingFile(program, "outside/secret.jpg"), "");
    EXPECT_EQ(PicturePaths::existingFile(program, "in.jpg"), image + "/in.jpg");
    // A refused path is still shown by its full path in messages.
    EXPECT_EQ(PicturePaths::shownPath(program, "..\\secret.jpg"), image + "/../secret.jpg");
}

TEST_F(PicturePathsTest, NewTagsAreWrittenTheWayTheyAreRead) {
    using S = PicturePaths::TagPath;
    const struct {
        QString file;
        S::Status status;
        QString path;
    } cases[] = {
        {program + "/IMAGE/band/photo.jpg", S::Ok, "band\\photo.jpg"},
        {program + "/IMAGE/new.jpg", S::Ok, "new.jpg"}, // not written yet
        {program + "/IMAGE/../IMAGE/new.jpg", S::Ok, "new.jpg"},
        {dir.filePath("secret.jpg"), S::Outside, ""},
        {program + "/IMAGEX/x.jpg", S::Outside, ""},
        {program + "/IMAGE", S::Outside, ""},
        {program + "/IMAGE/a>b.jpg", S::Unwritable, ""},
        {program + "/IMAGE/a\\b.jpg", S::Unwritable, ""},
        {program + "/IMAGE/ a.jpg", S::Unwritable, ""},
    };
    for (const auto& c : cases) {
        const S tag = PicturePaths::tagPathOf(program, c.file);
        EXPECT_EQ(tag.status, c.status) << c.file.toStdString();
        EXPECT_EQ(tag.path, c.path) << c.file.toStdString();
        if (tag.status == S::Ok && QFileInfo(c.file).isFile())
            EXPECT_EQ(PicturePaths::existingFile(program, tag.path), QDir::cleanPath(c.file));
    }
    // The same folder reached through a link to the program folder.
    ASSERT_TRUE(QFile::link(program, dir.filePath("linked")));
    EXPECT_EQ(PicturePaths::tagPathOf(program, dir.filePath("linked/IMAGE/band/photo.jpg")).path,
              "band\\photo.jpg");
    EXPECT_EQ(PicturePaths::tag("band/photo.jpg"), "<Picture:band/photo.jpg>");
}

TEST(JpegDensity, RawNumbersOfTheJfifHeaderWithinTheFirstThousandBytes) {
    const QByteArray jpeg = jpegBytes({8, 8});
    EXPECT_EQ(jfifDensity(withDensity(jpeg, 1, 300, 150)), (JpegDensity{300, 150}));
    // The unit byte is not looked at: dots per centimetre give their raw numbers too.
    EXPECT_EQ(jfifDensity(withDensity(jpeg, 2, 118, 118)), (JpegDensity{118, 118}));
    EXPECT_EQ(jfifDensity(withDensity(jpeg, 0, 1, 1)), (JpegDensity{1, 1}));

    // A header near the end of what is read: the numbers must lie inside the bytes given.
    const QByteArray header = QByteArray("JFIF\0\x01\x02\x01\x01\x2c\x00\xc8", 12);
    const struct {
        qsizetype at;        // where "JFIF" starts
        qsizetype available; // bytes given
        JpegDensity expected;
    } cases[] = {
        {988, 1000, {300, 200}}, // the last density byte is byte 999
        {989, 1001, {}},         // ... would be byte 1000: not read
        {995, 1000, {}},         // cut inside the header
        {0, 11, {}},             // a file ending inside the header
        {0, 12, {300, 200}},
        {1000, 1100, {}}, // beyond the first 1000 bytes
    };
    for (const auto& c : cases) {
        QByteArray bytes(c.at, 'x');
        bytes += header;
        bytes = bytes.left(c.available);
        bytes += QByteArray(qMax<qsizetype>(0, c.available - bytes.size()), 'y');
        EXPECT_EQ(jfifDensity(bytes), c.expected) << c.at << " " << c.available;
    }
    EXPECT_EQ(jfifDensity(QByteArray("JFIF", 4)), JpegDensity{});
    EXPECT_EQ(jfifDensity(QByteArray(2000, '\0')), JpegDensity{});
    EXPECT_EQ(GetDPIFromJPG("/no/such/file.jpg"), JpegDensity{});

    // A whole file as Qt writes it.
    QTemporaryDir dir;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setDotsPerMeterX(qRound(300 / 0.0254));
    image.setDotsPerMeterY(qRound(300 / 0.0254));
    ASSERT_TRUE(image.save(dir.filePath("a.jpg"), "JPEG"));
    EXPECT_EQ(GetDPIFromJPG(dir.filePath("a.jpg")), (JpegDensity{300, 300}));
}

TEST_F(PicturePathsTest, LargePicturesAreDecodedScaledAndDamagedOnesCountAsMissing) {
    // 8000 × 6000 pixels at 32 bits exceed Qt's allocation limit for a plain read.
    {
        QImage big(8000, 6000, QImage::Format_RGB888);
        big.fill(QColor(200, 30, 30));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(big.save(&buffer, "JPEG", 30));
        writeFile(program + "/IMAGE/big.jpg", withDensity(bytes, 1, 600, 600));
    }
    const ImageFolderPictures pictures(program);
    const auto big = pictures.picture("big.jpg");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->pixels, QSize(8000, 6000));
    EXPECT_LE(qint64(big->image.width()) * big->image.height(),
              ImageFolderPictures::MaxDecodedPixels);
    EXPECT_NEAR(double(big->image.width()) / big->image.height(), 8000.0 / 6000, 0.01);
    EXPECT_EQ(big->density, QSizeF(600, 600));
    const QColor middle = big->image.pixelColor(big->image.width() / 2, big->image.height() / 2);
    EXPECT_NEAR(middle.red(), 200, 12);
    EXPECT_NEAR(middle.green(), 30, 12);

    // A cut-off file, a file that is no picture, an empty file.
    const QByteArray small = jpegBytes({40, 40});
    writeFile(program + "/IMAGE/cut.jpg", small.left(small.size() / 8));
    writeFile(program + "/IMAGE/text.jpg", "not a picture");
    writeFile(program + "/IMAGE/empty.jpg", "");
    for (const char* name : {"cut.jpg", "text.jpg", "empty.jpg", "../secret.jpg"})
        EXPECT_FALSE(pictures.picture(name)) << name;
    const auto photo = pictures.picture("band\\photo.jpg");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->pixels, QSize(30, 10));
    EXPECT_EQ(photo->image.size(), QSize(30, 10));
}

namespace {

class PictureTagsTest : public RenderFixture {
protected:
    PictureTagsTest() {
        program = dir.filePath("program");
        writeFile(program + "/IMAGE/a.jpg", jpegBytes({30, 10}));
        writeFile(program + "/IMAGE/band/b.jpg", jpegBytes({20, 20}));
        input.songPictures = &pictures;
        input.programFolder = program;
        setValue("ZpusobVlozeniObr", "1"); // natural size: two pictures fit on one line
    }
    // The rendered lines with each picture shown as "#".
    QStringList shown() const {
        QStringList lines = blocks();
        for (QString& line : lines)
            line.replace(QChar::ObjectReplacementCharacter, u'#');
        return lines;
    }
    QTemporaryDir dir;
    QString program;
    ImageFolderPictures pictures{dir.filePath("program")};
};

} // namespace

TEST_F(PictureTagsTest, TagGrammar) {
    const QString missing = " " + NM(100001188);
    const struct {
        QString line;
        QString shown;
        QString status; // the missing picture's path, empty for none
    } cases[] = {
        {"<Picture:a.jpg>", "#", ""},
        {"<Picture:band\\b.jpg>", "#", ""},
        {"x <Picture:a.jpg> y", "x # y", ""},
        {"<Picture:a.jpg><Picture:band\\b.jpg>", "##", ""},
        // An empty name names the folder itself, which is no picture.
        {"<Picture:>", "", program + "/IMAGE/"},
        // The opening is matched with exact case; only ">" is cleaned away then.
        {"<picture:a.jpg>", "<picture:a.jpg", ""},
        {"<PICTURE:>", "<PICTURE:", ""},
        {"<Picture:gone.jpg>", "", program + "/IMAGE/gone.jpg"},
        {"<Picture:../a.jpg>", "", program + "/IMAGE/../a.jpg"},
        {"<Picture:C:\\a.jpg>", "", program + "/IMAGE/C:/a.jpg"},
    };
    for (const auto& c : cases) {
        render({"", c.line, "la"});
        EXPECT_EQ(shown().value(1), c.shown) << c.line.toStdString();
        EXPECT_EQ(result.statusText(), c.status.isEmpty() ? QString() : c.status + missing)
            << c.line.toStdString();
    }
    // An unclosed tag runs to the first ">" after it, as every tag does.
    // Labels come first, so here no ">" is left: the tag stays as it was written.
    render({"", "<Picture:a.jpg", "<Label:1>la"});
    EXPECT_EQ(shown(), QStringList({"", "<Picture:a.jpg", "1.la", ""}));
    // Without a source (the command-line tool always has one) a tag is a missing picture.
    input.songPictures = nullptr;
    render({"", "<Picture:a.jpg>"});
    EXPECT_EQ(shown().value(1), "");
}

TEST_F(PictureTagsTest, PicturesSurviveRtfAtTheirShownSize) {
    setValue("ZpusobVlozeniObr", "0"); // the printable page width
    render({"", "<Picture:a.jpg>", "la", "<Picture:band\\b.jpg>"});
    ASSERT_TRUE(result.notices.isEmpty()) << result.statusText().toStdString();
    QTextDocument back;
    ASSERT_TRUE(fromRtf(toRtf(*result.document), back).ok);
    QList<QSizeF> shownBefore, shownAfter;
    QList<QSize> pixels;
    const QTextDocument* rendered = result.document.get();
    for (const QTextDocument* document : {rendered, static_cast<const QTextDocument*>(&back)}) {
        for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QTextImageFormat image = format.toImageFormat();
                (document == &back ? shownAfter : shownBefore)
                    .append({image.width(), image.height()});
                if (document == &back)
                    pixels.append(
                        document->resource(QTextDocument::ImageResource, QUrl(image.name()))
                            .value<QImage>()
                            .size());
            }
    }
    ASSERT_EQ(shownBefore.size(), 2);
    ASSERT_EQ(shownAfter.size(), 2);
    EXPECT_EQ(pixels, (QList<QSize>{{30, 10}, {20, 20}}));
    for (int i = 0; i < 2; ++i) {
        // Twips cut toward zero cost at most a fifteenth of a pixel.
        EXPECT_NEAR(shownAfter[i].width(), shownBefore[i].width(), 0.1);
        EXPECT_NEAR(shownAfter[i].height(), shownBefore[i].height(), 0.1);
    }
    // Fitted to the page, both are as wide as the printable width.
    EXPECT_NEAR(shownBefore[0].width(), shownBefore[1].width(), 0.1);
    EXPECT_NEAR(shownBefore[0].height() * 3, shownBefore[0].width(), 0.5);
}

TEST_F(PictureTagsTest, APageNoWiderThanItsMarginsShowsTheNaturalSize) {
    setValue("ZpusobVlozeniObr", "0");
    setValue("OkrajLeva", "15000");
    setValue("OkrajPrava", "15000"); // 300 mm of margins on A4
    render({"", "<Picture:a.jpg>"});
    const QTextImageFormat image =
        QTextCursor(block(1)).block().begin().fragment().charFormat().toImageFormat();
    EXPECT_EQ(QSizeF(image.width(), image.height()), QSizeF(30, 10));
}
