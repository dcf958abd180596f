// The stage controls of the main window offscreen: scrolling the song page (at the set speed,
// with and by the recording, pause, the rules that stop it), full screen entered and left by
// every path with the window restored exactly, the quick panel's picture buttons, and the
// screen-saver request; pictures in Czech and English.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "app/ScreenAwake.h"
#include "app/ui/PageViewController.h"
#include "app/ui/stage/QuickPanel.h"
#include "app/ui/stage/StageController.h"
#include "audio/MetronomeController.h"
#include "audio/PlayerEngine.h"
#include "audio/ui/MetronomeStrip.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"
#include "view/AutoScroll.h"
#include "view/ColumnChoice.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using QuickPanelLayout::Command;

namespace {

// Records what the program asks of the desktop's screen saver.
struct ScreenSaverLog {
    int inhibits = 0;
    int releases = 0;
    bool held() const { return inhibits > releases; }
};

class FakeScreenSaver : public ScreenSaverService {
public:
    explicit FakeScreenSaver(ScreenSaverLog& log) : m_log(log) {}
    std::optional<quint32> inhibit(const QString& application, const QString& reason) override {
        EXPECT_FALSE(application.isEmpty());
        EXPECT_FALSE(reason.isEmpty());
        return quint32(++m_log.inhibits);
    }
    void uninhibit(quint32) override { ++m_log.releases; }

private:
    ScreenSaverLog& m_log;
};

class StageWindow : public MainWindowTest {
protected:
    void startIn(const char* language, int fullScreenKind = 3, bool keepAwake = false) {
        const QString settings = SettingsFile::path();
        ASSERT_TRUE(KontrolaNastaveni(settings));
        ASSERT_TRUE(WriteStringC(settings, "Nastaveni", "Jazyk", language));
        ASSERT_TRUE(WriteIntegerC(settings, "Nastaveni", "PamatovatTypFullScreen", fullScreenKind));
        ASSERT_TRUE(WriteBoolC(settings, "Nastaveni", "VypnoutUspavaniObrazovky", keepAwake));
        start();
        ASSERT_TRUE(window && window->startupSucceeded());
        window->stage().setScreenSaverService(std::make_unique<FakeScreenSaver>(saver));
    }
    // Makes song `row` tall (200 lines) with a scrolling tempo and shows it.
    void showTallSong(int row, const QString& tempo = "40") {
        StringTable table = window->songTable();
        QStringList lines;
        for (int i = 1; i <= 200; ++i)
            lines << QStringLiteral("[C]Line %1 of a long song [G]to scroll").arg(i);
        table.setCell(column(SongColumn::DB), row, lines.join("\r\n"));
        table.setCell(column(SongColumn::Tempo), row, tempo);
        window->setSongTable(table);
        ui().AdvStringGrid1->selectGridRow(row, true);
        window->Refresh();
        QApplication::processEvents();
        ASSERT_GT(bar()->maximum(), 500);
    }
    QScrollBar* bar() const { return ui().PrintPreview1->verticalScrollBar(); }
    QToolButton* quick(Command command) const { return ui().Panel20->pictureButton(command); }
    // What the window shows around the song page.
    QString chrome() const {
        QString s;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui().ActionMainMenuBar1, ui().Panel13, ui().Panel22, ui().ListBox1,
                 ui().StatusBar1, ui().TabSet1, ui().Panel4, ui().Panel18})
            s += w->isVisibleTo(window.get()) ? u'1' : u'0';
        return s;
    }

    ScreenSaverLog saver;
};

} // namespace

TEST_F(StageWindow, ScrollMovesThePageViewAndStopsWhereThePartSays) {
    startIn("Czech");
    showTallSong(2, "40");
    // The song's "Tempo" is the speed.
    EXPECT_EQ(window->stage().TrackBar2->value(), 40);
    EXPECT_EQ(window->stage().Label2->text(), "40");
    window->stage().TrackBar2->setValue(10);

    // The "Scroll" button on the editing page: the song page is shown and scrolls from the
    // top.
    window->showPage(TForm1::Editace);
    bar()->setValue(300);
    QTest::mouseClick(window->speedButton(43), Qt::LeftButton);
    EXPECT_EQ(window->currentPage(), TForm1::Trenovani);
    EXPECT_TRUE(window->stage().autoScroll().running());
    EXPECT_LE(bar()->value(), 1);
    EXPECT_TRUE(saver.held());
    QTest::qWait(300);
    const int moved = bar()->value();
    EXPECT_GT(moved, 3);
    saveScreenshot(window.get(), "stage-scrolling-cs");

    // Pause and resume keep the place.
    QTest::mouseClick(window->speedButton(48), Qt::LeftButton);
    EXPECT_FALSE(window->stage().autoScroll().running());
    EXPECT_FALSE(saver.held());
    const int paused = bar()->value();
    QTest::qWait(100);
    EXPECT_EQ(bar()->value(), paused);
    window->action("Ovladani_Zastavit_Posun")->trigger();
    EXPECT_TRUE(window->stage().autoScroll().running());

    // F7 stops for good; a zoom change, a render and a tab change stop it too.
    window->action("StartScroll_KEY")->trigger();
    EXPECT_FALSE(window->stage().autoScroll().running());
    EXPECT_FALSE(window->stage().autoScroll().wanted());
    const std::function<void()> stoppers[] = {
        [&] { window->pageView().ZoomPlusMinus(1); },
        [&] { window->Refresh(); },
        [&] { ui().TabSet1->setCurrentIndex(TForm1::Zapisnik); },
    };
    for (const auto& stop : stoppers) {
        window->stage().RunScroll();
        ASSERT_TRUE(window->stage().autoScroll().running());
        stop();
        EXPECT_FALSE(window->stage().autoScroll().running());
    }
    EXPECT_FALSE(saver.held());
}

TEST_F(StageWindow, EditsOnTheEditorPageAreStoredBeforeScrolling) {
    startIn("Czech");
    showTallSong(2);
    window->showPage(TForm1::Editace);
    ui().Memo1->setPlainText(ui().Memo1->toPlainText() + "\r\nA line typed last");
    window->action("Ovladani_AutoPosun")->trigger();
    EXPECT_TRUE(window->songTable().cell(column(SongColumn::DB), 2).contains("A line typed last"));
    EXPECT_TRUE(window->stage().autoScroll().running());
}

TEST_F(StageWindow, ScrollingByTheRecordingStartsWithTheMusicAndStopsWithTheSecondPress) {
    startIn("English");
    showTallSong(1); // the song with the sample recording
    ASSERT_TRUE(window->speedButton(75)->isEnabled());
    ASSERT_TRUE(window->speedButton(108)->isEnabled());

    // A delayed start: the scroll waits for the music, and scroll commands wait too.
    ui().ComboBox1->setCurrentIndex(2);
    window->action("Scrolll_podle_MP3_KEY")->trigger();
    EXPECT_TRUE(window->player().countdownRunning());
    EXPECT_TRUE(window->stage().mp3FollowOn());
    EXPECT_TRUE(window->stage().autoScroll().waitingForRecording());
    EXPECT_EQ(bar()->value(), 0);
    window->action("StartScroll_KEY")->trigger(); // ignored during the countdown
    EXPECT_TRUE(window->stage().autoScroll().waitingForRecording());
    EXPECT_TRUE(window->player().countdownRunning());

    // The second press after the countdown stops both.
    QTRY_VERIFY_WITH_TIMEOUT(window->player().started(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->stage().autoScroll().waitingForRecording(), 2000);
    EXPECT_TRUE(window->stage().autoScroll().timed());
    EXPECT_GE(window->stage().autoScroll().intervalMs(), 1);
    QTest::mouseClick(window->speedButton(75), Qt::LeftButton);
    EXPECT_FALSE(window->stage().autoScroll().running());
    EXPECT_FALSE(window->stage().mp3FollowOn());
    EXPECT_EQ(window->playerState(), PlayerState::Stopped);

    // Together with the recording at the set speed, without delay; the second press stops.
    ui().ComboBox1->setCurrentIndex(0);
    window->action("Ovladani_AutoPosunMP3")->trigger();
    EXPECT_EQ(window->playerState(), PlayerState::Playing);
    EXPECT_TRUE(window->stage().autoScroll().running());
    EXPECT_FALSE(window->stage().autoScroll().timed());
    QTest::mouseClick(window->speedButton(108), Qt::LeftButton);
    EXPECT_FALSE(window->stage().autoScroll().running());
    EXPECT_EQ(window->playerState(), PlayerState::Stopped);
}

TEST_F(StageWindow, FullScreenByEveryPathRestoresTheWindowExactly) {
    for (const char* language : {"Czech", "English"}) {
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(std::string(language) + " kind " + std::to_string(kind));
            window.reset();
            startIn(language, kind);
            ui().ToolBar2->show(); // a panel the user opened stays as it was
            window->setGeometry(60, 50, 1200, 760);
            QTest::qWait(50); // the window system has applied it
            const QRect before = window->geometry();
            const QString chromeBefore = chrome();
            const bool searchBefore = ui().ToolBar2->isVisibleTo(window.get());

            // Enter and leave by: the song page's button, the key, the full-screen bar or
            // the quick panel's button, a double click on the quick panel, a close request.
            const std::function<void()> enter[] = {
                [&] { QTest::mouseClick(window->speedButton(41), Qt::LeftButton); },
                [&] { window->action("FullScreen_KEY")->trigger(); },
                [&] { ui().Panel20->commandClicked(Command::FullScreen); },
            };
            const std::function<void()> leave[] = {
                [&] { window->action("FullScreen_KEY")->trigger(); },
                [&] {
                    if (window->speedButton(80)->isVisible())
                        QTest::mouseClick(window->speedButton(80), Qt::LeftButton);
                    else
                        window->FullScreen();
                },
                [&] {
                    window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
                    ASSERT_TRUE(ui().Panel20->isVisible());
                    QTest::mouseDClick(ui().Panel20, Qt::LeftButton, {}, QPoint(3, 3));
                },
                [&] { window->close(); },
            };
            int path = 0;
            for (const auto& out : leave) {
                enter[path++ % 3]();
                QApplication::processEvents();
                ASSERT_TRUE(window->fullScreenOn());
                EXPECT_FALSE(ui().Panel13->isVisible());
                EXPECT_FALSE(ui().TabSet1->isVisible());
                EXPECT_EQ(ui().Panel18->isVisibleTo(window.get()), kind == 2);
                EXPECT_EQ(ui().Panel4->isVisibleTo(window.get()), kind < 2);
                EXPECT_TRUE(saver.held());
                if (kind == 3 && path == 1) {
                    window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
                    saveScreenshot(
                        window.get(),
                        QStringLiteral("stage-full-screen-%1").arg(QLatin1String(language)));
                }
                out();
                QTest::qWait(50);
                EXPECT_FALSE(window->fullScreenOn());
                EXPECT_TRUE(window->isVisible()); // the close request only left full screen
                // The offscreen platform keeps no consistent geometry across a maximise: there
                // the place and state are compared, the size is not.
                if (kind == 0)
                    EXPECT_EQ(window->geometry().topLeft(), before.topLeft());
                else
                    EXPECT_EQ(window->geometry(), before);
                EXPECT_FALSE(window->isMaximized());
                EXPECT_EQ(chrome(), chromeBefore);
                EXPECT_EQ(ui().ToolBar2->isVisibleTo(window.get()), searchBefore);
                EXPECT_FALSE(saver.held());
            }
        }
    }
}

TEST_F(StageWindow, ListsButtonShowsTheListsOnlyInFullScreen) {
    startIn("Czech", 2);
    window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
    QTest::mouseClick(quick(Command::ShowLists), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.last().text, NM(100001602));
    window->FullScreenStart();
    EXPECT_FALSE(ui().Panel22->isVisible());
    QTest::mouseClick(window->speedButton(90), Qt::LeftButton);
    EXPECT_TRUE(ui().Panel22->isVisible());
    EXPECT_EQ(dialogs.shown.size(), 1);
    window->FullScreenStop();
}

TEST_F(StageWindow, QuickPanelShowsTheButtonsItsWidthAllowsAndRunsTheirCommands) {
    startIn("Czech");
    window->resize(1400, 850);
    ui().AdvStringGrid1->selectGridRow(1, true);
    QApplication::processEvents();
    window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
    QuickPanel* panel = ui().Panel20;
    ASSERT_TRUE(panel->isVisible());
    // The panel stands 170 px above the page's bottom, 45 px narrower than the page.
    const QPoint origin = ui().PrintPreview1->mapTo(panel->parentWidget(), QPoint(0, 0));
    EXPECT_EQ(panel->x(), origin.x() + 15);
    EXPECT_EQ(panel->y(), origin.y() + ui().PrintPreview1->height() - 170);
    EXPECT_EQ(panel->width(), ui().PrintPreview1->width() - 45);
    saveScreenshot(window.get(), "stage-quick-panel-cs");
    saveScreenshot(panel, "stage-quick-panel-strip-cs");

    // Each button runs its command: columns, zoom, scrolling, the recording.
    QTest::mouseClick(quick(Command::TwoColumns), Qt::LeftButton);
    EXPECT_EQ(window->pageView().pageColumns(), Columns::Two);
    QTest::mouseClick(quick(Command::OneColumn), Qt::LeftButton);
    EXPECT_EQ(window->pageView().pageColumns(), Columns::One);
    const int zoom = ui().PrintPreview1->zoom();
    window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
    QTest::mouseClick(quick(Command::ZoomIn), Qt::LeftButton);
    EXPECT_GT(ui().PrintPreview1->zoom(), zoom);
    window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
    QTest::mouseClick(quick(Command::Scroll), Qt::LeftButton);
    EXPECT_TRUE(window->stage().autoScroll().running());
    QTest::mouseClick(quick(Command::PauseScroll), Qt::LeftButton);
    EXPECT_FALSE(window->stage().autoScroll().running());
    EXPECT_TRUE(window->stage().autoScroll().wanted());
    ASSERT_TRUE(quick(Command::StartMp3)->isEnabled());
    EXPECT_FALSE(quick(Command::PauseMp3)->isEnabled());
    QTest::mouseClick(quick(Command::StartMp3), Qt::LeftButton);
    EXPECT_EQ(window->playerState(), PlayerState::Playing);
    EXPECT_TRUE(quick(Command::PauseMp3)->isEnabled());
    QTest::mouseClick(quick(Command::StopMp3), Qt::LeftButton);
    EXPECT_EQ(window->playerState(), PlayerState::Stopped);

    // The metronome button starts and stops the metronome; the karaoke buttons can do what
    // the karaoke page's own start and stop buttons can.
    window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
    ASSERT_TRUE(quick(Command::Metronome)->isEnabled());
    QTest::mouseClick(quick(Command::Metronome), Qt::LeftButton);
    EXPECT_TRUE(window->metronomeStrip().metronome().isRunning());
    window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
    QTest::mouseClick(quick(Command::Metronome), Qt::LeftButton);
    EXPECT_FALSE(window->metronomeStrip().metronome().isRunning());
    for (const bool start : {true, false}) {
        ASSERT_TRUE(window->karaokeButton(start));
        EXPECT_EQ(quick(start ? Command::KaraokeStart : Command::KaraokeStop)->isEnabled(),
                  window->karaokeButton(start)->isEnabled());
    }

    // The key list shows the song in the chosen key and returns to its blank item.
    const int key = ui().ComboBox2->currentIndex();
    const int chosen = (key + 2) % 12 + 1;
    panel->keyList->setCurrentIndex(chosen);
    emit panel->keyList->activated(chosen);
    EXPECT_EQ(ui().ComboBox2->currentIndex(), chosen - 1);
    EXPECT_EQ(panel->keyList->currentIndex(), 0);

    // A narrow song page leaves only the buttons that fit.
    window->resize(760, 700);
    ui().Splitter1->setSizes({330, 430});
    QApplication::processEvents();
    window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
    const unsigned shown = QuickPanelLayout::shownGroups(panel->width());
    for (const QuickPanelLayout::Button& b : QuickPanelLayout::buttons())
        EXPECT_EQ(quick(b.command)->isVisibleTo(panel), bool(shown & b.group)) << b.icon;
    EXPECT_FALSE(panel->keyList->isVisibleTo(panel));
    saveScreenshot(panel, "stage-quick-panel-narrow-cs");
}

TEST_F(StageWindow, QuickPanelInEnglish) {
    startIn("English");
    ui().AdvStringGrid1->selectGridRow(1, true);
    window->resize(1400, 850);
    QTest::qWait(50);
    ui().Splitter1->setSizes({250, 1150});
    QTest::qWait(50);
    window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
    ASSERT_GE(ui().Panel20->width(), 890);
    EXPECT_TRUE(ui().Panel20->keyList->isVisibleTo(ui().Panel20));
    EXPECT_EQ(quick(Command::FullScreen)->toolTip(), "Full screen");
    EXPECT_EQ(window->speedButton(43)->toolTip(), "Scroll");
    saveScreenshot(window.get(), "stage-quick-panel-en");
}

TEST_F(StageWindow, TheScreenStaysAwakeWhenTheSettingSaysSoAndIsReleasedAtClose) {
    startIn("Czech", 3, true);
    window->Refresh();
    EXPECT_TRUE(saver.held());
    window->close();
    EXPECT_FALSE(saver.held());
}

TEST_F(StageWindow, JumpButtonsStopScrollingAndShowTheTopOrTheBottom) {
    struct Case {
        const char* language;
        const char* topHint;
        const char* bottomHint;
    };
    for (const Case& c : {Case{"Czech", "Skok nahoru", "Skok dolů"},
                          Case{"English", "Jump to the top", "Jump to the bottom"}}) {
        SCOPED_TRACE(c.language);
        window.reset();
        startIn(c.language);
        window->resize(1400, 850);
        showTallSong(2, "10");
        auto* top = ui().Panel4->findChild<QToolButton*>("SkokNahoru");
        auto* bottom = ui().Panel4->findChild<QToolButton*>("SkokDolu");
        ASSERT_TRUE(top && bottom);
        EXPECT_EQ(top->toolTip(), QString::fromUtf8(c.topHint));
        EXPECT_EQ(bottom->toolTip(), QString::fromUtf8(c.bottomHint));
        // At the top with nothing scrolling only the jump down has something to do.
        EXPECT_FALSE(top->isEnabled());
        EXPECT_TRUE(bottom->isEnabled());

        // A jump down while scrolling: scrolling stops for good at the bottom.
        window->stage().RunScroll();
        QTRY_VERIFY(bar()->value() > 2);
        QTest::mouseClick(bottom, Qt::LeftButton);
        EXPECT_FALSE(window->stage().autoScroll().running());
        EXPECT_FALSE(window->stage().autoScroll().wanted());
        EXPECT_EQ(bar()->value(), bar()->maximum());
        EXPECT_FALSE(bottom->isEnabled());
        EXPECT_FALSE(window->speedButton(48)->isEnabled()); // nothing left to pause
        saveScreenshot(window.get(),
                       QStringLiteral("stage-jumped-down-%1").arg(QLatin1String(c.language)));
        saveScreenshot(ui().Panel4,
                       QStringLiteral("stage-jump-strip-%1").arg(QLatin1String(c.language)));

        // A jump up from a paused scroll: the top, and no resume.
        window->stage().RunScroll();
        QTRY_VERIFY(bar()->value() > 2);
        window->stage().StopScroll();
        ASSERT_TRUE(window->stage().autoScroll().wanted());
        QTest::mouseClick(top, Qt::LeftButton);
        EXPECT_EQ(bar()->value(), 0);
        EXPECT_FALSE(window->stage().autoScroll().wanted());
        EXPECT_FALSE(top->isEnabled());

        // Scrolling from the top: the jump up still stops it.
        window->stage().RunScroll();
        ASSERT_TRUE(top->isEnabled());
        QTest::mouseClick(top, Qt::LeftButton);
        EXPECT_FALSE(window->stage().autoScroll().running());
        EXPECT_EQ(bar()->value(), 0);
    }
}

TEST_F(StageWindow, MouseOverTheLeftMarginInFullScreenShowsTheLists) {
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        window.reset();
        startIn(kind % 2 ? "English" : "Czech", kind);
        QWidget* margin = window->findChild<QWidget*>("Panel6");
        ASSERT_TRUE(margin);
        ASSERT_TRUE(ui().Panel22->isVisible());
        // Outside full screen there is no margin to move over.
        EXPECT_FALSE(margin->isVisible());
        QTest::mouseMove(window.get(), ui().Splitter1->mapTo(window.get(), QPoint(4, 100)));
        EXPECT_TRUE(ui().Panel22->isVisible());

        const QList<int> listsBefore = ui().Splitter1->sizes();
        window->FullScreenStart();
        QApplication::processEvents();
        ASSERT_FALSE(ui().Panel22->isVisible());
        ASSERT_TRUE(margin->isVisible());
        // The margin runs down the left edge beside the song page.
        EXPECT_EQ(margin->mapTo(window.get(), QPoint(0, 0)).x(), 0);
        EXPECT_EQ(margin->height(), ui().Splitter1->height());
        // Moving elsewhere over the song page leaves the lists hidden.
        QTest::mouseMove(window.get(), ui().PrintPreview1->mapTo(window.get(), QPoint(200, 120)));
        EXPECT_FALSE(ui().Panel22->isVisible());

        // Moving over the margin brings the lists back; the margin steps aside for them.
        QTest::mouseMove(window.get(),
                         margin->mapTo(window.get(), QPoint(4, margin->height() / 2)));
        EXPECT_TRUE(ui().Panel22->isVisible());
        EXPECT_FALSE(margin->isVisible());
        EXPECT_TRUE(window->fullScreenOn());
        if (kind == 2)
            saveScreenshot(window.get(), "stage-full-screen-lists-cs");

        // Leaving full screen with the lists shown: the lists as they were, no margin.
        if (kind == 1) {
            window->FullScreenStop();
            QTest::qWait(50);
            EXPECT_TRUE(ui().Panel22->isVisible());
            EXPECT_EQ(ui().Splitter1->sizes(), listsBefore);
            EXPECT_FALSE(margin->isVisible());
            continue;
        }

        // The lists button hides them again and the margin is back.
        window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
        ASSERT_TRUE(ui().Panel20->isVisible());
        QTest::mouseClick(quick(Command::ShowLists), Qt::LeftButton);
        EXPECT_FALSE(ui().Panel22->isVisible());
        EXPECT_TRUE(margin->isVisible());

        // Leaving full screen: the lists as they were, no margin.
        window->FullScreenStop();
        QTest::qWait(50);
        EXPECT_TRUE(ui().Panel22->isVisible());
        EXPECT_EQ(ui().Splitter1->sizes(), listsBefore);
        EXPECT_FALSE(margin->isVisible());
    }
}

TEST_F(StageWindow, PrintingAndExportingTheShownSongStopScrolling) {
    startIn("English");
    showTallSong(2);
    struct Case {
        const char* action;
        const char* file; // the file the exporter is given, empty: the dialog is cancelled
        const char* start;
    };
    const Case cases[] = {
        {"Pisne_Export_PDF", "song.pdf", "%PDF"},
        {"Pisne_Export_PDF_BMP", "pictures.pdf", "%PDF"},
        {"Pisne_Export_RTF", "song.rtf", "{\\rtf"},
        {"Pisne_Export_RTF", "", ""},
        {"Pisne_Tisk_Pisne", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        window->stage().RunScroll();
        ASSERT_TRUE(window->stage().autoScroll().running());
        const QString path = *c.file ? folder.path("TEMP", QLatin1String(c.file)) : QString();
        if (!path.isEmpty())
            dialogs.fileNames.enqueue(path);
        window->action(c.action)->trigger();
        EXPECT_FALSE(window->stage().autoScroll().running());
        EXPECT_FALSE(window->stage().autoScroll().wanted());
        if (!path.isEmpty()) {
            QFile written(path);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_TRUE(written.read(5).startsWith(c.start));
        }
    }
}
