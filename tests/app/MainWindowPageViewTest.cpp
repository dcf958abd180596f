// The page view of the song page: the selected song laid out as a page in front of the song
// document, the column commands and the song's own column choice, the zoom modes and the
// keyboard; pictures of the page in Czech and English.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "app/ui/PageViewController.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "print/PrintUnits.h"
#include "print/ui/PageView.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "view/ColumnChoice.h"
#include "view/ui/SongView.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {

class PageViewWindow : public MainWindowTest {
protected:
    void startIn(const char* language) {
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", language));
        start();
        ASSERT_TRUE(window && window->startupSucceeded());
        view = ui().PrintPreview1;
    }
    QToolButton* button(const char* name) const {
        return ui().Panel4->findChild<QToolButton*>(QLatin1String(name));
    }
    // The view's height less 6 mm, in hundredths of a millimetre.
    int viewHeight() const {
        return PrintUnits::PixelToMM(view->height(), view->logicalDpiY()) - 600;
    }
    void setSongCell(int row, SongColumn c, const QString& value) {
        StringTable table = window->songTable();
        table.setCell(column(c), row, value);
        window->setSongTable(table);
    }

    PageView* view = nullptr;
};

TEST_F(PageViewWindow, TheSelectedSongIsShownAsAPageInOneOrTwoColumns) {
    startIn("Czech");
    window->resize(1200, 1000); // tall enough for the song, so the page is the view's height
    ui().AdvStringGrid1->selectGridRow(2, true);
    QApplication::processEvents();
    // The page view stands in front of the song document, which still holds the song.
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(ui().RxRichEdit1->isVisible());
    EXPECT_FALSE(ui().RxRichEdit1->toPlainText().isEmpty());
    ASSERT_TRUE(view->hasPage());
    EXPECT_EQ(window->pageView().pageColumns(), Columns::One);
    EXPECT_EQ(view->page().size.width(), 21000);
    EXPECT_EQ(view->page().size.height(), viewHeight());
    EXPECT_TRUE(button("UdelejJedenSloupec")->isChecked());
    screenshot("page-view-one-column-cs");

    // The column command: two columns for this and the following songs.
    QTest::mouseClick(button("UdelejDvaSloupce"), Qt::LeftButton);
    EXPECT_EQ(window->pageView().pageColumns(), Columns::Two);
    EXPECT_TRUE(button("UdelejDvaSloupce")->isChecked());
    EXPECT_GE(view->page().size.width(), 21000);
    EXPECT_GE(view->page().size.height(), viewHeight());
    ui().AdvStringGrid1->selectGridRow(3, true);
    EXPECT_EQ(window->pageView().pageColumns(), Columns::Two);

    // The song's own column "Sloupce": "3" two columns on a tight page, "1" one column; a song
    // without it takes the remembered choice again.
    setSongCell(4, SongColumn::Sloupce, "3");
    setSongCell(5, SongColumn::Sloupce, "1");
    ui().AdvStringGrid1->selectGridRow(4, true);
    EXPECT_EQ(window->pageView().pageColumns(), Columns::TwoAlways);
    EXPECT_LT(view->page().size.height(), viewHeight());
    EXPECT_LT(view->page().size.width(), 21000);
    screenshot("page-view-tight-two-columns-cs");
    ui().AdvStringGrid1->selectGridRow(5, true);
    EXPECT_EQ(window->pageView().pageColumns(), Columns::One);
    ui().AdvStringGrid1->selectGridRow(2, true);
    EXPECT_EQ(window->pageView().pageColumns(), Columns::Two);

    // The remembered choice is written at close.
    QTest::mouseClick(button("UdelejDvaSloupceVzdy"), Qt::LeftButton);
    EXPECT_EQ(window->pageView().pageColumns(), Columns::TwoAlways);
    window->UlozNekteraNastaveni();
    EXPECT_TRUE(ReadBoolC(SettingsFile::path(), "Nastaveni", "ZapnuteDvaSloupce", false));
    EXPECT_TRUE(ReadBoolC(SettingsFile::path(), "Nastaveni", "DvaSloupceStejneVelke", false));
}

TEST_F(PageViewWindow, ThePageFollowsTheViewsHeight) {
    startIn("Czech");
    ui().AdvStringGrid1->selectGridRow(2, true);
    const int before = view->page().size.height();
    window->resize(1200, 1000);
    QApplication::processEvents();
    EXPECT_GT(view->page().size.height(), before);
    EXPECT_EQ(view->page().size.height(), viewHeight());
}

TEST_F(PageViewWindow, ZoomModesAndTheKeyboard) {
    startIn("English");
    ui().AdvStringGrid1->selectGridRow(2, true);
    QAction* zoom100 = window->action("Pisne_Zoom100");
    EXPECT_EQ(view->zoom(), 100);
    EXPECT_FALSE(zoom100->isEnabled()); // nothing to do at 100 %

    QTest::mouseClick(button("ZoomSirka"), Qt::LeftButton);
    const int width = view->pageSizeOnScreen().width();
    EXPECT_LE(width, view->viewport()->width());
    EXPECT_GT(width, view->viewport()->width() - 40);
    EXPECT_EQ(window->pageView().zoomLabel->text(), QString::number(view->zoom()) + "%");
    EXPECT_TRUE(zoom100->isEnabled());

    QTest::mouseClick(button("SpeedButton89"), Qt::LeftButton); // the whole page
    EXPECT_LE(view->pageSizeOnScreen().height(), view->viewport()->height());
    screenshot("page-view-whole-page-en");

    zoom100->trigger();
    EXPECT_EQ(view->zoom(), 100);
    QTest::mouseClick(button("SpeedButton86"), Qt::LeftButton);
    QTest::mouseClick(button("SpeedButton86"), Qt::LeftButton);
    EXPECT_EQ(view->zoom(), 120);
    EXPECT_EQ(window->pageView().zoomSlider->value(), 120);
    QTest::mouseClick(button("SpeedButton82"), Qt::LeftButton);
    EXPECT_EQ(view->zoom(), 110);
    window->pageView().zoomSlider->setValue(250);
    EXPECT_EQ(view->zoom(), 250);
    EXPECT_EQ(window->pageView().zoomLabel->text(), "250%");

    // The keyboard scrolls the page: Page Down, End and Home.
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    screenshot("page-view-zoomed-en");

    // Re-rendering the same song keeps the zoom; another song goes back to 100 %, the last
    // mode being remembered.
    window->Refresh();
    EXPECT_EQ(view->zoom(), 250);
    ui().AdvStringGrid1->selectGridRow(3, true);
    EXPECT_EQ(view->zoom(), 100);
    window->UlozNekteraNastaveni();
    EXPECT_EQ(ReadIntegerC(SettingsFile::path(), "Nastaveni", "PosledniZoom", 0), 5);
}

} // namespace

TEST_F(PageViewWindow, TheStripUnderThePageShowsEveryControlWholeAtAnyWidth) {
    for (const char* language : {"Czech", "English"}) {
        startIn(language);
        for (const QSize size : {window->size(), QSize(1066, 700), QSize(820, 600)}) {
            window->resize(size);
            window->show();
            QApplication::processEvents();
            const QRect visible = window->rect();
            QList<QRect> placed;
            for (QWidget* control :
                 ui().Panel4->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisibleTo(window.get()))
                    continue;
                const QRect inWindow(control->mapTo(window.get(), QPoint(0, 0)), control->size());
                EXPECT_TRUE(visible.contains(inWindow))
                    << language << " " << size.width() << ": "
                    << control->objectName().toStdString() << " is cut by the window's edge";
                EXPECT_GE(control->width(), control->minimumSizeHint().width())
                    << control->objectName().toStdString() << " is squeezed";
                for (const QRect& other : placed)
                    EXPECT_FALSE(other.intersects(inWindow))
                        << control->objectName().toStdString() << " overlaps a neighbour";
                placed.append(inWindow);
            }
            EXPECT_GT(placed.size(), 10);
        }
        window.reset();
    }
}
