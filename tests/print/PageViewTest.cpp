// The page view of the shown song: one column or two, tight or enlarged to the view, a chord
// line never parted from its lyrics, and the zoom modes; sizes checked against the document's
// own layout (idealWidth, block rectangles) and the painted page's pixels.
#include "PrintFixture.h"
#include "print/PageZoom.h"
#include "print/PrintUnits.h"
#include "print/SongPageView.h"
#include "view/SongRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>

namespace {

// Whole millimetres of a length in layout pixels, in hundredths of a millimetre.
int hmm(qreal pixels) {
    return PrintUnits::PixelToMM(qRound(pixels), PrintUnits::layoutDpi());
}

QImage paint(const Page& page) {
    QImage image(page.picture.boundingRect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, page.picture);
    return image;
}

// Whether a dark pixel lies inside the rectangle (hundredths of a millimetre on the page).
bool inkIn(const QImage& image, const QRect& onPage) {
    const auto px = [](int length) {
        return int(PrintUnits::hmmToPixels(length, PrintUnits::layoutDpi()));
    };
    const QRect r = QRect(px(onPage.x()), px(onPage.y()), px(onPage.width()), px(onPage.height()))
                        .intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

class PageViewTest : public ::testing::Test {
protected:
    PageViewTest() {
        input.look = *RenderLooks::builtin("ZP1");
        input.settings.showHeading = true;
        // 1000 × 800 pixels at 96 dots per inch: 212 mm high, less 6 mm.
        request.viewSize = QSize(1000, 800);
        request.viewDpi = 96;
        request.margin = 1000;
    }
    void renderSong(const QStringList& lines) {
        input.record = songRecord(1, "Song", lines);
        result = ::renderSong(input);
        request.chordLines = result.chordLines;
    }
    const QTextDocument& document() const { return *result.document; }
    qreal blockBottom(int block) const {
        return document()
            .documentLayout()
            ->blockBoundingRect(document().findBlockByNumber(block))
            .bottom();
    }
    qreal highestLine() const {
        qreal highest = 0;
        for (QTextBlock b = document().begin(); b.isValid(); b = b.next())
            highest = qMax(highest, document().documentLayout()->blockBoundingRect(b).height());
        return highest;
    }

    EnglishTexts texts;
    RenderInput input;
    RenderResult result;
    PageViewRequest request;
    static constexpr int ViewHeight = 20600;
};

TEST_F(PageViewTest, OneColumnFillsTheViewUnlessTheUnusedAreaIsRemoved) {
    renderSong(verse(3));
    const PageViewLayout enlarged = layoutPageView(document(), request);
    EXPECT_EQ(enlarged.columns, 1);
    EXPECT_EQ(enlarged.page.size, QSize(21000, ViewHeight));
    EXPECT_EQ(enlarged.splitBlock, -1);

    request.removeUnusedArea = true;
    const PageViewLayout tight = layoutPageView(document(), request);
    const int width = hmm(document().idealWidth());
    const int height = hmm(document().size().height());
    EXPECT_EQ(tight.page.size, QSize(width + 2 * 1000 + 1000, height + 1000 + 1000));
    EXPECT_EQ(tight.firstColumn.topLeft(), QPoint(1000, 1000));
    // The painted song lies inside the margins.
    const QImage image = paint(tight.page);
    EXPECT_TRUE(inkIn(image, tight.firstColumn));
    EXPECT_FALSE(inkIn(image, QRect(0, 0, 900, tight.page.size.height())));
    EXPECT_FALSE(inkIn(image, QRect(0, 0, tight.page.size.width(), 900)));

    // A song longer than the view makes a page as long as the song.
    renderSong(verse(80));
    request.removeUnusedArea = false;
    const PageViewLayout tall = layoutPageView(document(), request);
    EXPECT_EQ(tall.page.size.height(), hmm(document().size().height()) + 2000);
}

TEST_F(PageViewTest, TwoColumnsOnATightPageSplitTheSongInHalf) {
    renderSong(verse(24));
    request.twoColumns = true;
    request.tight = true;
    const PageViewLayout layout = layoutPageView(document(), request);
    ASSERT_EQ(layout.columns, 2);
    ASSERT_GT(layout.splitBlock, 0);
    const qreal half = document().size().height() / 2;
    const qreal split = blockBottom(layout.splitBlock - 1);
    // The first column ends near the middle: it holds what fits into half the song, plus at
    // most the lyric line that follows a chord line.
    // (Half the song is taken in whole millimetres: up to 2 pixels either way.)
    EXPECT_LE(split, half + highestLine() + 2);
    EXPECT_GT(blockBottom(layout.splitBlock), half - 2);
    EXPECT_FALSE(request.chordLines.contains(layout.splitBlock - 1));

    // Both columns painted, side by side, the second 10 mm right of the first.
    EXPECT_EQ(layout.secondColumn.left(), layout.firstColumn.right() + 1 + 1000);
    EXPECT_EQ(layout.page.size.width(),
              layout.firstColumn.width() + layout.secondColumn.width() + 1000 + 2000 + 2000);
    EXPECT_EQ(layout.page.size.height(),
              qMax(layout.firstColumn.height(), layout.secondColumn.height()) + 2000);
    const QImage image = paint(layout.page);
    EXPECT_TRUE(inkIn(image, layout.firstColumn));
    EXPECT_TRUE(inkIn(image, layout.secondColumn));
    // Tight: smaller than the view, not widened to A4.
    EXPECT_LT(layout.page.size.height(), hmm(document().size().height()));

    // Not tight: the first column fills the view's height, the page at least A4 wide.
    request.tight = false;
    const PageViewLayout roomy = layoutPageView(document(), request);
    EXPECT_GE(roomy.page.size.width(), 21000);
    EXPECT_GE(roomy.page.size.height(), ViewHeight);
    EXPECT_GT(roomy.splitBlock, layout.splitBlock);
    EXPECT_LE(blockBottom(roomy.splitBlock - 1),
              PrintUnits::hmmToPixels(ViewHeight - 2000, 96) + highestLine());
    EXPECT_GT(blockBottom(roomy.splitBlock), PrintUnits::hmmToPixels(ViewHeight - 2000, 96));
}

TEST_F(PageViewTest, AChordLineKeepsItsLyricsInTheFirstColumn) {
    request.twoColumns = true;
    request.tight = true;
    // Over songs of different lengths the middle falls after a chord line as well as after a
    // lyric line; after a chord line the lyric line joins the first column.
    int chordLineSplits = 0;
    for (int lines = 10; lines <= 30; ++lines) {
        renderSong(verse(lines));
        const QList<int> chordLines = request.chordLines;
        request.chordLines.clear();
        const int plain = layoutPageView(document(), request).splitBlock;
        request.chordLines = chordLines;
        const int kept = layoutPageView(document(), request).splitBlock;
        SCOPED_TRACE(lines);
        if (chordLines.contains(plain - 1)) {
            ++chordLineSplits;
            EXPECT_EQ(kept, plain + 1);
        } else {
            EXPECT_EQ(kept, plain);
        }
        EXPECT_FALSE(chordLines.contains(kept - 1));
    }
    EXPECT_GT(chordLineSplits, 0);
}

TEST_F(PageViewTest, AShortSongInTwoColumnsLeavesTheSecondEmpty) {
    renderSong(verse(3));
    request.twoColumns = true;
    const PageViewLayout layout = layoutPageView(document(), request);
    EXPECT_EQ(layout.splitBlock, -1);
    EXPECT_TRUE(layout.secondColumn.isEmpty());
    EXPECT_EQ(layout.page.size, QSize(21000, ViewHeight));
    // Tight, even a short song is halved; its narrow columns are 50 mm wide each.
    ASSERT_LT(document().idealWidth(), PrintUnits::hmmToPixels(5000, PrintUnits::layoutDpi()));
    request.tight = true;
    const PageViewLayout tight = layoutPageView(document(), request);
    EXPECT_GT(tight.splitBlock, 0);
    EXPECT_EQ(tight.firstColumn.width(), 5000);
    EXPECT_EQ(tight.secondColumn.width(), 5000);
    EXPECT_EQ(tight.page.size.width(), 5000 + 5000 + 1000 + 2000 + 2000);
}

TEST(PageZoomTest, ModesFitThePageIntoTheView) {
    // A4 at 96 dots per inch is 793.7 × 1122.5 pixels.
    const QSize a4(21000, 29700);
    struct Case {
        PageZoom::Mode mode;
        QSize view;
        int custom;
        int expected;
    };
    const Case cases[] = {
        {PageZoom::FitWidth, {400, 600}, 0, 50},   {PageZoom::FitHeight, {400, 600}, 0, 53},
        {PageZoom::WholePage, {400, 600}, 0, 50},  {PageZoom::WholePage, {1600, 561}, 0, 49},
        {PageZoom::Actual, {400, 600}, 0, 100},    {PageZoom::Custom, {400, 600}, 150, 150},
        {PageZoom::Custom, {400, 600}, 500, 300},  {PageZoom::Custom, {400, 600}, 5, 20},
        {PageZoom::FitWidth, {1588, 600}, 0, 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageZoom::percent(c.mode, a4, c.view, 96, c.custom), c.expected)
            << int(c.mode) << " " << c.view.width() << "x" << c.view.height();
    EXPECT_EQ(PageZoom::stepped(100, 1), 110);
    EXPECT_EQ(PageZoom::stepped(295, 1), 300);
    EXPECT_EQ(PageZoom::stepped(25, -1), 20);
    EXPECT_EQ(PageZoom::modeFrom(3), PageZoom::WholePage);
    for (int stored : {0, 6, -1})
        EXPECT_EQ(PageZoom::modeFrom(stored), PageZoom::Actual);
}

} // namespace
