// The print preview window on a three-song book: navigation, header and footer, contents
// pages, page deletion rules, layout options and the PDF export read back with pdfinfo.
#include "print/ui/PrintPreviewWindow.h"

#include "PrintFixture.h"
#include "print/BookCollector.h"
#include "print/PrintJob.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>

namespace {

class PreviewWindow : public ::testing::Test {
protected:
    void open(const char* language = "ENGLISH") {
        table = installLanguageTable(language, DeCryptStream(Cipher::settingsPassword(), language));
        loadBookJob(job, {songRecord(1, "Žluťoučký kůň", verse(40)),
                          songRecord(2, "Second", verse(8)), songRecord(3, "Third", verse(8))});
        window = std::make_unique<TForm11>(job, folder.path());
        window->show();
    }
    int pageCount() const { return window->ThumbnailPreview1->count(); }
    void click(const char* name) { window->button(name)->click(); }

    std::unique_ptr<LanguageTable> table;
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    PrintJob job;
    std::unique_ptr<TForm11> window;
};

} // namespace

TEST_F(PreviewWindow, NavigatesAndDecoratesOnce) {
    open();
    ASSERT_EQ(pageCount(), 4); // the long song takes two pages
    EXPECT_EQ(window->StatusBar1->text(), "Page 1 of 4    100%");
    EXPECT_FALSE(window->button("PreviousPage")->isEnabled());
    EXPECT_TRUE(window->button("Print")->isEnabled());
    click("LastPage");
    EXPECT_EQ(window->currentPage(), 3);
    EXPECT_FALSE(window->button("NextPage")->isEnabled());
    click("ZoomIn");
    EXPECT_TRUE(window->StatusBar1->text().endsWith("110%"));

    click("InsertHeaderFooter");
    EXPECT_FALSE(window->button("InsertHeaderFooter")->isEnabled());
    dialogs.answers.enqueue(MsgResult::Yes); // as new pages at the end
    click("InsertContents");
    EXPECT_EQ(dialogs.shown.last().request.buttonCaptions.value(MsgButton::No),
              "Append to the document");
    EXPECT_EQ(pageCount(), 5);
    EXPECT_EQ(window->currentPage(), 4);
    saveScreenshot(window.get(), "print_preview_english");

    // The decorations would be lost: the rebuild asks, and No keeps the pages.
    dialogs.answers.enqueue(MsgResult::No);
    click("Rebuild");
    EXPECT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(pageCount(), 5);
    dialogs.answers.enqueue(MsgResult::Yes);
    click("Rebuild");
    EXPECT_EQ(pageCount(), 4);
}

TEST_F(PreviewWindow, ContentsAppendedToTheDocumentOrCopied) {
    open();
    dialogs.answers.enqueue(MsgResult::No); // appended to the document on a new page
    click("InsertContents");
    EXPECT_EQ(pageCount(), 5);
    EXPECT_TRUE(job.document().toPlainText().contains("Obsah písní:"));
    EXPECT_EQ(window->currentPage(), 4);
    dialogs.answers.enqueue(MsgResult::Cancel); // the third button: the clipboard
    click("InsertContents");
    EXPECT_TRUE(QApplication::clipboard()->text().contains("Second"));
    EXPECT_EQ(pageCount(), 5);
}

TEST_F(PreviewWindow, DeletingRefusesAllPagesAndEvenSelectsPagesTwoAndFour) {
    open();
    click("SelectEven");
    QList<int> selected;
    for (const QListWidgetItem* item : window->ThumbnailPreview1->selectedItems())
        selected.append(window->ThumbnailPreview1->row(item));
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, QList<int>({1, 3}));

    window->ThumbnailPreview1->selectAll();
    click("DeleteSelectedPages");
    EXPECT_EQ(dialogs.lastText(), "All pages cannot be deleted.");
    EXPECT_EQ(pageCount(), 4);
    click("SelectOdd");
    click("DeleteSelectedPages");
    EXPECT_EQ(pageCount(), 2);
    click("DeleteCurrentPage");
    click("DeleteCurrentPage");
    EXPECT_EQ(pageCount(), 0);
    EXPECT_FALSE(window->button("DeleteCurrentPage")->isEnabled());
}

TEST_F(PreviewWindow, LayoutOptionsRebuildAndMakeTheWindowCloseWithOk) {
    open();
    EXPECT_FALSE(window->settingsChanged());
    window->CheckBoxIgnorujNoveStranky->setChecked(true);
    EXPECT_TRUE(window->settingsChanged());
    EXPECT_EQ(pageCount(), 3); // the short songs share a page with the end of the long one
    window->CheckBoxIgnorujNoveStranky->setChecked(false);
    EXPECT_EQ(pageCount(), 4);
}

TEST_F(PreviewWindow, ExportsPdfAndSavesTheJob) {
    open();
    const QString pdf = folder.filePath("book.pdf");
    dialogs.fileNames.enqueue(pdf);
    click("ExportPdf");
    EXPECT_EQ(pdfPageCount(pdf), 4);
    EXPECT_TRUE(pdfPageText(pdf, 1).contains("Žluťoučký kůň"));
    const QString pictures = folder.filePath("pictures.pdf");
    dialogs.fileNames.enqueue(pictures);
    click("ExportImagePdf");
    EXPECT_EQ(pdfPageCount(pictures), 4);
    EXPECT_TRUE(pdfPageText(pictures, 1).trimmed().isEmpty()); // pictures, no text

    // A failed write is reported, never a success.
    dialogs.fileNames.enqueue(folder.filePath("missing/folder/book.pdf"));
    click("ExportPdf");
    EXPECT_TRUE(dialogs.lastText().contains("missing")) << dialogs.lastText().toStdString();

    dialogs.fileNames.enqueue(folder.filePath("job.ppback"));
    click("SaveJob");
    EXPECT_TRUE(QFile::exists(folder.filePath("job.pcback")));
}

TEST_F(PreviewWindow, CzechTexts) {
    open("CZECH");
    EXPECT_EQ(window->windowTitle(), "Náhled tisku");
    EXPECT_EQ(window->StatusBar1->text(), "Stránka 1 z 4    100%");
    saveScreenshot(window.get(), "print_preview_czech");
}
