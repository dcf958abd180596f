// TForm11's edit mode, drawing with undo, RTF export and import, the song and key list export
// and the header and footer settings, driven through named controls and the scripted dialogs.
#include "PrintFixture.h"
#include "platform/RichText.h"
#include "print/BookCollector.h"
#include "print/EditMarkers.h"
#include "print/PageExport.h"
#include "print/PageFile.h"
#include "print/Paginator.h"
#include "print/PrintJob.h"
#include "print/ui/FormattedTextWindow.h"
#include "print/ui/PageCanvas.h"
#include "print/ui/PreviewDrawBar.h"
#include "print/ui/PreviewEditBar.h"
#include "print/ui/PrintPreviewWindow.h"
#include "settings/LookFile.h"
#include "settings/ProtectedIni.h"
#include "settings/RecordingLookOwner.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/Unrtf.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

class PreviewEdit : public ::testing::Test {
protected:
    void open(const char* language = "ENGLISH") {
        table = installBuiltInLanguage(language);
        loadBookJob(job, {songRecord(1, "One", verse(40)), songRecord(2, "Second", verse(8)),
                          songRecord(3, "Third", verse(8))});
        window = std::make_unique<TForm11>(job, folder.root());
        window->resize(1400, 900);
        window->show();
    }
    int pageCount() const { return window->ThumbnailPreview1->count(); }
    void click(const char* name) { window->button(name)->click(); }
    QImage shownPage() const { return window->pageLabel->pixmap().toImage(); }
    static QImage pageImage(const Page& page) {
        QImage image(page.picture.boundingRect().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PageExport::drawPage(painter, page);
        return image;
    }
    QByteArray readAll(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // A stroke on the page canvas from `from` to `to`, released with or without Shift.
    void stroke(QPoint from, QPoint to, bool shift) {
        QTest::mousePress(window->pageLabel, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(window->pageLabel, to);
        QTest::mouseRelease(window->pageLabel, Qt::LeftButton,
                            shift ? Qt::ShiftModifier : Qt::NoModifier, to);
    }

    TempProgramFolder folder;
    std::unique_ptr<LanguageTable> table;
    ScriptedDialogs dialogs;
    PrintJob job;
    std::unique_ptr<TForm11> window;
};

} // namespace

TEST_F(PreviewEdit, EditModeShowsMarkersAndRebuildsOnlyAfterChanges) {
    open();
    ASSERT_EQ(pageCount(), 4);
    click("InsertHeaderFooter"); // a rebuild would take the header and footer away
    click("EditMode");
    ASSERT_TRUE(window->editMode());
    EXPECT_TRUE(window->RxRichEdit3->isVisible());
    EXPECT_TRUE(window->EditBar->isVisible());
    EXPECT_FALSE(window->PrintPreview1->isVisible());
    EXPECT_FALSE(window->button("DrawMode")->isEnabled());
    EXPECT_FALSE(window->EditBar->button("EditTitleLines")->isEnabled()); // no look given
    const QString shown = window->RxRichEdit3->toPlainText();
    EXPECT_EQ(shown.count(EditMarkers::pageBreakLine()), 2);
    EXPECT_EQ(shown.count("--CONTENTS--"), 3);
    saveScreenshot(window.get(), "print_preview_edit_english");

    // Leaving without a change keeps the decorated pages.
    click("EditMode");
    EXPECT_FALSE(window->editMode());
    EXPECT_TRUE(job.headerFooterInserted());
    EXPECT_FALSE(job.document().toPlainText().contains("PAGE BREAK"));

    // A page break typed before line 5 of the first song: leaving rebuilds with one page more.
    // Undo and copy wait for a change and a selection.
    click("EditMode");
    QToolButton* undo = window->EditBar->button("EditUndo");
    QToolButton* copy = window->EditBar->button("EditCopy");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(copy->isEnabled());
    QTextCursor cursor = window->RxRichEdit3->document()->find("Line 5 of");
    window->RxRichEdit3->setTextCursor(cursor);
    EXPECT_TRUE(copy->isEnabled());
    cursor.setPosition(cursor.selectionStart());
    window->RxRichEdit3->setTextCursor(cursor);
    EXPECT_FALSE(copy->isEnabled());
    window->EditBar->button("EditPageBreak")->click();
    EXPECT_TRUE(undo->isEnabled());
    window->EditBar->button("EditUndo")->click(); // undone and done again
    EXPECT_EQ(window->RxRichEdit3->toPlainText().count(EditMarkers::pageBreakLine()), 2);
    window->EditBar->button("EditPageBreak")->click();
    click("NextPage"); // every page command leaves edit mode first
    EXPECT_FALSE(window->editMode());
    EXPECT_EQ(pageCount(), 5);
    EXPECT_FALSE(job.headerFooterInserted());
    EXPECT_EQ(window->currentPage(), 1);

    // "Uloží do paměti vybranný font." without a selection says so.
    click("EditMode");
    window->EditBar->button("EditRememberFont")->click();
    EXPECT_EQ(dialogs.lastText(), "Select some text first.");
    // The highlighter colours the selection's background.
    QTextCursor word = window->RxRichEdit3->document()->find("Second");
    window->RxRichEdit3->setTextCursor(word);
    dialogs.colors.enqueue(QColor(255, 255, 0));
    window->EditBar->button("EditHighlighter")->click();
    click("EditMode");
    const qsizetype at = RichText::find(job.document(), "Second", 0, Qt::CaseSensitive);
    EXPECT_EQ(RichText::select(job.document(), at, at + 1).charFormat().background().color(),
              QColor(255, 255, 0));
}

TEST_F(PreviewEdit, DrawingCommitsOnlyWithShiftAndUndoesStepByStep) {
    open();
    click("DrawMode");
    ASSERT_TRUE(window->DrawBar->isVisible());
    PreviewDrawBar& bar = *window->DrawBar;
    bar.ComboBoxNastroj->setCurrentIndex(int(DrawingTool::Box));
    EXPECT_TRUE(bar.CheckBoxOhyb->isEnabled());
    EXPECT_FALSE(bar.EditTextSOtocenim->isEnabled());
    bar.CheckBoxPruhledny->setChecked(false);
    const QImage before = shownPage();
    const QColor blue(0, 0, 255);

    stroke({100, 100}, {200, 160}, false); // without Shift only the preview shows
    EXPECT_EQ(shownPage(), before);
    EXPECT_EQ(window->drawingSteps(), 0);
    EXPECT_FALSE(job.drawn());

    stroke({100, 100}, {200, 160}, true);
    EXPECT_EQ(shownPage().pixelColor(150, 130), blue);
    EXPECT_EQ(window->drawingSteps(), 1);
    EXPECT_TRUE(window->StatusBar1->text().endsWith("Undo step: 1"));
    EXPECT_TRUE(QFile::exists(folder.path("TEMP", "TempPrintSaveBackup0.tmp")));
    saveScreenshot(window.get(), "print_preview_drawing_english");

    // On every page: each of them changes.
    bar.ComboBoxKamUmistit->setCurrentIndex(1);
    stroke({300, 300}, {340, 340}, true);
    for (int page : {0, 3}) {
        window->showPage(page);
        EXPECT_EQ(shownPage().pixelColor(320, 320), blue) << page;
    }
    window->showPage(0);
    bar.ButtonKrokZpet->click();
    bar.ButtonKrokZpet->click();
    EXPECT_EQ(shownPage(), before);
    EXPECT_EQ(window->drawingSteps(), 0);

    // Twelve steps at most: the thirteenth is refused and draws nothing.
    for (int i = 0; i < 12; ++i)
        stroke({10 + i, 10}, {20 + i, 20}, true);
    const QImage twelve = shownPage();
    stroke({400, 400}, {450, 450}, true);
    EXPECT_EQ(dialogs.lastText(), "At most 12 drawing steps can be kept.");
    EXPECT_EQ(shownPage(), twelve);

    // A rebuild asks (the pages were drawn on) and clears the steps and their files.
    dialogs.answers.enqueue(MsgResult::Yes);
    click("Rebuild");
    EXPECT_EQ(window->drawingSteps(), 0);
    EXPECT_TRUE(QDir(folder.path("TEMP")).entryList(QDir::Files).isEmpty());

    // At 200 % the canvas's pixels are half a layout pixel: a circle of 60 screen pixels
    // around (1000, 600) has a radius of 30 on the page around (500, 300).
    window->showPage(3);
    for (int i = 0; i < 10; ++i)
        click("ZoomIn");
    bar.ComboBoxNastroj->setCurrentIndex(int(DrawingTool::Circle));
    bar.ComboBoxKamUmistit->setCurrentIndex(0);
    bar.CheckBoxPruhledny->setChecked(true);
    stroke({1000, 600}, {1060, 600}, true);
    const QImage page = pageImage(job.pages()[3]);
    EXPECT_EQ(page.pixelColor(530, 300), QColor(Qt::red));  // the outline, in the line colour
    EXPECT_EQ(page.pixelColor(500, 300), job.layout.paper); // transparent inside
    EXPECT_EQ(page.pixelColor(545, 300), job.layout.paper);

    bar.ButtonReset->click();
    EXPECT_EQ(bar.ComboBoxNastroj->currentIndex(), 0);
    EXPECT_TRUE(bar.CheckBoxPruhledny->isChecked());
    EXPECT_EQ(bar.SpinEditTloustka->value(), 100);
    bar.ComboBoxNastroj->setCurrentIndex(int(DrawingTool::Eraser));
    EXPECT_EQ(bar.SpinEditTloustka->value(), 1000);
    EXPECT_FALSE(bar.ComboBoxKamUmistit->isEnabled());
}

TEST_F(PreviewEdit, SongListGoesToTextRtfTheDocumentOrTheClipboard) {
    open();
    const QString text = folder.path("RTF", "Seznam.txt");
    QDir().mkpath(folder.path("RTF"));
    dialogs.answers.enqueue(MsgResult::Yes);
    dialogs.fileNames.enqueue(text);
    click("ExportSongList");
    const MessageRequest& asked = dialogs.shown.last().request;
    EXPECT_EQ(asked.buttonCaptions.value(MsgButton::Yes), "Save as an RTF file");
    EXPECT_EQ(dialogs.fileRequests.last().fileName, "Seznam.rtf");
    EXPECT_EQ(readAll(text), QByteArray("\xEF\xBB\xBFOne [C]\r\nSecond [C]\r\nThird [C]"));

    const QString rtf = folder.path("RTF", "Seznam.rtf");
    dialogs.answers.enqueue(MsgResult::Yes);
    dialogs.fileNames.enqueue(rtf);
    click("ExportSongList");
    EXPECT_TRUE(readWithUnrtf(readAll(rtf)).text.contains("Second [C]"));

    dialogs.answers.enqueue(MsgResult::Cancel);
    click("ExportSongList");
    EXPECT_EQ(QApplication::clipboard()->text(), "One [C]\nSecond [C]\nThird [C]");

    // Appended on a new page: the last page shows it and edit mode opens at the end.
    dialogs.answers.enqueue(MsgResult::No);
    click("ExportSongList");
    EXPECT_EQ(pageCount(), 5);
    EXPECT_TRUE(window->editMode());
    EXPECT_TRUE(window->RxRichEdit3->textCursor().atEnd());
    click("EditMode");
    EXPECT_EQ(pageCount(), 5);
    EXPECT_EQ(window->currentPage(), 4); // left unchanged: no rebuild, the page stays
}

TEST_F(PreviewEdit, RtfExportImportsBackAndNonRtfChangesNothing) {
    open();
    const QString path = folder.path("RTF", "book.rtf");
    QDir().mkpath(folder.path("RTF"));
    dialogs.fileNames.enqueue(path);
    click("ExportRtf");
    const QString exported = readWithUnrtf(readAll(path)).text;
    EXPECT_TRUE(exported.contains("Line 40 of the"));
    // The book marks its titles for the contents; the marks stay out of the exported text.
    EXPECT_TRUE(job.document().toPlainText().contains(ContentsMarker));
    EXPECT_FALSE(exported.contains(ContentsMarker));

    const QString notRtf = folder.path("RTF", "plain.rtf");
    QFile plain(notRtf);
    plain.open(QIODevice::WriteOnly);
    plain.write("just text");
    plain.close();
    dialogs.fileNames.enqueue(notRtf);
    click("ImportRtf");
    EXPECT_TRUE(dialogs.lastText().startsWith("The file is not an RTF document:"));
    EXPECT_EQ(pageCount(), 4);

    click("DeleteCurrentPage");
    dialogs.fileNames.enqueue(path);
    click("ImportRtf");
    EXPECT_EQ(pageCount(), 4);
    EXPECT_TRUE(job.document().toPlainText().contains("Third"));
}

TEST_F(PreviewEdit, HeaderFooterStornoPutsTheLookFileBack) {
    open();
    RecordingLookOwner owner;
    QDir().mkpath(folder.path("LYRAVOX"));
    ASSERT_TRUE(SaveResourceAsFile("ZP1", LookFile::path("Test.zp")));
    ASSERT_EQ(NactiVzhled(owner.current, "Test.zp"), QString());
    window->setLookOwner(&owner);
    const LookFont original = owner.current.font("Font12");
    const auto stored = [] {
        Look look;
        NactiVzhled(look, "Test.zp");
        return look.font("Font12");
    };

    // The header font is changed (and saved at once by its button), then "Storno".
    dialogs.fonts.enqueue(QFont("DejaVu Serif", 17));
    QTimer::singleShot(0, [] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        form->findChild<QPushButton*>("ButtonFontZahlavi")->click();
        form->findChild<QPushButton*>("ButtonStorno")->click();
    });
    click("HeaderFooterSettings");
    EXPECT_EQ(owner.current.font("Font12"), original);
    EXPECT_EQ(stored(), original);

    // "Uložit" with a changed switch: the pages are laid out again.
    click("InsertHeaderFooter");
    QTimer::singleShot(0, [] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        QCheckBox* header = form->findChild<QCheckBox*>("CheckBox1");
        header->setChecked(!header->isChecked());
        form->findChild<QPushButton*>("ButtonUlozit")->click();
    });
    click("HeaderFooterSettings");
    EXPECT_EQ(dialogs.lastText(),
              "The header and footer have changed; the pages will be laid out again.");
    EXPECT_FALSE(job.headerFooterInserted());

    // With the look, edit mode offers the two-lines command.
    click("EditMode");
    EXPECT_TRUE(window->EditBar->button("EditTitleLines")->isEnabled());
}

TEST_F(PreviewEdit, PageMenuMovesTheCurrentPageAndZoomsFitThePage) {
    open();
    const auto action = [this](const char* name) {
        return window->ThumbnailPreview1->findChild<QAction*>(name);
    };
    EXPECT_FALSE(action("PopupMoveUp")->isEnabled()); // on the first page
    const QByteArray third = PageFile::write({job.pages()[2]});
    const QByteArray document = job.document().toPlainText().toUtf8();
    window->showPage(2);
    EXPECT_TRUE(action("PopupMoveDown")->isEnabled());
    action("PopupMoveFirst")->trigger();
    EXPECT_EQ(PageFile::write({job.pages()[0]}), third);
    EXPECT_EQ(window->currentPage(), 0);
    action("PopupMoveLast")->trigger();
    EXPECT_EQ(PageFile::write({job.pages()[3]}), third);
    EXPECT_FALSE(action("PopupMoveDown")->isEnabled());
    EXPECT_EQ(job.document().toPlainText().toUtf8(), document); // only the order changed
    action("PopupSelectAll")->trigger();
    EXPECT_EQ(window->ThumbnailPreview1->selectedItems().size(), 4);
    action("PopupDeleteSelected")->trigger();
    EXPECT_EQ(dialogs.lastText(), "All pages cannot be deleted.");

    // The page fits the view's height: its picture is as high as the view, at most.
    click("ZoomHeight");
    const int viewHeight = window->PrintPreview1->viewport()->height();
    EXPECT_LE(window->pageLabel->height(), viewHeight);
    EXPECT_GT(window->pageLabel->height(), viewHeight * 0.95);
    click("ZoomWidth");
    EXPECT_LE(window->pageLabel->width(), window->PrintPreview1->viewport()->width());
    // Larger thumbnails.
    const int before = window->ThumbnailPreview1->iconSize().height();
    window->TrackBarNahledy->setValue(30);
    EXPECT_EQ(window->ThumbnailPreview1->iconSize().height(), before * 2);
}

TEST_F(PreviewEdit, DrawingToolsThumbnailsAndLayoutOptionsAreRememberedInTheSettings) {
    ASSERT_TRUE(VytvorNovyINIFile(SettingsFile::path()));
    open();
    click("DrawMode");
    PreviewDrawBar& bar = *window->DrawBar;
    bar.ComboBoxNastroj->setCurrentIndex(int(DrawingTool::RotatedText));
    bar.EditTextSOtocenim->setText("Refrén");
    bar.ComboBoxUhel->setCurrentIndex(2); // 180
    dialogs.colors.enqueue(QColor(0x12, 0x34, 0x56));
    bar.ButtonBarvaLinky->click();
    window->TrackBarNahledy->setValue(33);
    window->CheckBoxDvaSloupce->setChecked(true);
    window->FormattedText->RadioButton6->setChecked(true);
    window->FormattedText->RadioButton5->setChecked(true);
    dialogs.fonts.enqueue(QFont("DejaVu Serif", 17));
    window->FormattedText->BitBtn2->click();
    window->reject();
    EXPECT_EQ(ReadIntegerC(SettingsFile::path(), SettingsFile::Section, "UlozMalovaniUhel", -1), 2);

    window = std::make_unique<TForm11>(job, folder.root());
    EXPECT_TRUE(window->DrawBar->isVisibleTo(window.get())); // drawing mode on again
    const DrawingStyle style = window->DrawBar->style();
    EXPECT_EQ(style.tool, DrawingTool::RotatedText);
    EXPECT_EQ(style.text, "Refrén");
    EXPECT_EQ(style.angle, 180);
    EXPECT_EQ(style.line, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(window->TrackBarNahledy->value(), 33);
    EXPECT_TRUE(window->CheckBoxDvaSloupce->isChecked());
    // The formatted-text window's option buttons and the font its font dialog opens with.
    EXPECT_EQ(window->FormattedText->mode(), TextStampMode::Picture);
    EXPECT_TRUE(window->FormattedText->RadioButton5->isChecked());
    EXPECT_FALSE(window->FormattedText->RadioButton3->isChecked());
    EXPECT_EQ(window->FormattedText->dialogFont().family(), "DejaVu Serif");
    EXPECT_EQ(window->FormattedText->dialogFont().pointSize(), 17);
}

TEST_F(PreviewEdit, CzechEditAndDrawingBars) {
    open("CZECH");
    click("DrawMode");
    saveScreenshot(window.get(), "print_preview_drawing_czech");
    click("EditMode");
    EXPECT_TRUE(window->RxRichEdit3->toPlainText().contains("KONEC STRÁNKY"));
    EXPECT_TRUE(window->RxRichEdit3->toPlainText().contains("--OBSAH--"));
    EXPECT_FALSE(window->DrawBar->isVisible());
    // The first page break in view.
    window->RxRichEdit3->setTextCursor(window->RxRichEdit3->document()->find("KONEC STRÁNKY"));
    window->RxRichEdit3->ensureCursorVisible();
    saveScreenshot(window.get(), "print_preview_edit_czech");
    click("EditMode"); // drawing mode was on all along: its toolbar comes back
    EXPECT_FALSE(window->editMode());
    EXPECT_TRUE(window->button("DrawMode")->isChecked());
    EXPECT_TRUE(window->DrawBar->isVisible());
}
