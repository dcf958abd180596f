// The main window's printing: the song book command (the selected songs in the order shown,
// collected with the progress bar and the abort button, shown in the print preview window),
// printing the shown song and the page setup of the look.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "platform/ui/StringGrid.h"
#include "print/PdfReaders.h"
#include "print/ui/PrintPreviewWindow.h"
#include "settings/Look.h"
#include "settings/LookFile.h"
#include "view/ui/SongView.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Answers the preview window when it comes up: remembers its page count and thumbnail
// count, then closes it.
struct PreviewCatcher {
    PreviewCatcher() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* preview = qobject_cast<TForm11*>(QApplication::activeModalWidget())) {
                pages = preview->ThumbnailPreview1->count();
                preview->reject();
            }
        });
        timer.start();
    }
    QTimer timer;
    int pages = -1;
};

} // namespace

TEST_F(MainWindowTest, SongBookNeedsASelectionAndShowsThePreview) {
    start();
    ui().AdvStringGrid1->clearGridSelection();
    window->action("Pisne_HromadnyTisk")->trigger();
    EXPECT_EQ(dialogs.lastText(), "Není vybrána žádná píseň.");

    ui().AdvStringGrid1->selectGridRow(1, true);
    ui().AdvStringGrid1->selectGridRow(3, false);
    PreviewCatcher catcher;
    window->action("Pisne_HromadnyTisk")->trigger();
    EXPECT_GE(catcher.pages, 2); // a page for each song at least
    // The bottom bar is back as it was and the grids work again.
    EXPECT_FALSE(ui().ProgressBar1->isVisible());
    EXPECT_FALSE(ui().Button7->isVisible());
    EXPECT_TRUE(ui().AdvStringGrid1->isEnabled());
}

TEST_F(MainWindowTest, PrintSongSendsTheShownSongsPagesToThePrinter) {
    start();
    QAction* print = window->action("Pisne_Tisk_Pisne");
    ASSERT_TRUE(print->isEnabled());
    EXPECT_TRUE(window->speedButton(24)->isEnabled());
    const QString title = ui().RxRichEdit1->document()->begin().text().trimmed();
    ASSERT_FALSE(title.isEmpty());
    const QString pdf = folder.path("PRINT", "song.pdf");
    dialogs.printAnswers.enqueue({true, pdf});
    print->trigger();
    ASSERT_EQ(dialogs.printRequests.size(), 1);
    EXPECT_GE(dialogs.printRequests[0].pageCount, 1);
    EXPECT_EQ(pdfPageCount(pdf), dialogs.printRequests[0].pageCount);
    EXPECT_TRUE(pdfPageText(pdf, 1).contains(title)) << title.toStdString();
}

TEST_F(MainWindowTest, PageSetupStoresTheChosenPageInTheLookAndRendersAgain) {
    start();
    QAction* setup = window->action("Vzhled_NastaveniStranky");
    ASSERT_TRUE(setup->isEnabled());
    QPageLayout chosen(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(),
                       QPageLayout::Millimeter);
    chosen.setMode(QPageLayout::FullPageMode);
    chosen.setMargins(QMarginsF(25, 10, 10, 10));
    dialogs.pageLayouts.enqueue(chosen);
    const int renders = window->renderCount();
    setup->trigger();
    EXPECT_GT(window->renderCount(), renders);
    Look stored;
    ASSERT_EQ(NactiVzhled(stored, window->lookFile()), QString());
    EXPECT_EQ(stored.number("OkrajLeva"), 2500);
    EXPECT_EQ(stored.number("Orientace"), 2);
    EXPECT_EQ(stored.number("PageSize"), 11);
}
