// Printing pages on a printer, read back from Qt's PDF printer with pdfinfo and pdftotext:
// page range, copies, order and paper; the same text size and place as the PDF export; the
// print dialog through the dialog seam; the preview window's "Tisk" button; the log entry when
// the system has no printer.
#include "PrintFixture.h"
#include "print/BookCollector.h"
#include "print/BookPages.h"
#include "print/PageExport.h"
#include "print/PrintJob.h"
#include "print/ui/PagePrinter.h"
#include "print/ui/PrintPreviewWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace {

// The box of the first word `word` on a page: x, y, width, height in points.
QRectF wordBox(const QString& pdf, int page, const QString& word) {
    const QString html = runTool(
        "pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    const QRegularExpression box(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">" +
        QRegularExpression::escape(word) + "</word>");
    const auto m = box.match(html);
    if (!m.hasMatch())
        return {};
    const qreal x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
    return {x, y, m.captured(3).toDouble() - x, m.captured(4).toDouble() - y};
}

// The first song title found on each page of the PDF, in page order.
QStringList titlesOnPages(const QString& pdf, const QStringList& titles) {
    QStringList found;
    for (int page = 1; page <= pdfPageCount(pdf); ++page) {
        const QString text = pdfPageText(pdf, page);
        QString title = "-";
        for (const QString& t : titles)
            if (text.contains(t))
                title = t;
        found << title;
    }
    return found;
}

class Printing : public ::testing::Test {
protected:
    Printing() {
        QDir().mkpath(folder.path("PRINT"));
        loadBookJob(job, {songRecord(1, "Alpha", verse(8)), songRecord(2, "Bravo", verse(8)),
                          songRecord(3, "Charlie", verse(8)), songRecord(4, "Delta", verse(8))});
        job.rebuild();
    }
    QString pdfPath(const QString& name) const { return folder.path("PRINT", name); }
    // A PDF printer on a file, as the print dialog leaves it.
    static void toPdf(QPrinter& printer, const QString& path) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }

    TempProgramFolder folder;
    EnglishTexts texts;
    ScriptedDialogs dialogs;
    PrintJob job;
    const QStringList titles{"Alpha", "Bravo", "Charlie", "Delta"};
};

} // namespace

TEST_F(Printing, PagesPrintAtTheSizeAndPlaceOfThePdfExport) {
    ASSERT_EQ(job.pages().size(), 4);
    QPrinter printer;
    toPdf(printer, pdfPath("printed.pdf"));
    ASSERT_TRUE(printPages(printer, job.pages()));
    QString error;
    ASSERT_TRUE(
        PageExport::writeFile(pdfPath("exported.pdf"), PageExport::pdf(job.pages()), &error));

    EXPECT_EQ(titlesOnPages(pdfPath("printed.pdf"), titles), titles);
    const QString info = runTool("pdfinfo", {pdfPath("printed.pdf")});
    // Standard A4 for a printer (the PDF export writes the exact millimetres).
    EXPECT_TRUE(info.contains("595 x 842 pts (A4)")) << info.toStdString();
    // Replayed without a resolution scale: every word where the export puts it, as large.
    for (const char* word : {"Band", "Line", "song"}) {
        const QRectF printed = wordBox(pdfPath("printed.pdf"), 2, word);
        const QRectF exported = wordBox(pdfPath("exported.pdf"), 2, word);
        ASSERT_FALSE(exported.isEmpty()) << word;
        EXPECT_NEAR(printed.x(), exported.x(), 0.5) << word;
        EXPECT_NEAR(printed.y(), exported.y(), 0.5) << word;
        EXPECT_NEAR(printed.height(), exported.height(), 0.2) << word;
    }
}

TEST_F(Printing, RangeCopiesOrderAndPaperFollowThePrinter) {
    struct Case {
        int from, to, copies;
        bool collate, lastFirst;
        QStringList sheets;
    };
    const QList<Case> cases{
        {2, 3, 2, true, false, {"Bravo", "Charlie", "Bravo", "Charlie"}},
        {2, 3, 2, false, false, {"Bravo", "Bravo", "Charlie", "Charlie"}},
        {0, 0, 1, true, true, {"Delta", "Charlie", "Bravo", "Alpha"}},
        {3, 9, 1, true, false, {"Charlie", "Delta"}}, // a range past the end stops at the end
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        QPrinter printer;
        const QString path = pdfPath(QString("case%1.pdf").arg(n++));
        toPdf(printer, path);
        if (c.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        }
        printer.setCopyCount(c.copies);
        printer.setCollateCopies(c.collate);
        printer.setPageOrder(c.lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        // Qt's PDF printer makes no copies itself: every copy is sent.
        ASSERT_FALSE(printer.supportsMultipleCopies());
        ASSERT_TRUE(printPages(printer, job.pages()));
        EXPECT_EQ(titlesOnPages(path, titles), c.sheets);
    }
    // A range with no page prints nothing.
    QPrinter printer;
    toPdf(printer, pdfPath("none.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(7, 9);
    EXPECT_FALSE(printPages(printer, job.pages()));
    EXPECT_FALSE(QFile::exists(pdfPath("none.pdf")));

    // A landscape page goes out on landscape paper.
    QList<Page> landscape{job.pages().first()};
    landscape[0].size = QSize(29700, 21000);
    toPdf(printer, pdfPath("landscape.pdf"));
    printer.setPrintRange(QPrinter::AllPages);
    ASSERT_TRUE(printPages(printer, landscape));
    EXPECT_TRUE(runTool("pdfinfo", {pdfPath("landscape.pdf")}).contains("842 x 595 pts (A4)"));
}

TEST_F(Printing, PrintDialogDecidesAndAFailedPrinterIsReported) {
    PagePrinter printer(folder.path("PRINT"), nullptr);
    // Cancelled: the dialog saw the page count, nothing printed.
    EXPECT_FALSE(printer.print(job.pages(), "Songs"));
    ASSERT_EQ(dialogs.printRequests.size(), 1);
    EXPECT_EQ(dialogs.printRequests[0].pageCount, 4);
    EXPECT_EQ(dialogs.printRequests[0].caption, "Print");

    dialogs.printAnswers.enqueue({true, pdfPath("chosen.pdf"), 4, 4, 1});
    EXPECT_TRUE(printer.print(job.pages(), "Songs"));
    EXPECT_EQ(titlesOnPages(pdfPath("chosen.pdf"), titles), QStringList{"Delta"});

    dialogs.printAnswers.enqueue({true, folder.path("PRINT", "missing/folder/x.pdf")});
    EXPECT_FALSE(printer.print(job.pages(), "Songs"));
    EXPECT_TRUE(dialogs.lastText().startsWith("Printing failed: "));
    EXPECT_TRUE(dialogs.lastText().contains("missing")) << dialogs.lastText().toStdString();
}

TEST_F(Printing, WithoutAPrinterThePdfPrinterIsUsedAndLogged) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    PagePrinter printer(folder.path("PRINT"), nullptr);
    // The PDF printer proposes a file named after the title ("/" cannot be in a file name).
    dialogs.printAnswers.enqueue({});
    EXPECT_TRUE(printer.print(job.pages(), "AC/DC"));
    EXPECT_EQ(pdfPageCount(pdfPath("AC_DC.pdf")), 4);
    QFile log(folder.path("SETTINGS", "LogFile.mlog"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count(" - No printer detected in system.\r\n"), 1);
}

TEST_F(Printing, PreviewWindowPrintButtonPrintsThePages) {
    TForm11 window(job, folder.root());
    QToolButton* print = window.button("Print");
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isEnabled());
    const QString status = window.StatusBar1->text();
    dialogs.printAnswers.enqueue({true, pdfPath("preview.pdf")});
    print->click();
    EXPECT_EQ(titlesOnPages(pdfPath("preview.pdf"), titles), titles);
    EXPECT_EQ(window.StatusBar1->text(), status);
}

TEST_F(Printing, ThePrintZoomScalesThePrintedPages) {
    TForm11 window(job, folder.root());
    dialogs.printAnswers.enqueue({true, pdfPath("full.pdf")});
    window.button("Print")->click();
    window.EditZoomTisku->setValue(50);
    dialogs.printAnswers.enqueue({true, pdfPath("half.pdf")});
    window.button("Print")->click();
    // The field's range is that of the print zoom.
    window.EditZoomTisku->setValue(1000);
    EXPECT_EQ(window.EditZoomTisku->value(), 400);
    for (const char* word : {"Band", "Line"}) {
        const QRectF full = wordBox(pdfPath("full.pdf"), 2, word);
        const QRectF half = wordBox(pdfPath("half.pdf"), 2, word);
        ASSERT_FALSE(full.isEmpty()) << word;
        EXPECT_NEAR(half.height(), full.height() / 2, 0.3) << word;
        EXPECT_NEAR(half.x(), full.x() / 2, 1.0) << word;
    }
}

TEST_F(Printing, PrintingLeavesEditModeAndPrintsTheEditedDocument) {
    TForm11 window(job, folder.root());
    window.button("EditMode")->click();
    ASSERT_TRUE(window.editMode());
    QTextCursor cursor(window.RxRichEdit3->document());
    cursor.insertText("Zulu ");
    dialogs.printAnswers.enqueue({true, pdfPath("edited.pdf")});
    window.button("Print")->click();
    EXPECT_FALSE(window.editMode());
    EXPECT_TRUE(pdfPageText(pdfPath("edited.pdf"), 1).contains("Zulu"));
    EXPECT_EQ(titlesOnPages(pdfPath("edited.pdf"), titles), titles);
}

TEST_F(Printing, CurrentAndSelectedPagesPrintThroughTheDialog) {
    TForm11 window(job, folder.root());
    window.showPage(2);
    dialogs.printAnswers.enqueue({true, pdfPath("current.pdf")});
    window.button("PrintCurrentPage")->click();
    EXPECT_EQ(titlesOnPages(pdfPath("current.pdf"), titles), QStringList{"Charlie"});
    EXPECT_EQ(dialogs.printRequests.last().pageCount, 1);

    window.ThumbnailPreview1->clearSelection();
    for (int row : {3, 0, 1})
        window.ThumbnailPreview1->item(row)->setSelected(true);
    dialogs.printAnswers.enqueue({true, pdfPath("selected.pdf")});
    window.button("PrintSelectedPages")->click();
    // Selected pages print in page order, on A4 paper.
    EXPECT_EQ(titlesOnPages(pdfPath("selected.pdf"), titles),
              (QStringList{"Alpha", "Bravo", "Delta"}));
    EXPECT_TRUE(runTool("pdfinfo", {pdfPath("selected.pdf")}).contains("595 x 842 pts (A4)"));
    // The dialog's page range counts within the selection.
    EXPECT_EQ(dialogs.printRequests.last().pageCount, 3);
    dialogs.printAnswers.enqueue({true, pdfPath("ranged.pdf"), 3, 3, 1});
    window.button("PrintSelectedPages")->click();
    EXPECT_EQ(titlesOnPages(pdfPath("ranged.pdf"), titles), QStringList{"Delta"});

    // Nothing selected: a message, no print dialog.
    window.ThumbnailPreview1->clearSelection();
    const qsizetype requests = dialogs.printRequests.size();
    window.button("PrintSelectedPages")->click();
    EXPECT_EQ(dialogs.printRequests.size(), requests);
    EXPECT_EQ(dialogs.lastText(), "No pages are selected.");
}
