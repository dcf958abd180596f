// The song book command of the main window: the selected songs in the order shown, collected
// with the progress bar and the abort button, shown in the print preview window.
#include "MainWindowFixture.h"
#include "platform/ui/StringGrid.h"
#include "print/ui/PrintPreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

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
    window->AdvStringGrid1->clearGridSelection();
    window->action("Pisne_HromadnyTisk")->trigger();
    EXPECT_EQ(dialogs.lastText(), "Není vybrána žádná píseň.");

    window->AdvStringGrid1->selectGridRow(1, true);
    window->AdvStringGrid1->selectGridRow(3, false);
    PreviewCatcher catcher;
    window->action("Pisne_HromadnyTisk")->trigger();
    EXPECT_GE(catcher.pages, 2); // a page for each song at least
    // The bottom bar is back as it was and the grids work again.
    EXPECT_FALSE(window->ProgressBar1->isVisible());
    EXPECT_FALSE(window->Button7->isVisible());
    EXPECT_TRUE(window->AdvStringGrid1->isEnabled());
}
