// Editing the song-book document and decorating its pages: the edit-mode markers and their way
// back, drawing with its undo files, the song and key list written as RTF or text (read back
// with unrtf) and pictures kept through the print job files.
#include "PrintFixture.h"
#include "platform/RichText.h"
#include "print/BookCollector.h"
#include "print/DrawingUndo.h"
#include "print/EditMarkers.h"
#include "print/PageExport.h"
#include "print/PageFile.h"
#include "print/PrintJob.h"
#include "print/SongKeyListExport.h"
#include "support/ScriptedDialogs.h"
#include "support/Unrtf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace {

// Each test starts from a job built from three songs of 40, 8 and 8 verse lines, collected in the
// first built-in look; the constructor also expects rebuild to succeed, so every test sees
// laid-out pages.
class Edit : public ::testing::Test {
protected:
    Edit() {
        loadBookJob(job, {songRecord(1, "One", verse(40)), songRecord(2, "Two", verse(8)),
                          songRecord(3, "Three", verse(8))});
        EXPECT_TRUE(job.rebuild());
    }
    // Walks every block and keeps the numbers of those whose format has the always-before break
    // bit set, so break positions can be compared before and after the edit markers.
    QList<int> pageBreakBlocks() {
        QList<int> blocks;
        for (QTextBlock b = job.document().begin(); b.isValid(); b = b.next())
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                blocks.append(b.blockNumber());
        return blocks;
    }
    // The image takes the picture's bounding size and is filled white first, so pixels no page
    // drawing touches read as white in the pixel checks below.
    static QImage pageImage(const Page& page) {
        QImage image(page.picture.boundingRect().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PageExport::drawPage(painter, page);
        return image;
    }

    EnglishTexts texts;
    ScriptedDialogs dialogs;
    PrintJob job;
    // Removed with the fixture; it holds the written PDFs, the undo files and the job files.
    QTemporaryDir folder;
};

// A file that cannot be opened reads as an empty array, so a missing file shows up as a failed
// content check.
QByteArray readAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// Text, break blocks, contents and the serialized pages are taken before the markers go in, so the
// round trip can be compared with all four.
TEST_F(Edit, MarkersShowInRedAndTurnBackIntoTheSameBook) {
    const QString plain = job.document().toPlainText();
    const QList<int> breaks = pageBreakBlocks();
    ASSERT_EQ(breaks.size(), 2); // before the second and the third song
    const QList<ContentsRow> contents = job.contents();
    const QByteArray pages = PageFile::write(job.pages());

    // show returns the number of markers it wrote: one contents mark for each of the three songs
    // and one line for each of the two breaks.
    EXPECT_EQ(EditMarkers::show(job.document()), 5); // 3 contents marks, 2 page breaks
    const QString line = EditMarkers::pageBreakLine();
    // 24 dashes on each side of the label make a 58-character line.
    EXPECT_EQ(line, QString(24, '-') + "PAGE BREAK" + QString(24, '-'));
    EXPECT_TRUE(pageBreakBlocks().isEmpty());
    EXPECT_EQ(job.document().toPlainText().count(line), 2);
    EXPECT_EQ(job.document().toPlainText().count("--CONTENTS--"), 3);
    EXPECT_FALSE(job.document().toPlainText().contains("~~"));
    // Selects the second character of the first break line to read its character format.
    const QTextCursor mark = RichText::select(
        job.document(), RichText::find(job.document(), line, 0, Qt::CaseSensitive) + 1,
        RichText::find(job.document(), line, 0, Qt::CaseSensitive) + 2);
    EXPECT_EQ(mark.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(mark.charFormat().fontPointSize(), 12);

    // Back without changes: the same text, breaks, contents and pages.
    EditMarkers::hide(job.document(), job.layout.paper);
    EXPECT_EQ(job.document().toPlainText(), plain);
    EXPECT_EQ(pageBreakBlocks(), breaks);
    // A rebuild after hide must give the same contents rows and byte-identical page data.
    job.rebuild();
    EXPECT_EQ(job.contents(), contents);
    EXPECT_EQ(PageFile::write(job.pages()), pages);
}

TEST_F(Edit, InsertedPageBreakAndContentsMarkStartAPageWithAnEntry) {
    // Before any edit, the 40-line first song spills onto a second page: four pages for three
    // songs.
    ASSERT_EQ(job.pages().size(), 4); // the long first song takes two pages
    EditMarkers::show(job.document());
    // A break and a contents mark before line 5 of the first song.
    const qsizetype at = RichText::find(job.document(), "Line 5 of", 0, Qt::CaseSensitive);
    ASSERT_GT(at, 0);
    QTextCursor cursor(&job.document());
    cursor.setPosition(int(at));
    // A break and a contents mark at the same spot; after hide and rebuild the book gains a page,
    // the block gets the break bit, starts with "~~" and gives a contents row on page 2.
    EditMarkers::insertPageBreak(cursor);
    EditMarkers::insertContentsMark(cursor);
    EditMarkers::hide(job.document(), job.layout.paper);
    job.rebuild();
    EXPECT_EQ(job.pages().size(), 5);
    // The text is searched again because hide rewrites the marker lines, and the earlier position
    // may no longer point at the same character.
    const QTextBlock broken = job.document().findBlock(
        int(RichText::find(job.document(), "Line 5 of", 0, Qt::CaseSensitive)));
    EXPECT_TRUE(broken.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_TRUE(broken.text().startsWith("~~"));
    bool found = false;
    for (const ContentsRow& row : job.contents())
        found = found || (row.page == 2 && row.title.startsWith("Line 5 of"));
    EXPECT_TRUE(found);
    // The page break in the PDF: line 5 opens page 2.
    const QString pdf = folder.filePath("book.pdf");
    QString error;
    // The pages go to a real PDF so pdftotext can confirm the break independently of the job's own
    // page list.
    ASSERT_TRUE(PageExport::writeFile(pdf, PageExport::pdf(job.pages()), &error));
    EXPECT_FALSE(pdfPageText(pdf, 1).contains("Line 5 of"));
    EXPECT_TRUE(pdfPageText(pdf, 2).contains("Line 5 of"));
}

// Check4 and Check3 decide whether a blank line is inserted for the artist and for the name; each
// line takes its field's font. Both on gives two lines (DejaVu Serif, then Liberation Mono), name
// only gives one, neither gives none.
TEST(EditTitleSpace, LinesFollowTheLookSwitchesAndFonts) {
    Look look = *RenderLooks::builtin("ZP1");
    look.setFlag("Check3", true);
    look.setFlag("Check4", true);
    look.setFlag("Check14", true);
    LookFont artist = look.font("Font4");
    artist.name = "DejaVu Serif";
    artist.size = 20;
    look.setFont("Font4", artist);
    LookFont first = look.font("Font11");
    first.name = "Liberation Mono";
    first.size = 30;
    look.setFont("Font11", first);
    const struct {
        bool artist, name;
        QStringList families;
    } cases[] = {{true, true, {"DejaVu Serif", "Liberation Mono"}},
                 {false, true, {"Liberation Mono"}},
                 {false, false, {}}};
    for (const auto& c : cases) {
        look.setFlag("Check4", c.artist);
        look.setFlag("Check3", c.name);
        // The document starts with "after" and the cursor sits at 0, so inserted lines come before
        // it and the block count is the line count plus one.
        QTextDocument document("after");
        QTextCursor cursor(&document);
        EditMarkers::insertTitleSpace(cursor, EditMarkers::TitleSpace::fromLook(look));
        ASSERT_EQ(document.blockCount(), c.families.size() + 1);
        for (int i = 0; i < c.families.size(); ++i) {
            const QTextBlock block = document.findBlockByNumber(i);
            EXPECT_EQ(block.text(), " ");
            // A cursor's character format is that of the character before it, so the cursor steps
            // past the space to read the space's font.
            QTextCursor blank(block);
            blank.movePosition(QTextCursor::NextCharacter);
            EXPECT_EQ(blank.charFormat().font().family(), c.families[i]);
        }
        EXPECT_EQ(cursor.block().text(), "after"); // the caret after the lines
    }
}

TEST_F(Edit, DrawingChangesTheChosenPagesAndUndoFilesGiveThemBack) {
    const QString temp = folder.filePath("TEMP");
    DrawingUndo undo(temp);
    const QImage before = pageImage(job.pages()[1]);
    DrawingStyle style;
    style.tool = DrawingTool::Box;
    style.transparent = false;
    style.fill = QColor(0, 200, 0);
    const DrawingStroke stroke{{100, 100}, {200, 160}};
    // Saving before drawing makes the first undo step, written as TempPrintSaveBackup0.tmp.
    ASSERT_TRUE(undo.save(job.pages()));
    // Pages 1 and 2 (0-based) get a box from (100,100) to (200,160); the probe pixel (150,130)
    // lies inside it, and page 0 must stay unchanged.
    job.drawOn({1, 2}, stroke, style);
    EXPECT_TRUE(job.drawn());
    EXPECT_TRUE(job.rebuildLosesWork());
    EXPECT_EQ(pageImage(job.pages()[1]).pixelColor(150, 130), QColor(0, 200, 0));
    EXPECT_EQ(pageImage(job.pages()[2]).pixelColor(150, 130), QColor(0, 200, 0));
    EXPECT_NE(pageImage(job.pages()[0]).pixelColor(150, 130), QColor(0, 200, 0));
    EXPECT_TRUE(QFile::exists(temp + "/TempPrintSaveBackup0.tmp"));

    // The eraser paints the paper over the box.
    style.tool = DrawingTool::Eraser;
    // A 1000-wide eraser stroke along y = 130 from x 110 to 190 covers the probe pixel with the
    // paper colour.
    style.thickness = 1000;
    ASSERT_TRUE(undo.save(job.pages()));
    job.drawOn({1}, {{110, 130}, {190, 130}}, style);
    EXPECT_EQ(pageImage(job.pages()[1]).pixelColor(150, 130), job.layout.paper);

    // Undo hands back the latest saved pages first: step one is the page with the box, step zero
    // the page before drawing, after which no steps remain.
    const auto stepOne = undo.undo();
    ASSERT_TRUE(stepOne);
    job.restorePages(*stepOne);
    EXPECT_EQ(pageImage(job.pages()[1]).pixelColor(150, 130), QColor(0, 200, 0));
    const auto stepZero = undo.undo();
    ASSERT_TRUE(stepZero);
    job.restorePages(*stepZero);
    EXPECT_EQ(pageImage(job.pages()[1]), before);
    EXPECT_EQ(undo.steps(), 0);
    EXPECT_FALSE(undo.undo());

    // Rotated text at 90 degrees runs upward from the point.
    DrawingStyle text;
    text.tool = DrawingTool::RotatedText;
    text.text = "Refrain";
    text.font = QFont("DejaVu Sans", 20);
    text.line = QColor(0, 0, 200);
    text.angle = 90;
    // The text is anchored at (600,800); at 90 degrees its ink should fall in x 570 to 599, y 700
    // to 799, and none in x 605 to 704, y 770 to 799, where unrotated text would run.
    job.drawOn({3}, {{600, 800}, {600, 800}}, text);
    const QImage rotated = pageImage(job.pages()[3]);
    const auto inked = [&](QRect area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count +=
                    rotated.pixelColor(x, y).blue() > 150 && rotated.pixelColor(x, y).red() < 80;
        return count;
    };
    EXPECT_GT(inked(QRect(570, 700, 30, 100)), 50); // above the point, left of it
    EXPECT_EQ(inked(QRect(605, 770, 100, 30)), 0);  // not to the right, as unrotated text

    // Twelve steps at most; clearing deletes every file.
    for (int i = 0; i < MaxDrawingSteps; ++i)
        ASSERT_TRUE(undo.save(job.pages()));
    EXPECT_FALSE(undo.save(job.pages()));
    EXPECT_EQ(undo.steps(), 12);
    // Clearing must leave the temporary folder without any file.
    undo.clear();
    EXPECT_TRUE(QDir(temp).entryList(QDir::Files).isEmpty());
}

// The file name's extension picks the format; in the RTF the third line sets 720-twip (half-inch)
// margins for the document and section, and ends in CR because the split is on LF only.
TEST_F(Edit, SongListExportsAsRtfWithMarginsOrAsPlainText) {
    const QByteArray rtf = SongKeyListExport::forFile("Seznam.rtf", job.songKeyList());
    const QList<QByteArray> lines = rtf.split('\n');
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[2], "\\margl720\\margr720\\margt720\\margb720\\marglsxn720\\margrsxn720"
                        "\\margtsxn720\\margbsxn720\r");
    const QString read = readWithUnrtf(rtf).text;
    for (const char* song : {"One [C]", "Two [C]", "Three [C]"})
        EXPECT_TRUE(read.contains(song)) << song << read.toStdString();

    const QByteArray text = SongKeyListExport::forFile("Seznam.TXT", job.songKeyList());
    // The text form starts with the UTF-8 byte-order mark; after those three bytes come "name
    // [key]" lines joined by CRLF with none after the last.
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(text.contains("{\\rtf"));
    EXPECT_EQ(text.mid(3), QByteArray("One [C]\r\nTwo [C]\r\nThree [C]"));
}

// A 24×8 image named "stars" is appended, then the job is saved and the .ppback is read with unrtf
// to prove the picture is stored as PNG data an outside reader decodes.
TEST_F(Edit, PicturesSurviveTheJobFilesAndRtfImport) {
    QImage stars(24, 8, QImage::Format_RGB32);
    stars.fill(QColor(250, 200, 0));
    QTextCursor cursor(&job.document());
    cursor.movePosition(QTextCursor::End);
    RichText::insertImage(cursor, stars, "stars");
    const QString base = folder.filePath("job");
    QString error;
    ASSERT_TRUE(job.save(base, &error));
    const QByteArray ppback = readAll(base + ".ppback");
    EXPECT_TRUE(ppback.contains("\\pngblip"));
    const UnrtfResult independent = readWithUnrtf(ppback);
    ASSERT_EQ(independent.images.size(), 1);
    EXPECT_EQ(independent.images[0].convertToFormat(QImage::Format_RGB32), stars);

    PrintJob loaded;
    QString damaged;
    ASSERT_EQ(loaded.load(base + ".ppback", &damaged), PrintJob::LoadResult::Loaded);
    // Returns the document resource behind the first image fragment found, or an empty image when
    // there is none.
    const auto findImage = [](const QTextDocument& document) {
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    return document
                        .resource(QTextDocument::ImageResource,
                                  QUrl(it.fragment().charFormat().toImageFormat().name()))
                        .value<QImage>();
        return QImage();
    };
    EXPECT_EQ(findImage(loaded.document()).convertToFormat(QImage::Format_RGB32), stars);

    // RTF import: a document that is not RTF changes nothing; the job's RTF comes in whole.
    PrintJob imported;
    // The job starts with "keep me" and no song key list, so a refused import can be seen leaving
    // it unchanged.
    imported.setDocument(std::make_unique<QTextDocument>("keep me"), nullptr);
    EXPECT_FALSE(imported.importRtf("plain text"));
    EXPECT_EQ(imported.document().toPlainText(), "keep me");
    // The saved job's RTF must import with its picture and lay out to as many pages as the
    // original job.
    ASSERT_TRUE(imported.importRtf(ppback));
    EXPECT_EQ(findImage(imported.document()).convertToFormat(QImage::Format_RGB32), stars);
    EXPECT_EQ(imported.pages().size(), job.pages().size());
}
