// The picture window's edits checked pixel by pixel against pictures computed here: the
// reduction to 600 × 600, quarter and half turns, grey, crop and stretch; the size fields'
// aspect-ratio rule; the checked writes.
#include "editor/PictureEdits.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace PictureEdits;

namespace {

// A picture of random colours, so that every pixel is told apart from its neighbours.
QImage noise(int width, int height, quint32 seed = 7) {
    // The fixed seed gives the same picture on every run; the top byte is forced to 0xff so each
    // pixel is opaque and the 24 colour bits vary.
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    return image;
}

// Four quadrants of one colour each.
QImage quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(250, 250, 0)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colours[(y * 2 / height) * 2 + x * 2 / width]);
    return image;
}

} // namespace

// The longer side becomes 600 and the other scales by it with truncation; sizes already within 600
// × 600 stay. For example, 400 × 1000 gives 400 × 600 / 1000 = 240 wide.
TEST(PictureEdits, OpenedPicturesAreReducedToFit) {
    const struct {
        QSize in, out;
    } cases[] = {
        {{1200, 800}, {600, 400}}, {{400, 1000}, {240, 600}}, {{500, 500}, {500, 500}},
        {{700, 700}, {600, 600}},  {{601, 1}, {600, 1}},      {{599, 20}, {599, 20}},
        {{1000, 333}, {600, 199}}, // whole-number arithmetic: 333 × 600 / 1000 = 199
    };
    for (const auto& c : cases)
        EXPECT_EQ(fittedSize(c.in), c.out) << c.in.width() << "x" << c.in.height();

    QTemporaryDir dir;
    // PNG is lossless, so after 1200 × 800 is reduced to 600 × 400 the quadrant colours can be
    // compared exactly: (100, 100) lies in red, and (500, 300) lies in the bottom-right quadrant.
    ASSERT_TRUE(quadrants(1200, 800).save(dir.filePath("q.png"), "PNG"));
    const QImage loaded = loadFitted(dir.filePath("q.png"));
    ASSERT_EQ(loaded.size(), QSize(600, 400));
    EXPECT_EQ(loaded.pixel(100, 100), qRgb(255, 0, 0));
    EXPECT_EQ(loaded.pixel(500, 300), qRgb(250, 250, 0));
    QFile bad(dir.filePath("bad.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A file whose contents are not a valid picture, and a file that does not exist, both load as
    // a null image.
    bad.write("\xff\xd8\xff garbage");
    bad.close();
    EXPECT_TRUE(loadFitted(dir.filePath("bad.jpg")).isNull());
    EXPECT_TRUE(loadFitted(dir.filePath("none.jpg")).isNull());
}

TEST(PictureEdits, TurnsMoveEveryPixelExactly) {
    // A 5 × 3 picture is not square, so the swapped width and height of the quarter turns are
    // checked too.
    const QImage in = noise(5, 3);
    const int w = in.width(), h = in.height();
    // Where the pixel (x, y) of the result comes from, for a turn clockwise on screen.
    const struct {
        int degrees;
        QSize size;
        std::function<QPoint(int, int)> source;
    } cases[] = {
        {90, {h, w}, [&](int x, int y) { return QPoint(y, h - 1 - x); }},
        {180, {w, h}, [&](int x, int y) { return QPoint(w - 1 - x, h - 1 - y); }},
        {270, {h, w}, [&](int x, int y) { return QPoint(w - 1 - y, x); }},
    };
    for (const auto& c : cases) {
        const QImage out = rotated(in, c.degrees);
        ASSERT_EQ(out.size(), c.size) << c.degrees;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                ASSERT_EQ(out.pixel(x, y), in.pixel(c.source(x, y))) << c.degrees;
    }
    // Four quarter turns give the picture back.
    QImage back = in;
    for (int i = 0; i < 4; ++i)
        back = rotated(back, 90);
    // Comparing whole images checks that four turns lose or shift no pixel.
    EXPECT_EQ(back, in);
}

// The cases fit weights 0.3, 0.6 and 0.1: (10, 20, 30) gives 3 + 12 + 3 = 18, and (200, 100, 50)
// gives 60 + 60 + 5 = 125.
TEST(PictureEdits, GreyRoundsHalvesToEven) {
    const struct {
        QRgb colour;
        int grey;
    } cases[] = {
        {qRgb(255, 255, 255), 255}, {qRgb(0, 0, 0), 0},        {qRgb(1, 0, 0), 0}, // 0.3
        {qRgb(0, 1, 0), 1},                                                        // 0.6
        {qRgb(0, 0, 5), 0},  // 0.5 to the even 0
        {qRgb(0, 0, 15), 2}, // 1.5 to the even 2
        {qRgb(0, 0, 25), 2}, // 2.5 to the even 2
        {qRgb(5, 0, 0), 2},  // 1.5
        {qRgb(10, 20, 30), 18},     {qRgb(200, 100, 50), 125},
    };
    // One pixel per case, so greyed is checked against the same values as greyOf.
    QImage in(int(std::size(cases)), 1, QImage::Format_RGB32);
    for (int i = 0; i < in.width(); ++i) {
        EXPECT_EQ(greyOf(cases[i].colour), cases[i].grey) << i;
        in.setPixel(i, 0, cases[i].colour);
    }
    const QImage out = greyed(in);
    for (int i = 0; i < in.width(); ++i)
        EXPECT_EQ(out.pixel(i, 0), qRgb(cases[i].grey, cases[i].grey, cases[i].grey)) << i;
}

TEST(PictureEdits, CropTakesTheNormalisedSelectionInsideThePicture) {
    const QImage in = noise(40, 30);
    const struct {
        QPoint a, b;
        QRect expected; // empty: nothing to crop
    } cases[] = {
        {{5, 4}, {15, 10}, QRect(5, 4, 10, 6)},
        {{15, 10}, {5, 4}, QRect(5, 4, 10, 6)},        // dragged up and left
        {{30, 20}, {600, 600}, QRect(30, 20, 10, 10)}, // beyond the picture: clipped
        {{-5, -5}, {3, 3}, QRect(0, 0, 3, 3)},
        {{5, 4}, {5, 20}, QRect()},    // no width
        {{50, 40}, {90, 90}, QRect()}, // wholly outside the picture
    };
    for (const auto& c : cases) {
        // Corners are ordered, clipped to the picture and treated as exclusive at the far edge. In
        // the 40 × 30 picture, (30, 20)–(600, 600) clips to x 30..40 and y 20..30, giving 10 × 10.
        const QRect rect = selection(c.a, c.b, in.size());
        EXPECT_EQ(rect, c.expected);
        if (rect.isEmpty())
            continue;
        const QImage out = cropped(in, rect);
        ASSERT_EQ(out.size(), rect.size());
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                ASSERT_EQ(out.pixel(x, y), in.pixel(rect.left() + x, rect.top() + y));
    }
}

TEST(PictureEdits, StretchKeepsEachQuadrantInPlace) {
    const QImage in = quadrants(200, 100);
    for (const QSize size : {QSize(100, 50), QSize(300, 60), QSize(40, 120)}) {
        const QImage out = resized(in, size);
        ASSERT_EQ(out.size(), size);
        // Away from the seams every pixel has its quadrant's colour.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // Pixels within 3 of either centre line are skipped, since neighbouring quadrants
                // may blend there.
                if (qAbs(2 * x + 1 - size.width()) < 6 || qAbs(2 * y + 1 - size.height()) < 6)
                    continue;
                // The source pixel is the one under the output pixel's centre. Into 100 × 50, x 10
                // maps to 21 × 200 / 200 = 21 in the 200-wide input.
                const QPoint source((2 * x + 1) * in.width() / (2 * size.width()),
                                    (2 * y + 1) * in.height() / (2 * size.height()));
                ASSERT_EQ(out.pixel(x, y), in.pixel(source)) << x << "," << y;
            }
    }
    // A zero side gives a null image rather than an empty picture.
    EXPECT_TRUE(resized(in, QSize(0, 10)).isNull());
}

// afterLeaving keeps the field just left, caps it at the picture's side and recomputes the other
// in proportion, in whole numbers. In 600 × 300, leaving width 500 gives 500 × 300 / 600 = 250;
// leaving width 100 of 600 × 301 gives 30100 / 600 = 50.
TEST(PictureEdits, SizeFieldsKeepTheProportion) {
    using F = Field;
    const struct {
        F left;
        Fields in;
        QSize picture;
        Fields out;
    } cases[] = {
        // No picture: empty fields take 600, values stay (nothing to divide by).
        {F::Width, {std::nullopt, 300}, {}, {600, 600}},
        {F::Width, {250, 100}, {}, {250, 100}},
        {F::Height, {250, 100}, {}, {250, 100}},
        // An empty field takes the picture's size.
        {F::Height, {120, std::nullopt}, {600, 300}, {600, 300}},
        // Wide picture 600 × 300.
        {F::Width, {500, 1}, {600, 300}, {500, 250}},
        {F::Width, {700, 1}, {600, 300}, {600, 300}},
        {F::Height, {1, 200}, {600, 300}, {400, 200}},
        {F::Height, {1, 500}, {600, 300}, {600, 300}}, // above 300 × 600 / 600
        // High picture 300 × 600.
        {F::Width, {400, 1}, {300, 600}, {300, 600}},
        {F::Width, {150, 1}, {300, 600}, {150, 300}},
        {F::Height, {1, 700}, {300, 600}, {300, 600}},
        // Square.
        {F::Width, {200, 1}, {500, 500}, {200, 200}},
        // Whole-number division.
        {F::Width, {100, 1}, {600, 301}, {100, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(afterLeaving(c.left, c.in, c.picture), c.out)
            << int(c.left) << " " << c.picture.width() << "x" << c.picture.height();
}

TEST(PictureEdits, WritesAreCheckedAndLeaveNothingHalfDone) {
    QTemporaryDir dir;
    const QImage picture = quadrants(64, 32);
    QString error;
    ASSERT_TRUE(saveJpeg(picture, dir.filePath("a.jpg"), &error)) << error.toStdString();
    // JPEG is lossy, so only the size of the written picture is compared.
    const QImage back(dir.filePath("a.jpg"), "JPEG");
    EXPECT_EQ(back.size(), picture.size());
    // A folder in the way, a folder that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.jpg"));
    EXPECT_FALSE(saveJpeg(picture, dir.filePath("taken.jpg"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(saveJpeg(picture, dir.filePath("none/a.jpg"), &error));

    ASSERT_TRUE(copyFile(dir.filePath("a.jpg"), dir.filePath("b.jpg"), &error));
    QFile a(dir.filePath("a.jpg")), b(dir.filePath("b.jpg"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    error.clear();
    EXPECT_FALSE(copyFile(dir.filePath("missing.jpg"), dir.filePath("c.jpg"), &error));
    EXPECT_FALSE(error.isEmpty());
    // A failed copy leaves no file at the destination.
    EXPECT_FALSE(QFile::exists(dir.filePath("c.jpg")));
    EXPECT_FALSE(copyFile(dir.filePath("a.jpg"), dir.filePath("taken.jpg"), &error));
    // Copying onto a folder fails and the folder is still there.
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.jpg")).isDir());
}
