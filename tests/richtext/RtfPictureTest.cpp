// Pictures in RTF: the sizes of each sizing mode, the bitmap fragment read back by Qt's own
// BMP reader, and the writer carrying a document's pictures at their shown size.
#include "platform/RtfPicture.h"

#include "platform/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using RtfPicture::Sizing;

// A picture with distinct corners, so that row order and colour order show.
QImage cornerPicture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, QColor(255, 0, 0));         // top left red
    image.setPixelColor(w - 1, h - 1, QColor(0, 0, 255)); // bottom right blue
    image.setPixelColor(w - 1, 0, QColor(0, 128, 0));     // top right green
    return image;
}

// The hexadecimal digits of the first "\pict" group.
QByteArray pictHex(const QByteArray& rtf) {
    const QRegularExpression hex(QStringLiteral("\\\\pict[^ ]* ([0-9A-Fa-f]+) \\}"));
    const auto match = hex.match(QString::fromLatin1(rtf));
    return match.hasMatch() ? QByteArray::fromHex(match.captured(1).toLatin1()) : QByteArray();
}

} // namespace

TEST(RtfPicture, SizesOfEachMode) {
    struct Case {
        const char* what;
        QSize pixels;
        RtfPicture::SizingInput input;
        std::optional<RtfPicture::Size> expected;
    };
    RtfPicture::SizingInput halved{Sizing::ScreenReduced, {}, 0, 2, 96};
    RtfPicture::SizingInput page{Sizing::PageWidth, {}, 17000, 1, 96};
    RtfPicture::SizingInput ownLow{Sizing::OwnResolution, {72, 72}, 0, 1, 96};
    RtfPicture::SizingInput ownHigh{Sizing::OwnResolution, {300, 150}, 0, 1, 96};
    const Case cases[] = {
        // 105 x 150 captured at 96 dpi, "2x": half of the screen size.
        {"reduced", {105, 150}, halved, RtfPicture::Size{1389, 1984, 787, 1125}},
        {"natural", {105, 150}, {Sizing::Natural, {}, 0, 1, 96}, std::nullopt},
        // 170 mm printable width for a 400 x 100 picture: 170 x 42.5 mm.
        {"page width", {400, 100}, page, RtfPicture::Size{17000, 4250, 9637, 2409}},
        // A resolution below the screen's counts as the screen's.
        {"own resolution, low", {96, 48}, ownLow, RtfPicture::Size{2540, 1270, 1440, 720}},
        {"own resolution, high", {300, 150}, ownHigh, RtfPicture::Size{2540, 2540, 1440, 1440}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto size = RtfPicture::sizeOf(c.pixels, c.input);
        EXPECT_EQ(size.has_value(), c.expected.has_value());
        if (size && c.expected) {
            EXPECT_EQ(size->picw, c.expected->picw);
            EXPECT_EQ(size->pich, c.expected->pich);
            EXPECT_EQ(size->picwgoal, c.expected->picwgoal);
            EXPECT_EQ(size->pichgoal, c.expected->pichgoal);
        }
    }
}

TEST(RtfPicture, BitmapFragmentHoldsTheBitmapAsWritten) {
    const QImage image = cornerPicture(105, 150);
    const QByteArray fragment = BitmapToRTF(image, {Sizing::ScreenReduced, {}, 0, 2, 96});
    EXPECT_TRUE(fragment.startsWith(
        "{\\rtf1 {\\pict\\dibitmap0\\picw1389\\pich1984\\picwgoal787\\pichgoal1125 "));
    EXPECT_TRUE(fragment.endsWith(" }}"));
    const QByteArray digits = fragment.mid(fragment.indexOf("1125 ") + 5).chopped(3);
    EXPECT_EQ(digits, digits.toUpper()); // upper-case digits, no separators
    EXPECT_FALSE(digits.contains(' '));

    // Qt's BMP reader takes the bitmap with a file header in front.
    const QByteArray dib = QByteArray::fromHex(digits);
    QByteArray file = "BM";
    char le[4];
    qToLittleEndian<quint32>(quint32(14 + dib.size()), le);
    file.append(le, 4);
    file.append(4, '\0');
    qToLittleEndian<quint32>(14 + 40, le); // pixels follow the 40-byte header: no colour table
    file.append(le, 4);
    file.append(dib);
    QImage read;
    ASSERT_TRUE(read.loadFromData(file, "BMP"));
    EXPECT_EQ(read.size(), image.size());
    EXPECT_EQ(read.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(read.pixelColor(104, 0), QColor(0, 128, 0));
    EXPECT_EQ(read.pixelColor(104, 149), QColor(0, 0, 255));
    EXPECT_EQ(read.pixelColor(50, 70), QColor(Qt::white));

    // Natural size writes no sizes.
    EXPECT_TRUE(BitmapToRTF(image, {}).startsWith("{\\rtf1 {\\pict\\dibitmap0 2800000069"));
}

TEST(RtfPicture, WriterCarriesPicturesAtTheirShownSize) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText("Chords:");
    const QImage image = cornerPicture(210, 300);
    document.addResource(QTextDocument::ImageResource, QUrl("chord"), image);
    QTextImageFormat format;
    format.setName("chord");
    format.setWidth(105); // shown at half its size
    format.setHeight(150);
    cursor.insertImage(format);
    cursor.insertText("end");

    const QByteArray rtf = toRtf(document);
    EXPECT_TRUE(
        rtf.contains("Chords:{\\pict\\pngblip\\picw210\\pich300\\picwgoal1575\\pichgoal2250 "))
        << rtf.left(400).toStdString();
    EXPECT_TRUE(rtf.contains(" }end"));
    QImage read;
    ASSERT_TRUE(read.loadFromData(pictHex(rtf), "PNG"));
    EXPECT_EQ(read.size(), image.size());
    EXPECT_EQ(read.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(read.pixelColor(209, 299), QColor(0, 0, 255));
}
