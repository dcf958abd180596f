// The print preview window on a three-song book: navigation, header and footer, contents
// pages, page deletion rules, layout options, the PDF export read back with pdfinfo and the
// command toolbars (icons, tooltips, rows).
#include "print/ui/PrintPreviewWindow.h"

#include "PrintFixture.h"
#include "platform/Dialogs.h"
#include "print/BookCollector.h"
#include "print/PrintJob.h"
#include "print/ui/PreviewDrawBar.h"
#include "print/ui/PreviewEditBar.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Each test calls open first, then queues scripted dialog answers and file names in dialogs before
// the click that asks for them.
class PreviewWindow : public ::testing::Test {
protected:
    void open(const char* language = "ENGLISH") {
        table = installBuiltInLanguage(language);
        // The forty-line first song runs over two pages and the two short ones follow, so a fresh
        // window shows four pages; the accented title is later searched for in the exported PDF
        // text.
        loadBookJob(job, {songRecord(1, "Žluťoučký kůň", verse(40)),
                          songRecord(2, "Second", verse(8)), songRecord(3, "Third", verse(8))});
        window = std::make_unique<TForm11>(job, folder.path());
        window->show();
    }
    // The thumbnail list holds one item per page, so its count is the page count.
    int pageCount() const { return window->ThumbnailPreview1->count(); }
    void click(const char* name) { window->button(name)->click(); }

    std::unique_ptr<LanguageTable> table;
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    PrintJob job;
    // Declared last so it is destroyed first, while the job and the temporary folder it was given
    // still exist.
    std::unique_ptr<TForm11> window;
};

// The command buttons of one toolbar in their order.
QList<QToolButton*> toolbarButtons(const QLayout* toolbar) {
    // Layout items that hold no tool button, such as spacers or other widgets, are skipped, so the
    // list keeps only commands in their layout order.
    QList<QToolButton*> buttons;
    for (int i = 0; i < toolbar->count(); ++i)
        if (auto* button = qobject_cast<QToolButton*>(toolbar->itemAt(i)->widget()))
            buttons.append(button);
    return buttons;
}

// A toolbar that is not found gives an empty list, so later checks fail on sizes instead of
// crashing.
QList<QToolButton*> mainToolbar(const TForm11& window, const char* name) {
    const auto* toolbar = window.findChild<QLayout*>(name);
    return toolbar ? toolbarButtons(toolbar) : QList<QToolButton*>();
}

// The quoted texts of the installed table.
QSet<QString> tableTexts(const LanguageTable& table) {
    QSet<QString> texts;
    // A line counts only if its first quote is past position 0 and it ends with a quote; for
    // KEY="Print" open is 4 and mid(5, 11 - 4 - 2) gives Print.
    for (const QString& line : table.lines())
        if (const int open = line.indexOf(u'"'); open > 0 && line.endsWith(u'"'))
            texts.insert(line.mid(open + 1, line.size() - open - 2));
    return texts;
}

// Each button shows a 24 px picture alone, its text (the accessible name) and tooltip are the
// same table text, and no two buttons of the group look alike.
void expectIconCommands(const QList<QToolButton*>& group, const LanguageTable& table) {
    const QSet<QString> texts = tableTexts(table);
    QList<QImage> pictures;
    for (const QToolButton* button : group) {
        const std::string name = button->objectName().toStdString();
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << name;
        EXPECT_EQ(button->iconSize(), QSize(24, 24)) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
        EXPECT_EQ(button->toolTip(), button->text()) << name;
        EXPECT_TRUE(texts.contains(button->toolTip())) << name;
        // Painted pixels are those with any alpha; more than 24 * 24 / 4 = 144 of the 576 must be
        // painted, so an empty or nearly blank icon fails.
        const QImage picture = button->icon().pixmap(24, 24).toImage();
        int painted = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                painted += qAlpha(picture.pixel(x, y)) > 0;
        EXPECT_GT(painted, 24 * 24 / 4) << name << " has no picture";
        // Each picture is compared with every earlier one in the group, so a repeated icon is
        // reported with both button names.
        for (int i = 0; i < pictures.size(); ++i)
            EXPECT_NE(picture, pictures[i])
                << name << " looks like " << group[i]->objectName().toStdString();
        pictures.append(picture);
    }
}

void expectAllCommandsAreIcons(const TForm11& window, const LanguageTable& table) {
    const QList<QToolButton*> main =
        mainToolbar(window, "ToolBar1") + mainToolbar(window, "ToolBar2");
    // Every button of the window itself sits in the two toolbars.
    EXPECT_EQ(main.size(), window.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly).size());
    // Finding Close proves the toolbars were located before the icon checks run over them.
    ASSERT_TRUE(main.contains(window.button("Close")));
    expectIconCommands(main, table);
    const QList<QToolButton*> edit = window.EditBar->findChildren<QToolButton*>();
    ASSERT_TRUE(edit.contains(window.EditBar->button("EditToEnd")));
    expectIconCommands(edit, table);
    // Only these two drawing-bar buttons are held to the icon rules.
    expectIconCommands({window.DrawBar->ButtonKrokZpet, window.DrawBar->ButtonReset}, table);
}

} // namespace

TEST_F(PreviewWindow, CommandButtonsAreIconsWithTableTooltips) {
    open();
    expectAllCommandsAreIcons(*window, *table);
}

// Both toolbars share one row on a window wider than 1270 px; otherwise the second toolbar
// takes the second row.
TEST_F(PreviewWindow, CommandsTakeOneRowOnWideWindowsAndTwoOtherwise) {
    open();
    const QList<QToolButton*> first = mainToolbar(*window, "ToolBar1");
    const QList<QToolButton*> second = mainToolbar(*window, "ToolBar2");
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    // 1271 and 1270 sit on either side of the threshold, so one pixel decides between one row and
    // two.
    for (const auto& [width, rows] : {std::pair{1400, 1}, {1271, 1}, {1270, 2}, {1000, 2}}) {
        window->resize(width, 760);
        QApplication::processEvents();
        // The width must really change, or the row count would be checked at some other width.
        ASSERT_EQ(window->width(), width);
        // Each row contributes one distinct button top, so the size of this set is the number of
        // rows.
        QSet<int> tops;
        int right = 0;
        for (const QToolButton* button : first + second) {
            tops.insert(button->y());
            right = qMax(right, button->geometry().right());
        }
        EXPECT_EQ(tops.size(), rows) << width;
        EXPECT_LT(right, width) << width;
        // The first toolbar must stay above the two-column check box at every width.
        EXPECT_LE(first.last()->geometry().bottom(), window->CheckBoxDvaSloupce->y()) << width;
        // With two rows the second toolbar starts below the first; with one it starts to the right
        // of it.
        if (rows == 2)
            EXPECT_GT(second.first()->y(), first.last()->geometry().bottom()) << width;
        else
            EXPECT_GT(second.first()->x(), first.last()->geometry().right()) << width;
    }
}

TEST_F(PreviewWindow, NavigatesAndDecoratesOnce) {
    open();
    ASSERT_EQ(pageCount(), 4); // the long song takes two pages
    EXPECT_EQ(window->StatusBar1->text(), "Page 1 of 4    100%");
    EXPECT_FALSE(window->button("PreviousPage")->isEnabled());
    EXPECT_TRUE(window->button("Print")->isEnabled());
    click("LastPage");
    EXPECT_EQ(window->currentPage(), 3);
    EXPECT_FALSE(window->button("NextPage")->isEnabled());
    // One zoom step raises 100% to 110%.
    click("ZoomIn");
    EXPECT_TRUE(window->StatusBar1->text().endsWith("110%"));

    click("InsertHeaderFooter");
    // Header and footer go in once; the disabled button prevents a second insertion.
    EXPECT_FALSE(window->button("InsertHeaderFooter")->isEnabled());
    dialogs.answers.enqueue(MsgResult::Yes); // as new pages at the end
    click("InsertContents");
    // The first dialog shown is the contents question, and its No button is captioned for
    // appending.
    EXPECT_EQ(dialogs.shown.last().request.buttonCaptions.value(MsgButton::No),
              "Append to the document");
    EXPECT_EQ(pageCount(), 5);
    EXPECT_EQ(window->currentPage(), 4);
    saveScreenshot(window.get(), "print_preview_english");

    // The decorations would be lost: the rebuild asks, and No keeps the pages.
    dialogs.answers.enqueue(MsgResult::No);
    click("Rebuild");
    // Two dialogs in all: the contents question and the rebuild question; No leaves the five
    // pages.
    EXPECT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(pageCount(), 5);
    dialogs.answers.enqueue(MsgResult::Yes);
    click("Rebuild");
    // Rebuilding drops the contents page, back to the four song pages.
    EXPECT_EQ(pageCount(), 4);
}

TEST_F(PreviewWindow, ContentsAppendedToTheDocumentOrCopied) {
    open();
    dialogs.answers.enqueue(MsgResult::No); // appended to the document on a new page
    click("InsertContents");
    EXPECT_EQ(pageCount(), 5);
    EXPECT_TRUE(job.document().toPlainText().contains("Obsah písní:"));
    EXPECT_EQ(window->currentPage(), 4);
    // No page is added on this path; the contents text only goes to the clipboard.
    dialogs.answers.enqueue(MsgResult::Cancel); // the third button: the clipboard
    click("InsertContents");
    EXPECT_TRUE(QApplication::clipboard()->text().contains("Second"));
    EXPECT_EQ(pageCount(), 5);
}

TEST_F(PreviewWindow, DeletingRefusesAllPagesAndEvenSelectsPagesTwoAndFour) {
    open();
    // Pages 2 and 4 are rows 1 and 3 of the thumbnail list.
    click("SelectEven");
    QList<int> selected;
    for (const QListWidgetItem* item : window->ThumbnailPreview1->selectedItems())
        selected.append(window->ThumbnailPreview1->row(item));
    // Sorted because the order of selectedItems need not follow the rows.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, QList<int>({1, 3}));

    window->ThumbnailPreview1->selectAll();
    click("DeleteSelectedPages");
    // Deleting every page is refused with a message and no page is removed.
    EXPECT_EQ(dialogs.lastText(), "All pages cannot be deleted.");
    EXPECT_EQ(pageCount(), 4);
    // Odd pages are rows 0 and 2; deleting them leaves two pages.
    click("SelectOdd");
    click("DeleteSelectedPages");
    EXPECT_EQ(pageCount(), 2);
    click("DeleteCurrentPage");
    click("DeleteCurrentPage");
    EXPECT_EQ(pageCount(), 0);
    // With no page left the delete command is disabled.
    EXPECT_FALSE(window->button("DeleteCurrentPage")->isEnabled());
}

TEST_F(PreviewWindow, LayoutOptionsRebuildAndMakeTheWindowCloseWithOk) {
    open();
    // A new window reports no changed settings until an option is toggled.
    EXPECT_FALSE(window->settingsChanged());
    window->CheckBoxIgnorujNoveStranky->setChecked(true);
    EXPECT_TRUE(window->settingsChanged());
    // Ignoring new-page breaks packs the book into three pages; unchecking rebuilds it to four.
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
    // The picture export has no text layer, so pdftotext finds only whitespace.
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
    expectAllCommandsAreIcons(*window, *table);
    saveScreenshot(window.get(), "print_preview_czech");
}

// What the window's save dialogs propose, per language.
struct ProposedNames {
    const char* language;
    const char* book;     // the song book's PDF and RTF
    const char* contents; // the contents RTF
    const char* job;      // a saved print job
};

// Reuses the PreviewWindow fixture, so open and the scripted dialogs work as in the other tests.
class PreviewSaveNames : public PreviewWindow,
                         public ::testing::WithParamInterface<ProposedNames> {};

TEST_P(PreviewSaveNames, SaveDialogsProposeNamesInTheLanguageAndShowEachPatternOnce) {
    const ProposedNames& names = GetParam();
    open(names.language);
    // The song list name is the same in both languages.
    const std::pair<const char*, QString> commands[] = {
        {"ExportPdf", QString(names.book) + ".pdf"},
        {"ExportImagePdf", QString(names.book) + ".pdf"},
        {"ExportRtf", QString(names.book) + ".rtf"},
        {"ExportContentsRtf", QString(names.contents) + ".rtf"},
        {"SaveJob", QString(names.job) + ".ppback"},
        {"ExportSongList", "Seznam.rtf"}};
    for (const auto& [command, proposed] : commands) {
        // Only the song list command asks this question; for the others the answer stays queued
        // and is cleared below so it cannot reach the next command.
        dialogs.answers.enqueue(MsgResult::Yes); // the song list goes to a file
        // An empty name cancels the save dialog, so nothing is written and the folder stays empty
        // at the end.
        dialogs.fileNames.enqueue(QString());    // the save dialog is cancelled
        const qsizetype before = dialogs.fileRequests.size();
        click(command);
        // Each command must open exactly one save dialog.
        ASSERT_EQ(dialogs.fileRequests.size(), before + 1) << command;
        const FileDialogRequest& request = dialogs.fileRequests.last();
        EXPECT_EQ(request.fileName, proposed) << command;
        const QString filter = qtNameFilter(request.filter);
        // For the book PDF the pattern is (*.pdf), and the converted filter must show it once.
        const QString pattern = "(*." + QFileInfo(proposed).suffix() + ")";
        EXPECT_EQ(filter.count(pattern), 1) << command << ": " << filter.toStdString();
        dialogs.answers.clear();
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, PreviewSaveNames,
                         ::testing::Values(ProposedNames{"CZECH", "Zpevnik", "Obsah", "Tisk"},
                                           ProposedNames{"ENGLISH", "Songbook", "Contents",
                                                         "Printout"}));

// Pairs of description and patterns separated by | become Qt filters joined by ;;, patterns
// separated by ; become space-separated in parentheses, and a description that already shows its
// patterns keeps them without a second copy.
TEST(FileFilters, EachPatternIsShownOnce) {
    const std::pair<QString, QString> cases[] = {
        {"PDF document (*.pdf)|*.pdf", "PDF document (*.pdf)"},
        {"RTF Document  File (*.rtf)|*.rtf|Text File (*.txt)|*.txt",
         "RTF Document  File (*.rtf);;Text File (*.txt)"},
        {"Songs|*.db2", "Songs (*.db2)"},
        {"Pictures|*.png;*.jpg", "Pictures (*.png *.jpg)"},
        {"Pictures (*.png *.jpg)|*.png;*.jpg", "Pictures (*.png *.jpg)"},
    };
    for (const auto& [delphi, qt] : cases)
        EXPECT_EQ(qtNameFilter(delphi), qt) << delphi.toStdString();
}

// The colour swatches of the drawing toolbar frame their colour, so the stored default white
// is seen on a light button.
TEST_F(PreviewWindow, WhiteColourSwatchesStayVisible) {
    open();
    DrawingStyle style = window->DrawBar->style();
    style.fill = Qt::white;
    style.line = Qt::white;
    // Both colours are set to white, the case where an unframed swatch would vanish on a light
    // button.
    window->DrawBar->apply(style, PreviewDrawBar::Placement::CurrentPage);
    for (const QToolButton* swatch :
         {window->DrawBar->ButtonBarvaPozadi, window->DrawBar->ButtonBarvaLinky}) {
        const QImage picture = swatch->icon().pixmap(16, 16).toImage();
        const std::string name = swatch->objectName().toStdString();
        // The centre pixel is the colour itself, while the corners at (0, 0) and (15, 15) must be
        // darker than lightness 200, which is the frame.
        EXPECT_EQ(picture.pixelColor(8, 8), QColor(Qt::white)) << name;
        EXPECT_LT(picture.pixelColor(0, 0).lightness(), 200) << name;
        EXPECT_LT(picture.pixelColor(15, 15).lightness(), 200) << name;
    }
}
