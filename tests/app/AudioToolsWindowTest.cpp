// The metronome, karaoke and the effects player's tools in the main window, offscreen: the
// metronome's command, button and settings window; the karaoke page recording and playing a
// song's line times on a test clock, stored into the song found by its identity; the effects
// player's spectrum, equaliser and recording controls.
#include "MainWindowFixture.h"
#include "audio/MetronomeController.h"
#include "audio/PlayerEngine.h"
#include "audio/ui/EffectsPlayerWindow.h"
#include "audio/ui/MetronomeWindow.h"
#include "audio/ui/SpectrumPanel.h"
#include "database/SongDatabase.h"
#include "karaoke/ui/KaraokeTab.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

namespace {

class AudioTools : public MainWindowTest {
protected:
    void startIn(const char* language) {
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", language));
        start();
        ASSERT_TRUE(window && window->startupSucceeded());
    }
    void select(int row) {
        window->AdvStringGrid1->selectGridRow(row, true);
        QApplication::processEvents();
    }
    QString cell(SongColumn c, int row) { return window->songTable().cell(column(c), row); }
    // The song view row of the song with this identity.
    int rowOf(const QString& identity) {
        for (int r = 1; r < window->songTable().rowCount(); ++r)
            if (cell(SongColumn::IDPlayList, r) == identity)
                return r;
        return -1;
    }
    bool litAt(int block) {
        const QTextBlock b = window->RxRichEdit3->document()->findBlockByNumber(block);
        return b.isValid() &&
               b.begin().fragment().charFormat().background().color() == KaraokeTab::litColour();
    }
};

} // namespace

TEST_F(AudioTools, MetronomeRunsFromItsCommandAndItsSettingsWindowSavesOrPutsValuesBack) {
    startIn("Czech");
    QAction* command = window->action("Ovladani_StartStop_Metronom");
    ASSERT_TRUE(command->isEnabled());
    EXPECT_EQ(command->shortcut(), QKeySequence("Ctrl+P"));
    command->trigger();
    EXPECT_TRUE(window->metronome().isRunning());
    EXPECT_TRUE(window->SpeedButton13->isChecked());
    window->metronomeSlider->setValue(96);
    EXPECT_EQ(window->Label10->text(), "96");
    EXPECT_EQ(window->metronome().settings().bpm, 96);
    window->metronome().updateFlash();
    screenshot("metronome-running");
    saveScreenshot(window->Panel4, "metronome-strip");
    QTest::mouseClick(window->SpeedButton13, Qt::LeftButton);
    EXPECT_FALSE(window->metronome().isRunning());

    // The settings window stops the metronome, tests its values, saves on "Uložit".
    window->RunMetronom();
    window->action("Ovladani_Nastaveni_Metronomu")->trigger();
    TForm13* settings = window->metronomeWindow();
    ASSERT_TRUE(settings && settings->isVisible());
    EXPECT_FALSE(window->metronome().isRunning());
    EXPECT_EQ(settings->SpinEdit1->value(), 96);
    settings->SpinEdit4->setValue(80);
    settings->ComboBox2->setCurrentIndex(2); // 3 beats
    QTest::mouseClick(settings->ButtonTest, Qt::LeftButton);
    EXPECT_TRUE(window->metronome().isRunning());
    EXPECT_EQ(settings->ButtonTest->text(), NM(100000610));
    EXPECT_FALSE(settings->ButtonUlozit->isEnabled());
    saveScreenshot(settings, "metronome-settings-cs");
    QTest::mouseClick(settings->ButtonTest, Qt::LeftButton);
    EXPECT_FALSE(window->metronome().isRunning());
    EXPECT_TRUE(settings->ButtonUlozit->isEnabled());
    QTest::mouseClick(settings->ButtonUlozit, Qt::LeftButton);
    EXPECT_FALSE(settings->isVisible());
    const MetronomeSettings saved = loadMetronomeSettings(SettingsFile::path());
    EXPECT_EQ(saved.amplitude, 80);
    EXPECT_EQ(saved.beatsIndex, 2);
    EXPECT_EQ(saved.bpm, 96);

    // "Storno" puts the opened values back.
    window->KonfiguraceMetronumu();
    settings->Puvodni();
    QTest::mouseClick(settings->ButtonStorno, Qt::LeftButton);
    EXPECT_EQ(window->metronome().settings().amplitude, 80);
    EXPECT_EQ(loadMetronomeSettings(SettingsFile::path()).beatsIndex, 2);
}

TEST_F(AudioTools, KaraokeRecordsTapsIntoTheSongByIdentityAndLightsLinesInTime) {
    startIn("English");
    select(1);
    const QString identity = cell(SongColumn::IDPlayList, 1);
    ASSERT_FALSE(identity.isEmpty());
    QTest::mouseClick(window->speedButton(78), Qt::LeftButton);
    EXPECT_EQ(window->currentPage(), TForm1::Karaoke);
    KaraokeTab* karaoke = window->karaokeTab();
    const int lines = window->RxRichEdit1->document()->blockCount();
    ASSERT_GT(lines, 5);
    // The sample song has a stored list (shorter than the song); showing it changes nothing.
    const QString before = cell(SongColumn::Karaoke, 1);
    ASSERT_EQ(window->StringGrid1->rowCount(), before.count("\r\n"));
    EXPECT_TRUE(before.startsWith(window->StringGrid1->item(0, 1)->text() + "\r\n"));
    // The default timing after the question: one row a rendered line, 3 s each.
    dialogs.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(karaoke->SpeedButton113, Qt::LeftButton);
    ASSERT_EQ(window->StringGrid1->rowCount(), lines);
    EXPECT_EQ(window->StringGrid1->item(0, 1)->text(), "3000");
    EXPECT_EQ(cell(SongColumn::Karaoke, 1), QString("3000\r\n").repeated(lines));

    karaoke->setClock(std::make_unique<ManualKaraokeClock>());
    ManualKaraokeClock* clock = karaoke->testClock();
    dialogs.answers.enqueue(MsgResult::OK);
    QTest::mouseClick(karaoke->SpeedButton118, Qt::LeftButton);
    EXPECT_TRUE(dialogs.lastText() == NM(100001697));
    EXPECT_TRUE(karaoke->SpeedButton119->isEnabled());
    EXPECT_TRUE(litAt(0));
    clock->advance(1500);
    QTest::keyClick(window->RxRichEdit3, Qt::Key_Return);
    clock->advance(2250);
    QTest::mouseClick(karaoke->SpeedButton119, Qt::LeftButton);
    EXPECT_TRUE(litAt(2));
    EXPECT_EQ(window->StringGrid1->item(1, 1)->text(), "2250");
    const QString stored = cell(SongColumn::Karaoke, rowOf(identity));
    EXPECT_TRUE(stored.startsWith("1500\r\n2250\r\n3000\r\n")) << stored.toStdString();
    EXPECT_EQ(stored.count("\r\n"), lines);
    window->StopKaraoke(true);
    screenshot("karaoke-page-en");

    // Playback on the clock: line 0 at 100 ms, line 1 at 1,600 ms, line 2 at 3,850 ms.
    QTest::mouseClick(karaoke->SpeedButton104, Qt::LeftButton);
    const std::pair<int, int> steps[] = {{99, -1}, {1, 0}, {1499, 0}, {1, 1}, {2250, 2}};
    for (auto [ms, line] : steps) {
        clock->advance(ms);
        karaoke->Timer5Timer();
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(litAt(b), b == line) << "line " << b << " after +" << ms;
    }
    screenshot("karaoke-playing-en");
    // The song view keeps the whole song, unlit.
    EXPECT_EQ(window->RxRichEdit1->document()->blockCount(), lines);
    window->StopKaraoke(true);

    // A typed time keeps its digits; the list is written back with no extra row.
    window->StringGrid1->item(3, 1)->setText("12a");
    EXPECT_EQ(window->StringGrid1->item(3, 1)->text(), "12");
    const QString edited = cell(SongColumn::Karaoke, rowOf(identity));
    EXPECT_TRUE(edited.startsWith("1500\r\n2250\r\n3000\r\n12\r\n"));
    EXPECT_EQ(edited.count("\r\n"), lines);
}

TEST_F(AudioTools, EffectsPlayerShowsItsToolsAndRefusesTheSongsOwnFileAsARecording) {
    startIn("Czech");
    select(1);
    window->OpenEfektMP3();
    TForm19* effects = window->effectsPlayer();
    ASSERT_TRUE(effects && effects->isVisible());
    // Equaliser: moving a band up raises its gain; off puts every gain to 0.
    effects->RxSwitch3->setChecked(true);
    effects->TrackBar3->setValue(-6);
    EXPECT_EQ(window->player().stream().equalizer().band(1).gainDb, 6);
    effects->RxSwitch3->setChecked(false);
    EXPECT_EQ(window->player().stream().equalizer().band(1).gainDb, 0);
    effects->RxSwitch3->setChecked(true);
    QTest::mouseClick(effects->ButtonEQ0, Qt::LeftButton);
    EXPECT_EQ(effects->TrackBar3->value(), 0);
    // A section is never empty.
    effects->RxSlider2->setValue(0);
    EXPECT_EQ(effects->RxSlider2->value(), 1);
    EXPECT_EQ(effects->RxSlider1->value(), 0);
    effects->RxSlider2->setValue(100);
    // Spectrum of the playing recording.
    effects->RxSwitch1->setChecked(true);
    QTest::mouseClick(effects->SpeedButton5, Qt::LeftButton);
    QTest::qWait(400);
    effects->spectrumTick();
    const QImage& image = effects->Panel1->image();
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lit += image.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_GT(lit, 0);
    saveScreenshot(effects, "effects-player-cs");
    // "Rec" into the song's own recording is refused with a message.
    dialogs.fileNames.enqueue(window->player().currentPath());
    QTest::mouseClick(effects->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), NM(100095060));
    EXPECT_FALSE(window->player().recording());
}
