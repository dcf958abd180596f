// Units, header and footer texts, the text rectangle, pagination, the contents and the page
// file, checked against sizes measured independently (QFontMetricsF, picture bounds).
#include "PrintFixture.h"
#include "platform/RichText.h"
#include "print/Contents.h"
#include "print/HeaderFooter.h"
#include "print/PageFile.h"
#include "print/PageSetup.h"
#include "print/Paginator.h"
#include "print/PrintUnits.h"
#include "view/SongRender.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A document of `count` lines "Line n" in a 20-pixel font; `breakBefore` lines start a page.
std::unique_ptr<QTextDocument> linesDocument(int count, const QList<int>& breakBefore = {},
                                             const QString& prefix = "Line") {
    auto document = std::make_unique<QTextDocument>();
    RichText::prepareUnwrapped(*document);
    QTextCursor cursor(document.get());
    QTextCharFormat format;
    QFont font("Liberation Sans");
    font.setPixelSize(20);
    format.setFont(font);
    for (int i = 0; i < count; ++i) {
        QTextBlockFormat block;
        if (breakBefore.contains(i))
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (i == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        cursor.insertText(QStringLiteral("%1 %2").arg(prefix).arg(i + 1), format);
    }
    return document;
}

// The height of one line as the layout places it (font height and leading).
qreal lineHeight() {
    const auto one = linesDocument(1);
    return one->documentLayout()->blockBoundingRect(one->begin()).height();
}

// A page setup whose text rectangle holds exactly `lines` lines of linesDocument.
PageSetup setupForLines(int lines) {
    PageSetup setup;
    const qreal dpi = PrintUnits::layoutDpi();
    setup.top = setup.bottom = 1000;
    setup.height = 2000 + qCeil(PrintUnits::pixelsToHmm(lines * lineHeight() + 2, dpi));
    return setup;
}

QImage picture(const Page& page) {
    const QRect bounds = page.picture.boundingRect();
    QImage image(bounds.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, page.picture);
    return image;
}

// Whether any pixel in the columns [x0, x1) of the page picture is dark.
bool inkBetween(const QImage& image, int x0, int x1) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = qMax(0, x0); x < qMin(image.width(), x1); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

TEST(PrintUnits, PixelToMMRoundsToWholeMillimetresHalvesToEven) {
    struct Case {
        int pixels;
        qreal dpi;
        int hmm;
    } cases[] = {{96, 96, 2500}, {50, 96, 1300}, {0, 96, 0},     {-4, 96, 0},
                 {5, 254, 0},    {15, 254, 200}, {25, 254, 200}, {35, 254, 400}};
    for (const Case& c : cases)
        EXPECT_EQ(PrintUnits::PixelToMM(c.pixels, c.dpi), c.hmm) << c.pixels << " at " << c.dpi;
    EXPECT_EQ(PrintUnits::hmmToTwips(2540), 1440);
}

TEST(HeaderFooter, EveryChoiceGivesItsText) {
    EnglishTexts texts;
    const PrintDate date{QDate(2024, 3, 5), QLocale(QLocale::English, QLocale::UnitedStates)};
    const QString expected[HeaderFooterChoiceCount] = {"",
                                                       "Book",
                                                       "3",
                                                       "12",
                                                       "3 / 12",
                                                       "3 of 12",
                                                       "2024",
                                                       "Tuesday, March 5, 2024",
                                                       "3/5/24",
                                                       "Book 3",
                                                       "Book 12",
                                                       "Book 3 / 12",
                                                       "Book 3 of 12",
                                                       "3 Book",
                                                       "12 Book",
                                                       "3 / 12 Book",
                                                       "3 of 12 Book"};
    for (int choice = 0; choice < HeaderFooterChoiceCount; ++choice)
        EXPECT_EQ(VratParametryProZZ(choice, "Book", 3, 12, date), expected[choice]) << choice;
    EXPECT_EQ(VratParametryProZZ(17, "Book", 3, 12, date), "");
    EXPECT_EQ(VratParametryProZZ(-1, "Book", 3, 12, date), "");
}

TEST(HeaderFooter, TextRectangleLosesTheHeightsOfEnabledHeaderAndFooter) {
    const PageSetup setup; // A4, margins 10 mm
    HeaderFooterSettings off;
    off.header = off.footer = false;
    EXPECT_EQ(setup.textRect(headerHeight(off), footerHeight(off)),
              QRectF(1000, 1000, 19000, 27700));

    HeaderFooterSettings on;
    on.headerFont.size = 20;
    const qreal dpi = PrintUnits::layoutDpi();
    const qreal header =
        PrintUnits::pixelsToHmm(QFontMetricsF(toQFont(on.headerFont)).height(), dpi);
    const QRectF rect = setup.textRect(headerHeight(on), footerHeight(on));
    EXPECT_NEAR(rect.top(), 1000 + header, 1);
    EXPECT_GT(header, 600); // 20 points are more than 7 mm of line height
    EXPECT_LT(rect.bottom(), 28700 - 300);
}

TEST(Paginator, PagesHoldWhatFitsAndForcedBreaksStartPages) {
    const auto document = linesDocument(25);
    const PageSetup setup = setupForLines(10);
    const Pagination pages = paginate(*document, setup, 0, 0, Qt::white, {});
    ASSERT_EQ(pages.pages.size(), 3); // 10 + 10 + 5
    EXPECT_EQ(pages.pages[0].size, QSize(setup.width, setup.height));

    const auto broken = linesDocument(12, {3, 5});
    const Pagination withBreaks = paginate(*broken, setup, 0, 0, Qt::white, {});
    EXPECT_EQ(withBreaks.pages.size(), 3); // lines 1-3, 4-5, 6-12

    // A document ten lines long fills one page; the document itself is left unwrapped.
    EXPECT_EQ(paginate(*linesDocument(10), setup, 0, 0, Qt::white, {}).pages.size(), 1);
    EXPECT_EQ(document->textWidth(), -1);
}

TEST(Paginator, AChordLineStaysOnThePageOfTheLineBelowIt) {
    // Six lines; line 4 carries a contents mark and, as a chord line, belongs with line 5.
    PaginationOptions options;
    options.collectContents = true;
    struct Case {
        int linesAPage;
        bool chordLine;
        QList<int> breakBefore;
        int lineFourPage;
        int pages;
    };
    const Case cases[] = {
        {4, false, {}, 1, 2}, // lyrics: line 4 ends page 1
        {4, true, {}, 2, 2},  // chords above line 5: they go to page 2 together
        {4, true, {4}, 1, 2}, // line 5 starts a page anyway: nothing to keep together
        {1, true, {}, 4, 6},  // a page holds one line: the chord line stays alone on its own
    };
    for (const Case& c : cases) {
        auto document = linesDocument(6, c.breakBefore);
        QTextCursor line4(document->findBlockByNumber(3));
        if (c.chordLine) {
            QTextBlockFormat chords;
            chords.setProperty(ChordLineProperty, true);
            line4.mergeBlockFormat(chords);
        }
        line4.movePosition(QTextCursor::EndOfBlock);
        line4.insertText(ContentsMarker);
        const Pagination pages =
            paginate(*document, setupForLines(c.linesAPage), 0, 0, Qt::white, options);
        ASSERT_EQ(pages.contents.size(), 1);
        EXPECT_EQ(pages.contents[0], (ContentsRow{c.lineFourPage, "Line 4"}))
            << c.linesAPage << " " << c.chordLine << " " << c.breakBefore.value(-1);
        EXPECT_EQ(pages.pages.size(), c.pages) << c.linesAPage << " " << c.chordLine;
    }
}

TEST(Paginator, ALoneLabelGoesWithTheChordAndLyricLinesBelowIt) {
    // Line 3 is a label alone on its line, line 4 the chords of lyric line 5; a page holds four
    // lines, so line 5 starts page 2 and takes the label and chords along.
    PaginationOptions options;
    options.collectContents = true;
    struct Case {
        int linesAPage;
        bool label;
        int lineThreePage;
        int pages;
    };
    const Case cases[] = {
        {4, true, 2, 2},  // label, chords and lyrics together on page 2
        {4, false, 1, 2}, // without the label mark only the chord line moves
        {2, true, 2, 4},  // three lines never fit in two: the label only starts a page
    };
    for (const Case& c : cases) {
        auto document = linesDocument(6);
        QTextBlockFormat keep;
        keep.setProperty(KeepWithNextProperty, c.label);
        QTextCursor(document->findBlockByNumber(2)).mergeBlockFormat(keep);
        QTextBlockFormat chords;
        chords.setProperty(ChordLineProperty, true);
        QTextCursor(document->findBlockByNumber(3)).mergeBlockFormat(chords);
        QTextCursor line3(document->findBlockByNumber(2));
        line3.movePosition(QTextCursor::EndOfBlock);
        line3.insertText(ContentsMarker);
        const Pagination pages =
            paginate(*document, setupForLines(c.linesAPage), 0, 0, Qt::white, options);
        ASSERT_EQ(pages.contents.size(), 1);
        EXPECT_EQ(pages.contents[0], (ContentsRow{c.lineThreePage, "Line 3"}))
            << c.linesAPage << " " << c.label;
        EXPECT_EQ(pages.pages.size(), c.pages) << c.linesAPage << " " << c.label;
    }
}

TEST(Paginator, OversizeLineSitsAloneAndNoRoomMakesNoPages) {
    auto document = linesDocument(3);
    // A picture twice as high as the text rectangle, in the middle line.
    const PageSetup setup = setupForLines(4);
    const qreal rectHeight = PrintUnits::hmmToPixels(setup.textRect().height(), 96);
    QImage tall(50, int(rectHeight * 2), QImage::Format_RGB32);
    tall.fill(Qt::black);
    QTextCursor cursor(document->findBlockByNumber(1));
    RichText::insertImage(cursor, tall, "tall");
    for (int line : {0, 2}) {
        QTextCursor end(document->findBlockByNumber(line));
        end.movePosition(QTextCursor::EndOfBlock);
        end.insertText(ContentsMarker);
    }
    PaginationOptions options;
    options.collectContents = true;
    // The picture starts a page of its own, clipped at its bottom; the line after it starts
    // the next page.
    const Pagination pages = paginate(*document, setup, 0, 0, Qt::white, options);
    const QList<ContentsRow> rows{{1, "Line 1"}, {3, "Line 3"}};
    EXPECT_EQ(pages.contents, rows);
    EXPECT_EQ(pages.pages.size(), 3);

    PageSetup full = setup;
    full.top = full.bottom = full.height / 2;
    const Pagination none = paginate(*document, full, 0, 0, Qt::white, {});
    EXPECT_TRUE(none.noRoom);
    EXPECT_TRUE(none.pages.isEmpty());
}

TEST(Paginator, ContentsEntriesNameTheirPagesWithTheWholeTitle) {
    auto document = linesDocument(25);
    // Titles on lines 1, 12 and 24, the last one long enough to wrap at the page width.
    const QString longTitle = QString("Long title ").repeated(30).trimmed();
    for (const auto& [line, title] :
         QList<std::pair<int, QString>>{{0, "First"}, {11, "Second"}, {23, longTitle}}) {
        QTextCursor cursor(document->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(title + ContentsMarker);
    }
    PaginationOptions options;
    options.collectContents = true;
    const Pagination pages = paginate(*document, setupForLines(10), 0, 0, Qt::white, options);
    const QList<ContentsRow> expected{{1, "First"}, {2, "Second"}, {3, longTitle}};
    EXPECT_EQ(pages.contents, expected);
}

TEST(Paginator, TwoColumnsPutNarrowBandsSideBySideAndWideBandsAlone) {
    const PageSetup setup = setupForLines(10);
    PaginationOptions two;
    two.twoColumns = true;
    const Pagination narrow = paginate(*linesDocument(40), setup, 0, 0, Qt::white, two);
    ASSERT_EQ(narrow.pages.size(), 2);
    const QImage first = picture(narrow.pages[0]);
    const int middle = first.width() / 2;
    EXPECT_TRUE(inkBetween(first, 0, middle));
    EXPECT_TRUE(inkBetween(first, middle, first.width()));

    // Lines wider than half the page: each band takes a page at full width.
    const QString wide = QString("Wide ").repeated(12); // more than half the width
    const Pagination broad = paginate(*linesDocument(20, {}, wide), setup, 0, 0, Qt::white, two);
    EXPECT_EQ(broad.pages.size(), 2);

    PaginationOptions forced;
    forced.forceTwoColumns = true;
    const Pagination alternate =
        paginate(*linesDocument(20, {}, wide), setup, 0, 0, Qt::white, forced);
    EXPECT_EQ(alternate.pages.size(), 1);
}

TEST(Contents, OrderZeroSortsByTitleIgnoringCaseAndKeepsEqualTitlesInPageOrder) {
    const QList<ContentsRow> rows{{1, "beta"}, {2, "Alpha"}, {3, "ALPHA"}, {4, "gamma"}};
    const QList<ContentsRow> sorted{{2, "Alpha"}, {3, "ALPHA"}, {1, "beta"}, {4, "gamma"}};
    EXPECT_EQ(sortedContents(rows, 0), sorted);
    EXPECT_EQ(sortedContents(rows, 1), rows);
}

TEST(Contents, DotLeadersReachTheTabStopAndLongTitlesGetNone) {
    const QFont font("Liberation Sans", 10);
    const QFontMetricsF metrics(font);
    const qreal dpi = 96;
    const int tab = 300; // points
    const qreal tabPixels = tab / 72.0 * dpi;
    for (const QString title : {"A", "Medium title of a song", "Žluťoučký kůň úpěl ďábelské ódy"}) {
        const int dots = dotLeaderCount(title, tab, font, dpi);
        ASSERT_GT(dots, 0) << title.toStdString();
        const qreal width = metrics.horizontalAdvance(title + " " + QString(dots, '.'));
        const qreal dot = metrics.horizontalAdvance('.');
        EXPECT_LE(width, tabPixels) << title.toStdString();
        EXPECT_GT(width + 2 * dot, tabPixels) << title.toStdString();
    }
    EXPECT_EQ(dotLeaderCount(QString("Very long title ").repeated(10), tab, font, dpi), 0);
}

TEST(Contents, TextHasTitleEmptyLineAndOneTabbedEntryPerRow) {
    ContentsSettings settings;
    settings.title = "Songs";
    settings.maximumWidth = false;
    settings.distance = 200;
    settings.titleAlignment = 2;
    const PageSetup setup;
    const auto text = GenerujObjah({{4, "zebra"}, {2, "Apple"}}, settings, setup);
    QStringList lines;
    for (QTextBlock b = text->begin(); b.isValid(); b = b.next())
        lines << b.text();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Songs");
    EXPECT_TRUE(text->begin().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(QRegularExpression("^Apple \\.+\\t2$").match(lines[2]).hasMatch())
        << lines[2].toStdString();
    EXPECT_TRUE(QRegularExpression("^zebra \\.+\\t4$").match(lines[3]).hasMatch())
        << lines[3].toStdString();
    const auto tabs = text->findBlockByNumber(2).blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_NEAR(tabs[0].position, 200 / 72.0 * PrintUnits::layoutDpi(), 0.01);

    settings.maximumWidth = true; // printable width 190 mm = 538.58 points, truncated, - 30
    EXPECT_EQ(contentsTabStop(settings, setup), 508);
}

TEST(PageFile, RoundTripsAndRefusesDamagedData) {
    const Pagination pages = paginate(*linesDocument(25), setupForLines(10), 0, 0, Qt::white, {});
    const QByteArray bytes = PageFile::write(pages.pages);
    const auto back = PageFile::read(bytes);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 3);
    EXPECT_EQ((*back)[1].size, pages.pages[1].size);
    EXPECT_EQ(picture((*back)[2]), picture(pages.pages[2]));

    EXPECT_FALSE(PageFile::read(bytes.left(bytes.size() - 7)));
    EXPECT_FALSE(PageFile::read("LVPX" + bytes.mid(4)));
    EXPECT_FALSE(PageFile::read(QByteArray()));
    QByteArray hugeCount = bytes;
    hugeCount[8] = char(0x7f); // the page count's high byte
    EXPECT_FALSE(PageFile::read(hugeCount));
    QByteArray hugeLength = bytes;
    hugeLength[20] = char(0x7f); // the first picture's length
    EXPECT_FALSE(PageFile::read(hugeLength));
}
