// Collecting songs into a book, its pages, contents, header and footer, read back from the
// written PDF with pdfinfo and pdftotext.
#include "PrintFixture.h"
#include "platform/RtfReader.h"
#include "print/BookCollector.h"
#include "print/BookPages.h"
#include "print/PageExport.h"
#include "print/SongKeyListExport.h"
#include "settings/Look.h"
#include "support/ScriptedDialogs.h"
#include "view/SongRenderer.h"

#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// Records every (done, total) progress call and asks to abort once the song numbered abortAfter is
// collected. With -1 that never happens, because done counts from 1.
class RecordingHost : public BookCollectorHost {
public:
    void songCollected(int done, int total) override {
        progress.append({done, total});
        if (done == abortAfter)
            abort = true;
    }
    bool abortRequested() override { return abort; }
    QList<std::pair<int, int>> progress;
    int abortAfter = -1;
    bool abort = false;
};

class Book : public ::testing::Test {
protected:
    // Uses the built-in look ZP1 with its page setup. The songs are in non-alphabetical order:
    // Zebra Song has a 60-line verse, apple song has 8 lines and capo cell "2", and Middle Song
    // has 12 lines.
    Book() {
        input.look = *RenderLooks::builtin("ZP1");
        input.setup = PageSetup::fromLook(input.look);
        songs = {songRecord(1, "Zebra Song", verse(60)), songRecord(2, "apple song", verse(8), "2"),
                 songRecord(3, "Middle Song", verse(12))};
    }
    // Collects the fixture's songs with its input and host. Any dialog during collection goes to
    // `dialogs`, which records what was shown and takes its answers from a queue.
    BookCollection collect() { return NacteniRXdoPrint(songs, input, host); }
    // The look's layout with a header text, page numbers and a contents title.
    BookLayout numberedLayout() const {
        BookLayout layout = BookLayout::fromLook(input.look);
        // Sets a header text, page numbers and a contents title on top of the look's layout. The
        // two tests that need page numbers share it.
        layout.headerFooter.choice = {0, 4, 0, 1, 0, 2};
        layout.headerFooter.text[3] = "My Songbook";
        layout.contents.title = "Contents";
        return layout;
    }

    // Returns the numbers of the blocks that force a page break before them.
    QList<int> pageBreakBlocks(const QTextDocument& document) const {
        QList<int> blocks;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                blocks.append(b.blockNumber());
        return blocks;
    }

    EnglishTexts texts;
    ScriptedDialogs dialogs;
    RecordingHost host;
    BookInput input;
    QList<QStringList> songs;
};

} // namespace

TEST_F(Book, SongsFollowEachOtherOnNewPagesWithInvisibleTitleMarkers) {
    const BookCollection book = collect();
    EXPECT_EQ(book.collected, 3);
    EXPECT_FALSE(book.aborted);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    const QList<std::pair<int, int>> progress{{1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(host.progress, progress);

    // The first song starts without a break, so three songs give two breaks. The songs keep their
    // input order: apple song comes second, not first.
    const QTextDocument& document = *book.document;
    const QList<int> breaks = pageBreakBlocks(document);
    ASSERT_EQ(breaks.size(), 2);
    EXPECT_TRUE(document.findBlockByNumber(breaks[0]).text().startsWith("apple song"));
    EXPECT_TRUE(document.findBlockByNumber(breaks[1]).text().startsWith("Middle Song"));
    // Each song's "~~" title marker is coloured like the paper, so it is invisible in print but
    // still in the text. There is one marker per song, three in all.
    const QColor paper = toQColor(input.look.color("Color2Color"));
    int markers = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains("~~")) {
                ++markers;
                EXPECT_EQ(it.fragment().charFormat().foreground().color(), paper);
            }
    EXPECT_EQ(markers, 3);

    // One line per song in the song and key list: name and first chord, the capo when set.
    // With the capo on the second fret the chords are shown as played: C becomes Bb.
    const QStringList expected{"Zebra Song [C]", "apple song [Bb] - capo on 2. fret",
                               "Middle Song [C]"};
    EXPECT_EQ(book.songKeyList->toPlainText().split('\n'), expected);
}

TEST_F(Book, CapoCellFourteenIsTheSecondFretOnThePageInTheBookAndInTheKeyList) {
    // Capo cell "14" stands for the second fret. The rendered single song and the book must both
    // show the look's capo sentence with "2" in it.
    songs = {songRecord(1, "Capo Song", {"", "<Capo>", "[C]la"}, "14")};
    const QString sentence = input.look.text("TextProKap").replace("$cislokap", "2");
    RenderInput page;
    page.record = songs[0];
    page.look = input.look;
    EXPECT_TRUE(renderSong(page).document->toPlainText().contains(sentence));

    const BookCollection book = collect();
    EXPECT_TRUE(book.document->toPlainText().contains(sentence));
    // The chords are shown as played with the capo on the second fret: C becomes Bb.
    EXPECT_EQ(book.songKeyList->toPlainText(), "Capo Song [Bb] - capo on 2. fret");
}

TEST_F(Book, IgnoringNewPagesLeavesNoForcedBreaks) {
    // With breaks ignored no block forces a new page. The "~**~" text appears twice for three
    // songs, once between each pair.
    input.ignoreNewPages = true;
    const BookCollection book = collect();
    EXPECT_TRUE(pageBreakBlocks(*book.document).isEmpty());
    EXPECT_EQ(book.document->toPlainText().count("~**~"), 2);
    const BookLayout layout = BookLayout::fromLook(input.look);
    // The three songs (80 lines and headings) fill fewer pages than with a page each.
    const int together = int(paginateBook(*book.document, layout).pagination.pages.size());
    // Switched back so the second collection has its forced breaks again and can be compared.
    input.ignoreNewPages = false;
    const int apart = int(paginateBook(*collect().document, layout).pagination.pages.size());
    EXPECT_LT(together, apart);
}

TEST_F(Book, AbortKeepsTheSongsCollectedSoFar) {
    // The host asks to abort right after the second song, so only Zebra Song and apple song are
    // kept and the third never enters the document.
    host.abortAfter = 2;
    const BookCollection book = collect();
    EXPECT_TRUE(book.aborted);
    EXPECT_EQ(book.collected, 2);
    EXPECT_EQ(dialogs.lastText(), "Printing was aborted.");
    EXPECT_FALSE(book.document->toPlainText().contains("Middle Song"));
}

TEST_F(Book, WiderSongAsksAndNoStopsIgnoreStopsAsking) {
    // The line is 40 repeats of "Wide words ", which is wider than the printable area, so
    // collecting asks whether to go on.
    const QString wide = QString("Wide words ").repeated(40);
    songs = {songRecord(1, "Wide One", {wide}), songRecord(2, "Wide Two", {wide}),
             songRecord(3, "Narrow", verse(2))};
    // Answers are used in order. No to the first question stops before any song is collected, and
    // the abort notice is the second dialog shown.
    dialogs.answers.enqueue(MsgResult::No);
    BookCollection stopped = collect();
    EXPECT_TRUE(stopped.aborted);
    EXPECT_EQ(stopped.collected, 0);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text,
              "The song Wide One is wider than the printable area of the page. Continue?");
    EXPECT_EQ(dialogs.shown[0].request.buttons, MsgButton::Yes | MsgButton::No | MsgButton::Ignore);
    EXPECT_EQ(dialogs.shown[1].text, "Printing was aborted.");
    EXPECT_TRUE(stopped.songKeyList->isEmpty());

    // Cleared so that the count below covers only the second run.
    dialogs.shown.clear();
    // Ignore on the first wide song also covers the second wide song, so only one question is
    // asked and all three songs are collected.
    dialogs.answers.enqueue(MsgResult::Ignore);
    const BookCollection ignored = collect();
    EXPECT_EQ(ignored.collected, 3);
    EXPECT_TRUE(ignored.widthIgnored);
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST(SongKeyList, LinesFollowTheChoiceAndTheCapo) {
    EnglishTexts texts;
    const QStringList chords{"[G]", "[C]", "[G]", "[D7]"};
    SongKeyListSettings settings;
    // For chords G, C, G, D7: choice 0 gives the first chord, 1 the distinct chords sorted, 2
    // every chord in order, and 3 the first chord, a dash, then the sorted distinct chords.
    const QString expected[] = {"Song [G]", "Song [C][D7][G]", "Song [G][C][G][D7]",
                                "Song [G] - [C][D7][G]"};
    for (int choice = 0; choice < 4; ++choice) {
        settings.choice = choice;
        EXPECT_EQ(songKeyLine("Song", chords, 0, settings), expected[choice]);
    }
    settings.choice = 0;
    // With no chords the key shows as "[?]". The capo suffix is added only while includeCapo is
    // set.
    EXPECT_EQ(songKeyLine("Song", {}, 3, settings), "Song [?] - capo on 3. fret");
    settings.includeCapo = false;
    EXPECT_EQ(songKeyLine("Song", {}, 3, settings), "Song [?]");
}

TEST_F(Book, PdfPagesCarryTheSongsHeaderFooterAndContents) {
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
        << "poppler-utils (tools/setup.sh) are needed";
    const BookCollection book = collect();
    BookLayout layout = BookLayout::fromLook(input.look);
    layout.headerFooter.choice = {0, 4, 0, 1, 0, 0}; // footer centre "n / c", header left text
    layout.headerFooter.text[3] = "My Songbook";
    // The contents are sorted without regard to case: "apple song" comes before "Middle Song" even
    // though 'M' sorts before 'a' in ASCII.
    layout.contents.order = 0;
    layout.contents.title = "Contents";
    BookPages pages = paginateBook(*book.document, layout);
    const int songPages = int(pages.pagination.pages.size());
    ASSERT_GE(songPages, 3);
    ASSERT_EQ(pages.contents.size(), 3);
    EXPECT_EQ(pages.contents[0].title, "apple song");
    // The contents pages go after the song pages, and decoratePages then adds the header and
    // footer to the whole list. Expecting songPages + 1 means the three rows fit on one contents
    // page.
    QList<Page> all = pages.pagination.pages + contentsPages(pages.contents, layout);
    decoratePages(all, layout);
    const int total = int(all.size());
    EXPECT_EQ(total, songPages + 1);

    QTemporaryDir folder;
    const QString path = folder.filePath("book.pdf");
    QString error;
    ASSERT_TRUE(PageExport::writeFile(path, PageExport::pdf(all), &error)) << error.toStdString();
    EXPECT_EQ(pdfPageCount(path), total);
    EXPECT_TRUE(runTool("pdfinfo", {path}).contains("(A4)")) << "A4 pages";
    for (int page = 1; page <= total; ++page) {
        const QString text = pdfPageText(path, page);
        EXPECT_TRUE(text.contains("My Songbook")) << page;
        // The whitespace or line-edge bounds stop page 1 of 4 from matching inside "11 / 4".
        EXPECT_TRUE(text.contains(
            QRegularExpression(QString("(^|\\s)%1 ?/ ?%2(\\s|$)").arg(page).arg(total))))
            << page;
        EXPECT_FALSE(text.contains("~~")) << page;
    }
    // Every title is on the page its contents entry names; the contents page lists them
    // alphabetically with dot leaders.
    for (const ContentsRow& row : pages.contents)
        EXPECT_TRUE(pdfPageText(path, row.page).contains(row.title))
            << row.title.toStdString() << " on " << row.page;
    const QString contents = pdfPageText(path, total);
    const QRegularExpression entry("apple song \\.{5,}\\s*(\\d+)[^\\n]*\\n.*"
                                   "Middle Song \\.{5,}\\s*(\\d+)[^\\n]*\\n.*"
                                   "Zebra Song \\.{5,}\\s*(\\d+)",
                                   QRegularExpression::DotMatchesEverythingOption);
    const auto match = entry.match(contents);
    ASSERT_TRUE(match.hasMatch()) << contents.toStdString();
    // Zebra Song was collected first, so it starts on page 1.
    EXPECT_EQ(match.captured(3).toInt(), 1);
}

TEST_F(Book, HeaderAndFooterDrawnWhilePaintingGiveThePagesWithTheirNumbers) {
    // The one-step book, against its pages painted by themselves with the header and footer
    // of their number drawn over them (the same painter, so both are rasterised alike): equal
    // pixel for pixel, in one and two columns, with and without contents pages.
    const BookCollection book = collect();
    BookLayout layout = numberedLayout();
    // Paints a page into a transparent image. A number above zero also draws that page's header
    // and footer over it with the same painter.
    const auto image = [&](const Page& page, int number, int count) {
        QImage picture(page.picture.boundingRect().size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        PageExport::drawPage(painter, page);
        if (number > 0)
            DrawPageInfo(painter, layout.setup, layout.headerFooter, number, count, layout.date);
        return picture;
    };
    for (const bool twoColumns : {false, true}) {
        for (const bool withContents : {true, false}) {
            layout.options.twoColumns = twoColumns;
            const BookPages pages = paginateBook(*book.document, layout);
            QList<Page> plain = pages.pagination.pages;
            if (withContents)
                plain += contentsPages(pages.contents, layout);
            // Starts as true so the test shows that decoratedBook sets it back to false when there
            // is room.
            bool noRoom = true;
            const QList<Page> actual = decoratedBook(*book.document, layout, withContents, &noRoom);
            EXPECT_FALSE(noRoom);
            const int count = int(plain.size());
            ASSERT_EQ(actual.size(), count) << twoColumns << withContents;
            ASSERT_GE(count, 2);
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(actual[i].size, plain[i].size);
                // The decorated page is drawn with number 0, so only the header and footer it
                // already holds appear. It must match the plain page with its own number drawn on
                // top.
                const QImage drawn = image(actual[i], 0, count);
                EXPECT_TRUE(drawn == image(plain[i], i + 1, count))
                    << "page " << i + 1 << " two columns " << twoColumns;
                // The header and footer are there: the page differs from its plain self.
                EXPECT_FALSE(drawn == image(plain[i], 0, count)) << "page " << i + 1;
            }
        }
    }
    // No room for text: no pages, and it says so.
    layout.setup.top = layout.setup.height;
    bool noRoom = false;
    EXPECT_TRUE(decoratedBook(*book.document, layout, true, &noRoom).isEmpty());
    EXPECT_TRUE(noRoom);
}

TEST_F(Book, BookPaintedStraightIntoAPdfReadsAsItsPageList) {
    // The command-line book paints into the PDF writer without recording pictures: the same
    // pages, sizes and text in the same places as the PDF of the decorated page list.
    const BookCollection book = collect();
    BookLayout layout = numberedLayout();
    QTemporaryDir folder;
    QString error;
    const QString fromPages = folder.filePath("pages.pdf");
    // The reference: the decorated page list, with contents, written as a PDF.
    const QList<Page> pages = decoratedBook(*book.document, layout, true);
    ASSERT_TRUE(PageExport::writeFile(fromPages, PageExport::pdf(pages), &error));
    const QString painted = folder.filePath("painted.pdf");
    PageExport::PdfPages pdf;
    ASSERT_TRUE(paintBook(*book.document, layout, true, pdf));
    ASSERT_TRUE(PageExport::writeFile(painted, pdf.finish(), &error));

    // The book document painted itself (its markers removed in place, not in a copy).
    const QString owned = folder.filePath("owned.pdf");
    PageExport::PdfPages ownedPdf;
    // This overload takes the collected document itself rather than a reference, and must give the
    // same pages.
    ASSERT_TRUE(paintBook(collect().document, layout, true, ownedPdf));
    ASSERT_TRUE(PageExport::writeFile(owned, ownedPdf.finish(), &error));

    ASSERT_EQ(pdfPageCount(painted), pages.size());
    ASSERT_EQ(pdfPageCount(owned), pages.size());
    EXPECT_TRUE(runTool("pdfinfo", {painted}).contains("(A4)"));
    for (int page = 1; page <= pages.size(); ++page) {
        const QString text = pdfPageText(painted, page);
        EXPECT_TRUE(text.contains("My Songbook")) << page;
        // Both PDFs must give the same text on every page, which shows that painting straight into
        // the writer produces the same layout as the page list.
        EXPECT_EQ(text, pdfPageText(fromPages, page)) << "page " << page;
        EXPECT_EQ(pdfPageText(owned, page), text) << "page " << page;
    }
    // With "Ignoruj nové stránky" the page breaks of the book itself give way as well.
    layout.ignoreNewPages = true;
    PageExport::PdfPages together, ownedTogether;
    ASSERT_TRUE(paintBook(*book.document, layout, true, together));
    ASSERT_TRUE(paintBook(collect().document, layout, true, ownedTogether));
    const QString joined = folder.filePath("joined.pdf");
    const QString ownedJoined = folder.filePath("owned-joined.pdf");
    ASSERT_TRUE(PageExport::writeFile(joined, together.finish(), &error));
    ASSERT_TRUE(PageExport::writeFile(ownedJoined, ownedTogether.finish(), &error));
    // With the book's own breaks ignored, the songs share pages and the book gets shorter.
    ASSERT_LT(pdfPageCount(joined), pages.size());
    ASSERT_EQ(pdfPageCount(ownedJoined), pdfPageCount(joined));
    for (int page = 1; page <= pdfPageCount(joined); ++page)
        EXPECT_EQ(pdfPageText(ownedJoined, page), pdfPageText(joined, page)) << "page " << page;
    // Reset so that only the margin decides the no-room case below.
    layout.ignoreNewPages = false;
    // No room for text: nothing painted.
    layout.setup.top = layout.setup.height;
    PageExport::PdfPages none;
    EXPECT_FALSE(paintBook(*book.document, layout, true, none));
}

TEST_F(Book, SongKeyListChordsCarryTheChordFontAndBackgroundIntoItsRtf) {
    // Font1 sets the plain text and Font2 the chords; the chord font is mono, bold, red and 15
    // points. Choice 3 gives the first chord, a dash, then the sorted distinct chords.
    input.look.setFont("Font1", LookFont{"Liberation Serif", 1, Colors::Black, 11, 0});
    input.look.setFont("Font2", LookFont{"Liberation Mono", 1, Colors::Red, 15, LookFont::Bold});
    input.look.setColor("ColorBackAkord", 0x00FFFF); // yellow (00BBGGRR)
    input.songKeyList.choice = 3;
    songs = {songRecord(1, "Alpha", {"[C]one [G7]two [C]three"}),
             songRecord(2, "Beta", {"no chords here"}, "2")};
    const BookCollection book = collect();
    ASSERT_EQ(book.songKeyList->toPlainText(),
              "Alpha [C] - [C][G7]\nBeta [?] -  - capo on 2. fret");

    // Read back from the exported RTF by the RTF reader, character by character.
    QTextDocument read;
    ASSERT_TRUE(fromRtf(SongKeyListExport::rtf(*book.songKeyList), read).ok);
    ASSERT_EQ(read.toPlainText(), book.songKeyList->toPlainText());
    // Counts bracketed characters: "[C]" 3, "[C]" 3, "[G7]" 4 and "[?]" 3, which sums to 13.
    int chordCharacters = 0;
    for (QTextBlock block = read.begin(); block.isValid(); block = block.next()) {
        bool inChord = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            for (const QChar c : fragment.text()) {
                // The flag is set before this character is checked and cleared only after it, so
                // both brackets count as part of the chord.
                if (c == u'[')
                    inChord = true;
                const std::string where =
                    QString(c).toStdString() + " in " + block.text().toStdString();
                if (inChord) {
                    ++chordCharacters;
                    EXPECT_EQ(format.font().family(), "Liberation Mono") << where;
                    EXPECT_EQ(format.font().pointSize(), 15) << where;
                    EXPECT_TRUE(format.font().bold()) << where;
                    EXPECT_EQ(format.foreground().color(), QColor(Qt::red)) << where;
                    EXPECT_EQ(format.background().color(), QColor(Qt::yellow)) << where;
                } else {
                    EXPECT_EQ(format.font().family(), "Liberation Serif") << where;
                    // Plain text must not carry the chord background.
                    EXPECT_NE(format.background().color(), QColor(Qt::yellow)) << where;
                }
                if (c == u']')
                    inChord = false;
            }
        }
    }
    EXPECT_EQ(chordCharacters, 13); // "[C]", "[C]", "[G7]" and "[?]"
}
