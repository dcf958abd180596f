// The page "Náhled tisku": the shown song's pages as they print, with thumbnails; the same
// page count as `lyravox-cli book` makes of the song (read back with pdfinfo), the two-column
// options of the print preview window, thumbnail clicks, and the pages following song
// changes, transposition and looks; no room for text and no song give no pages.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "print/BookCollector.h"
#include "print/PageExport.h"
#include "print/PdfReaders.h"
#include "print/PrintJob.h"
#include "print/ui/PageThumbnails.h"
#include "print/ui/PageView.h"
#include "print/ui/PrintPreviewWindow.h"
#include "print/ui/PrintViewPage.h"
#include "settings/ColorText.h"
#include "settings/Look.h"
#include "settings/LookFile.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

struct Quiet : BookCollectorHost {
    void songCollected(int, int) override {}
    bool abortRequested() override { return false; }
};

class PrintTab : public MainWindowTest {
protected:
    void startIn(const char* language) {
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", language));
        start();
        ASSERT_TRUE(window && window->startupSucceeded());
        tab = ui().printView;
        ASSERT_NE(tab, nullptr);
    }
    // Gives song `row` a song text of `lines` chord and lyric lines (several pages).
    void makeLong(int row, int lines) {
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("[C]Line %1 of the [G7]song goes [Ami]on").arg(i + 1);
        StringTable table = window->songTable();
        table.setCell(column(SongColumn::DB), row, text.join("\r\n"));
        table.setCell(column(SongColumn::Vzhled), row, QString());
        window->setSongTable(table);
    }
    void clearOwnLook() {
        StringTable table = window->songTable();
        for (int row = 1; row < table.rowCount(); ++row)
            table.setCell(column(SongColumn::Vzhled), row, QString());
        window->setSongTable(table);
    }
    void clickTab() {
        const QRect rect = ui().TabSet1->tabRect(TForm1::NahledTisku);
        QTest::mouseClick(ui().TabSet1, Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }
    void setPreviewOptions(bool two, bool forced) {
        ASSERT_TRUE(WriteBoolC(window->settingsPath(), "Nastaveni", "PamatujDvaSloupce", two));
        ASSERT_TRUE(WriteBoolC(window->settingsPath(), "Nastaveni", "PamatujVynutitDvaSl", forced));
    }
    // The pages `lyravox-cli book` makes of the song with the window's look and database.
    int cliPages(const QString& id, const QStringList& options = {}) {
        const QString pdf = out.filePath("book.pdf");
        QFile::remove(pdf);
        QProcess process;
        process.start(LYRAVOX_CLI,
                      QStringList{"book", folder.path("DATABASE", window->database().currentFile()),
                                  "--ids", id, "--contents", "none", "--look",
                                  folder.path("LYRAVOX", window->lookFile()), "--out", pdf} +
                          options);
        process.waitForFinished(120000);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return pdfPageCount(pdf);
    }
    QString pdfText(int page) {
        const QString pdf = out.filePath("tab.pdf");
        EXPECT_TRUE(PageExport::writeFile(pdf, PageExport::pdf(tab->pages()), nullptr));
        return pdfPageText(pdf, page);
    }
    QString id(int row) const { return window->songTable().cell(column(SongColumn::Id), row); }

    PrintViewPage* tab = nullptr;
    QTemporaryDir out;
};

} // namespace

TEST_F(PrintTab, ShowsAsManyPagesAsTheBookOfTheSongInOneAndTwoColumns) {
    startIn("Czech");
    makeLong(2, 160);
    window->action("Database_Ulozit")->trigger();
    ASSERT_TRUE(window->database().isSaved());
    ui().AdvStringGrid1->selectGridRow(2, true);
    EXPECT_EQ(tab->pageCount(), 0); // nothing is laid out while the page is hidden
    clickTab();
    ASSERT_EQ(ui().Notebook1->currentIndex(), TForm1::NahledTisku);
    EXPECT_TRUE(tab->PrintPreview2->hasFocus());
    const int pages = tab->pageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(pages, cliPages(id(2)));
    EXPECT_EQ(tab->ThumbnailPreview1->count(), pages);
    EXPECT_EQ(tab->PrintPreview2->zoomMode(), PageZoom::WholePage);
    EXPECT_TRUE(pdfText(1).contains("Line 1 of the")) << pdfText(1).toStdString();

    // The options of the print preview window, read when the page is laid out again.
    setPreviewOptions(true, false);
    window->Refresh();
    const int twoColumns = tab->pageCount();
    EXPECT_LT(twoColumns, pages);
    EXPECT_EQ(twoColumns, cliPages(id(2), {"--two-columns"}));
    setPreviewOptions(false, true);
    window->Refresh();
    EXPECT_EQ(tab->pageCount(), cliPages(id(2), {"--force-two-columns"}));

    // The print preview window of the same song remembers the same options and shows the
    // same pages in the same thumbnail list.
    setPreviewOptions(true, false);
    window->Refresh();
    BookInput input;
    input.look = window->look();
    input.setup = PageSetup::fromLook(input.look);
    Quiet quiet;
    BookCollection book = NacteniRXdoPrint({window->songTable().row(2)}, input, quiet);
    PrintJob job;
    job.layout = BookLayout::fromLook(window->look());
    job.setDocument(std::move(book.document), std::move(book.songKeyList));
    TForm11 preview(job, folder.root());
    EXPECT_TRUE(preview.CheckBoxDvaSloupce->isChecked());
    EXPECT_EQ(preview.ThumbnailPreview1->count(), tab->pageCount());
    EXPECT_EQ(tab->pageCount(), twoColumns);
    screenshot("print-tab-czech");
}

TEST_F(PrintTab, AThumbnailClickShowsItsPage) {
    startIn("Czech");
    makeLong(1, 160);
    ui().AdvStringGrid1->selectGridRow(1, true);
    clickTab();
    ASSERT_GE(tab->pageCount(), 3);
    EXPECT_EQ(tab->currentPage(), 0);
    EXPECT_EQ(tab->LabelStrana->text(), QString("Stránka 1 z %1").arg(tab->pageCount()));
    QListWidget* thumbnails = tab->ThumbnailPreview1;
    const QRect second = thumbnails->visualItemRect(thumbnails->item(1));
    QTest::mouseClick(thumbnails->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(tab->currentPage(), 1);
    EXPECT_EQ(tab->LabelStrana->text(), QString("Stránka 2 z %1").arg(tab->pageCount()));
    // The page shown is the second page, whole in the view.
    const auto bytes = [](const Page& page) {
        return QByteArray(page.picture.data(), page.picture.size());
    };
    EXPECT_EQ(bytes(tab->PrintPreview2->page()), bytes(tab->pages()[1]));
    const QSize shown = tab->PrintPreview2->pageSizeOnScreen();
    EXPECT_LE(shown.height(), tab->PrintPreview2->viewport()->height());
    EXPECT_LE(shown.width(), tab->PrintPreview2->viewport()->width());
    // Laid out again for the same song (a transposition), the page stays and shows the new
    // chords.
    const QString before = pdfText(2);
    window->action("Transpozice_Nahoru")->trigger();
    EXPECT_EQ(tab->currentPage(), 1);
    EXPECT_NE(pdfText(2), before);
    EXPECT_TRUE(before.contains(QRegularExpression("\\bG7\\b"))) << before.toStdString();
    EXPECT_FALSE(pdfText(2).contains(QRegularExpression("\\bG7\\b")));
}

TEST_F(PrintTab, PagesFollowTheSongAndTheLookAndAreEmptyWithoutRoomForText) {
    startIn("English");
    clearOwnLook();
    ui().AdvStringGrid1->selectGridRow(1, true);
    clickTab();
    ASSERT_GE(tab->pageCount(), 1);
    const QString first = ui().RxRichEdit1->document()->begin().text().trimmed();
    EXPECT_TRUE(pdfText(1).contains(first)) << first.toStdString();
    EXPECT_EQ(tab->LabelStrana->text(), QString("Page 1 of %1").arg(tab->pageCount()));

    // Another song: its pages, from the first.
    ui().AdvStringGrid1->selectGridRow(3, true);
    const QString third = ui().RxRichEdit1->document()->begin().text().trimmed();
    ASSERT_NE(third, first);
    EXPECT_EQ(tab->currentPage(), 0);
    EXPECT_TRUE(pdfText(1).contains(third)) << third.toStdString();

    // Another look: the paper takes its background, in the view and the thumbnails.
    const QColor white(Qt::white);
    ASSERT_EQ(toQColor(window->look().color("Color2Color")), white);
    QColor paper = white;
    for (int i = 0; i < ui().ComboBox7->count() && paper == white; ++i) {
        ui().ComboBox7->activated(i);
        paper = toQColor(window->look().color("Color2Color"));
    }
    ASSERT_NE(paper, white); // the built-in looks have coloured paper too
    ASSERT_GE(tab->pageCount(), 1);
    EXPECT_EQ(pagePixmap(tab->pages()[0], 0.2).toImage().pixelColor(3, 3), paper);
    const QListWidgetItem* thumbnail = tab->ThumbnailPreview1->item(0);
    const QSize icon = tab->ThumbnailPreview1->iconSize();
    EXPECT_EQ(thumbnail->icon().pixmap(icon).toImage().pixelColor(3, 3), paper);
    // The selected (current) thumbnail is not tinted by the selection colour.
    EXPECT_TRUE(thumbnail->isSelected());
    EXPECT_EQ(thumbnail->icon().pixmap(icon, QIcon::Selected).toImage().pixelColor(3, 3), paper);
    screenshot("print-tab-english");

    // Margins that leave no room: no pages and the notice in red.
    Look& look = window->look();
    look.setNumber("OkrajHorni", 15000);
    look.setNumber("OkrajDolni", 15000);
    ASSERT_TRUE(UlozVzhled(look, window->lookFile()));
    window->Refresh();
    EXPECT_EQ(tab->pageCount(), 0);
    EXPECT_EQ(tab->ThumbnailPreview1->count(), 0);
    EXPECT_FALSE(tab->PrintPreview2->hasPage());
    EXPECT_EQ(window->statusText(),
              "The margins, header and footer leave no room for text on the page.");
    EXPECT_EQ(window->statusColor(), DatabaseView::StatusColor::Red);
}

// "---NewPage---" shows no break on screen, but the print view, the song's PDF export and the
// song book start a new page there, all with the same pages.
TEST_F(PrintTab, ASongsPageBreakStartsANewPageInThePrintViewAndItsPdf) {
    startIn("English");
    StringTable table = window->songTable();
    table.setCell(column(SongColumn::DB), 2,
                  "[C]Before the break\r\n---NewPage---\r\n[G]After the break");
    table.setCell(column(SongColumn::Vzhled), 2, QString());
    window->setSongTable(table);
    window->action("Database_Ulozit")->trigger();
    ui().AdvStringGrid1->selectGridRow(2, true);
    clickTab();
    ASSERT_EQ(tab->pageCount(), 2);
    EXPECT_TRUE(pdfText(1).contains("Before the break")) << pdfText(1).toStdString();
    EXPECT_FALSE(pdfText(1).contains("After the break"));
    EXPECT_TRUE(pdfText(2).contains("After the break")) << pdfText(2).toStdString();
    EXPECT_EQ(cliPages(id(2)), 2);
    // The screen shows neither the marker nor a break.
    EXPECT_FALSE(ui().RxRichEdit1->toPlainText().contains("NewPage"));

    const QString pdf = out.filePath("song.pdf");
    dialogs.fileNames.enqueue(pdf);
    window->action("Pisne_Export_PDF")->trigger();
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_TRUE(pdfPageText(pdf, 2).contains("After the break"));
}

TEST_F(PrintTab, PreviewExportsWriteThePageViewAsShown) {
    startIn("English");
    makeLong(2, 120); // more than one printed page
    ui().AdvStringGrid1->selectGridRow(2, true);
    QApplication::processEvents();
    const ::Page& shown = ui().PrintPreview1->page();
    ASSERT_FALSE(shown.size.isEmpty());
    // pdfinfo gives the page size in points; the page view's page is in hundredths of a mm.
    const auto pageSize = [](const QString& pdf) {
        const auto m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")
                           .match(runTool("pdfinfo", {pdf}));
        return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    };
    const QSizeF expected(shown.size.width() / 2540.0 * 72, shown.size.height() / 2540.0 * 72);

    const QString text = out.filePath("view.pdf");
    dialogs.fileNames.enqueue(text);
    window->action("Pisne_Export_PDF_Nahled")->trigger();
    EXPECT_EQ(pdfPageCount(text), 1);
    EXPECT_NEAR(pageSize(text).width(), expected.width(), 1);
    EXPECT_NEAR(pageSize(text).height(), expected.height(), 1);
    EXPECT_TRUE(pdfPageText(text, 1).contains("Line 1 of the"))
        << pdfPageText(text, 1).toStdString();

    const QString pictures = out.filePath("view-pictures.pdf");
    dialogs.fileNames.enqueue(pictures);
    window->action("Pisne_Export_PDF_BMP_Nahled")->trigger();
    EXPECT_EQ(pdfPageCount(pictures), 1);
    EXPECT_NEAR(pageSize(pictures).width(), expected.width(), 1);
    EXPECT_FALSE(pdfPageText(pictures, 1).contains("Line 1")); // a picture, no text

    // The printed pages are another thing: the long song takes more than one.
    const QString printed = out.filePath("printed.pdf");
    dialogs.fileNames.enqueue(printed);
    window->action("Pisne_Export_PDF")->trigger();
    EXPECT_GT(pdfPageCount(printed), 1);
}
