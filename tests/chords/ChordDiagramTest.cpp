// Chord diagrams: marks where the pictures' geometry puts them, fresh for every background.
#include "chords/ChordDiagram.h"

#include "chords/ChordBank.h"
#include "chords/ChordInstrument.h"
#include "chords/ChordPictures.h"

#include <gtest/gtest.h>

namespace {

bool dark(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y)).lightness() < 100;
}

// Whether any pixel of the box differs clearly from `background`.
bool marked(const QImage& image, QRect box, QColor background) {
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (std::abs(QColor(image.pixel(x, y)).lightness() - background.lightness()) > 60)
                return true;
    return false;
}

bool reddish(const QImage& image, QRect box) {
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}

} // namespace

TEST(ChordDiagrams, BigGuitarDiagramPutsDotsCirclesAndCrossesOnTheGrid) {
    const auto& guitar = ChordInstrument::byIndex(0);
    DiagramContent d;
    d.name = "C";
    d.value = "632010"; // string 1 not played, frets 3 2 0 1 0
    const QImage image = ChordDiagram::paint(guitar, d, DiagramSize::Big);
    ASSERT_EQ(image.size(), QSize(200, 300));
    // Dot of string 2 in row 3 (between y 132 and 168), of string 3 in row 2, string 5 row 1.
    EXPECT_TRUE(dark(image, 72, 150));
    EXPECT_TRUE(dark(image, 90, 113));
    EXPECT_TRUE(dark(image, 126, 74));
    // No dot where no finger is: string 4, row 1 (off the string line).
    EXPECT_FALSE(dark(image, 110, 74));
    // Open strings: a ring above the nut, hollow in the middle.
    EXPECT_FALSE(dark(image, 108, 43));
    EXPECT_TRUE(marked(image, QRect(99, 34, 4, 18), Qt::white));
    // Not played: the cross above string 1.
    EXPECT_TRUE(marked(image, QRect(46, 35, 16, 16), Qt::white));
    // The name above the grid and the base fret label left of row 1.
    EXPECT_TRUE(marked(image, QRect(60, 8, 80, 22), Qt::white));
    EXPECT_TRUE(marked(image, QRect(2, 64, 38, 20), Qt::white));
}

TEST(ChordDiagrams, FourStringDiagramsLeaveTheFirstTwoStringsOut) {
    DiagramContent d;
    d.name = "A";
    d.value = "662100";
    for (DiagramSize size : {DiagramSize::Big, DiagramSize::Small}) {
        const QImage image = ChordDiagram::paint(ChordInstrument::byIndex(1), d, size);
        const auto xs = ChordDiagram::stringX(size);
        const auto ys = ChordDiagram::lineY(size);
        const int middleOfRow3 = (ys[2] + ys[3]) / 2;
        EXPECT_FALSE(dark(image, xs[0], middleOfRow3)) << "no string line at position 1";
        EXPECT_TRUE(dark(image, xs[2], middleOfRow3)) << "string line at position 3";
        EXPECT_TRUE(dark(image, xs[2], (ys[1] + ys[2]) / 2)) << "G string dot in row 2";
    }
}

TEST(ChordDiagrams, EachBackgroundIsPaintedFreshAndMarksStayVisible) {
    const auto& guitar = ChordInstrument::byIndex(0);
    DiagramContent d;
    d.name = "F";
    d.value = "133211";
    const QImage black = ChordDiagram::paint(guitar, d, DiagramSize::Small, Qt::black);
    EXPECT_EQ(QColor(black.pixel(2, 100)), QColor(Qt::black));
    const auto xs = ChordDiagram::stringX(DiagramSize::Small);
    const auto ys = ChordDiagram::lineY(DiagramSize::Small);
    EXPECT_GT(QColor(black.pixel(xs[0], (ys[0] + ys[1]) / 2)).lightness(), 200)
        << "a white dot on black";
    const QImage white = ChordDiagram::paint(guitar, d, DiagramSize::Small, Qt::white);
    EXPECT_EQ(QColor(white.pixel(2, 100)), QColor(Qt::white));
    EXPECT_TRUE(dark(white, xs[0], (ys[0] + ys[1]) / 2));
    const QImage yellow = ChordDiagram::paint(guitar, d, DiagramSize::Small, Qt::yellow);
    EXPECT_EQ(QColor(yellow.pixel(2, 100)), QColor(Qt::yellow));
}

TEST(ChordDiagrams, PicturesByNameMarkMissingChordsInRed) {
    ChordBank bank;
    ASSERT_TRUE(bank.loadBuiltin(ChordInstrument::byIndex(0)));
    const ChordPictures pictures(bank);
    const auto found = pictures.picture("ami", DiagramSize::Big, Qt::white);
    EXPECT_TRUE(found.found);
    EXPECT_FALSE(found.hidden);
    EXPECT_FALSE(reddish(found.image, QRect(40, 5, 120, 28)));
    const auto missing = pictures.picture("Xyz", DiagramSize::Small, Qt::white);
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(reddish(missing.image, QRect(0, 0, 79, 20)));
    EXPECT_EQ(missing.image.size(), QSize(79, 105));
}
