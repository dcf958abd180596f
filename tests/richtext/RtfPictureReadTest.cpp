// Pictures read from RTF: a document's pictures survive writing and reading (pixels, shown
// size, place in the text), unrtf finds the same pictures in the written RTF, and the reader
// shows only pictures it can decode, once, and skips damaged ones without losing the text.
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "support/Unrtf.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QImage picture(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixelColor(0, 0, Qt::black); // a corner shows the orientation
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}

void insertPicture(QTextCursor& cursor, const QString& name, const QImage& image, QSizeF shown) {
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(shown.width());
    format.setHeight(shown.height());
    cursor.insertImage(format);
}

// A picture found in a document: where it stands, its shown size and its pixels.
struct Found {
    int block;
    int position;
    QSizeF shown;
    QImage image;
};

QList<Found> pictures(const QTextDocument& document) {
    QList<Found> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            found.append({block.blockNumber(), it.fragment().position() - block.position(),
                          QSizeF(image.width(), image.height()),
                          document.resource(QTextDocument::ImageResource, QUrl(image.name()))
                              .value<QImage>()});
        }
    return found;
}

bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

QByteArray rtfWithPicture(const QByteArray& pict) {
    return "{\\rtf1\\ansi before" + pict + " after}";
}

} // namespace

TEST(RtfPictureRead, PicturesSurviveWritingAndReadingAndUnrtfFindsThem) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText("Chord ");
    const QImage chord = picture(30, 40, QColor(200, 30, 30));
    insertPicture(cursor, "chord", chord, {15, 20}); // shown at half size
    cursor.insertText(" and stars");
    cursor.insertBlock();
    const QImage stars = picture(50, 10, QColor(250, 200, 0));
    insertPicture(cursor, "stars", stars, {50, 10});
    insertPicture(cursor, "stars", stars, {50, 10}); // the same resource twice

    const QByteArray rtf = toRtf(document);
    QTextDocument back;
    ASSERT_TRUE(fromRtf(rtf, back).ok);
    EXPECT_EQ(back.toPlainText(), document.toPlainText());
    const QList<Found> found = pictures(back);
    ASSERT_EQ(found.size(), 3);
    const struct {
        int block, position;
        QSizeF shown;
        QImage image;
    } expected[] = {{0, 6, {15, 20}, chord}, {1, 0, {50, 10}, stars}, {1, 1, {50, 10}, stars}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].block, expected[i].block);
        EXPECT_EQ(found[i].position, expected[i].position);
        // Twips round the shown size to a fifteenth of a pixel at 96 dpi.
        EXPECT_NEAR(found[i].shown.width(), expected[i].shown.width(), 0.1);
        EXPECT_NEAR(found[i].shown.height(), expected[i].shown.height(), 0.1);
        EXPECT_TRUE(samePixels(found[i].image, expected[i].image));
    }

    const UnrtfResult independent = readWithUnrtf(rtf);
    EXPECT_TRUE(independent.text.contains("Chord")) << independent.text.toStdString();
    EXPECT_TRUE(independent.text.contains("and stars"));
    ASSERT_EQ(independent.images.size(), 3);
    EXPECT_TRUE(samePixels(independent.images[0], chord));
    EXPECT_TRUE(samePixels(independent.images[2], stars));
}

TEST(RtfPictureRead, OnlyDecodablePicturesShowOnceAndDamagedOnesAreLeftOut) {
    const QImage red = picture(4, 3, Qt::red);
    const QByteArray png = encoded(red, "PNG").toHex();
    const QByteArray jpeg = encoded(picture(8, 8, Qt::white), "JPG").toHex();
    struct Case {
        const char* what;
        QByteArray pict;
        int pictures;
    };
    const Case cases[] = {
        {"png with goals", "{\\pict\\pngblip\\picw4\\pich3\\picwgoal120\\pichgoal90 " + png + "}",
         1},
        {"jpeg", "{\\pict\\jpegblip " + jpeg + "}", 1},
        {"binary data",
         "{\\pict\\pngblip\\bin" + QByteArray::number(QByteArray::fromHex(png).size()) + " " +
             QByteArray::fromHex(png) + "}",
         1},
        // Word writes the picture twice: the shape picture and a metafile stand-in.
        {"shape picture with stand-in",
         "{\\*\\shppict{\\pict\\pngblip " + png + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}", 1},
        {"metafile only", "{\\pict\\wmetafile8\\picw10\\pich10 0102030405}", 0},
        {"damaged png", "{\\pict\\pngblip 89504E470D0A1A0A0000}", 0},
        {"picture in a skipped header", "{\\header{\\pict\\pngblip " + png + "}}", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument document;
        const RtfReadResult result = fromRtf(rtfWithPicture(c.pict), document);
        ASSERT_TRUE(result.ok);
        // A picture that cannot be decoded is no damage of the RTF.
        EXPECT_FALSE(result.repaired) << result.message.toStdString();
        const QList<Found> found = pictures(document);
        EXPECT_EQ(found.size(), c.pictures);
        QString text = document.toPlainText();
        text.remove(QChar::ObjectReplacementCharacter);
        EXPECT_EQ(text, "before after");
        if (c.pictures == 1 && QByteArray(c.what) == "png with goals") {
            EXPECT_TRUE(samePixels(found[0].image, red));
            EXPECT_NEAR(found[0].shown.width(), 8, 0.01); // 120 twips at 96 dpi
            EXPECT_NEAR(found[0].shown.height(), 6, 0.01);
        }
    }
}
