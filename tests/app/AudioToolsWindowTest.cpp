// The metronome, karaoke and the effects player's tools in the main window, offscreen: the
// metronome's command, button and settings window; the karaoke page recording and playing a
// song's line times on a test clock, stored into the song found by its identity; the effects
// player's spectrum, equaliser and recording controls.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "app/ui/PageViewController.h"
#include "audio/MetronomeController.h"
#include "audio/PlayerEngine.h"
#include "audio/ui/EffectsPlayerWindow.h"
#include "audio/ui/MetronomeStrip.h"
#include "audio/ui/MetronomeWindow.h"
#include "audio/ui/SpectrumPanel.h"
#include "database/SongDatabase.h"
#include "karaoke/ui/KaraokeController.h"
#include "karaoke/ui/KaraokeTab.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "settings/ui/ProgramSettingsWindow.h"
#include "support/Screenshot.h"
#include "theory/ui/FretboardWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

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
        ui().AdvStringGrid1->selectGridRow(row, true);
        QApplication::processEvents();
    }
    // Runs `inside` on the modal window that `open` shows, then closes it if still open.
    template <class Window>
    void inModal(const std::function<void()>& open, const std::function<void(Window&)>& inside) {
        bool ran = false;
        QTimer::singleShot(0, window.get(), [&] {
            auto* form = qobject_cast<Window*>(QApplication::activeModalWidget());
            if (!form)
                return;
            ran = true;
            inside(*form);
            if (form->isVisible())
                form->reject();
        });
        open();
        QApplication::processEvents();
        EXPECT_TRUE(ran);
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
        const QTextBlock b = ui().RxRichEdit3->document()->findBlockByNumber(block);
        return b.isValid() && b.begin().fragment().charFormat().background().color() ==
                                  window->karaokeTab()->litColour();
    }
};

} // namespace

TEST_F(AudioTools, MetronomeRunsFromItsCommandAndItsSettingsWindowSavesOrPutsValuesBack) {
    startIn("Czech");
    QAction* command = window->action("Ovladani_StartStop_Metronom");
    ASSERT_TRUE(command->isEnabled());
    EXPECT_EQ(command->shortcut(), QKeySequence("Ctrl+P"));
    command->trigger();
    MetronomeStrip& strip = window->metronomeStrip();
    EXPECT_TRUE(strip.metronome().isRunning());
    EXPECT_TRUE(strip.SpeedButton13->isChecked());
    ui().metronomeSlider->setValue(96);
    EXPECT_EQ(strip.Label10->text(), "96");
    EXPECT_EQ(strip.metronome().settings().bpm, 96);
    strip.metronome().updateFlash();
    screenshot("metronome-running");
    saveScreenshot(ui().Panel4, "metronome-strip");
    QTest::mouseClick(strip.SpeedButton13, Qt::LeftButton);
    EXPECT_FALSE(strip.metronome().isRunning());

    // The settings window stops the metronome, tests its values, saves on "Uložit".
    strip.RunMetronom();
    window->action("Ovladani_Nastaveni_Metronomu")->trigger();
    TForm13* settings = strip.settingsWindow();
    ASSERT_TRUE(settings && settings->isVisible());
    EXPECT_FALSE(strip.metronome().isRunning());
    EXPECT_EQ(settings->SpinEdit1->value(), 96);
    settings->SpinEdit4->setValue(80);
    settings->ComboBox2->setCurrentIndex(2); // 3 beats
    QTest::mouseClick(settings->ButtonTest, Qt::LeftButton);
    EXPECT_TRUE(strip.metronome().isRunning());
    EXPECT_EQ(settings->ButtonTest->text(), NM(100000610));
    EXPECT_FALSE(settings->ButtonUlozit->isEnabled());
    saveScreenshot(settings, "metronome-settings-cs");
    QTest::mouseClick(settings->ButtonTest, Qt::LeftButton);
    EXPECT_FALSE(strip.metronome().isRunning());
    EXPECT_TRUE(settings->ButtonUlozit->isEnabled());
    QTest::mouseClick(settings->ButtonUlozit, Qt::LeftButton);
    EXPECT_FALSE(settings->isVisible());
    const MetronomeSettings saved = loadMetronomeSettings(SettingsFile::path());
    EXPECT_EQ(saved.amplitude, 80);
    EXPECT_EQ(saved.beatsIndex, 2);
    EXPECT_EQ(saved.bpm, 96);

    // "Storno" puts the opened values back.
    strip.KonfiguraceMetronumu();
    settings->Puvodni();
    QTest::mouseClick(settings->ButtonStorno, Qt::LeftButton);
    EXPECT_EQ(strip.metronome().settings().amplitude, 80);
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
    const int lines = ui().RxRichEdit1->document()->blockCount();
    ASSERT_GT(lines, 5);
    // The sample song has a stored list (shorter than the song); showing it changes nothing.
    const QString before = cell(SongColumn::Karaoke, 1);
    ASSERT_EQ(ui().StringGrid1->rowCount(), before.count("\r\n"));
    EXPECT_TRUE(before.startsWith(ui().StringGrid1->item(0, 1)->text() + "\r\n"));
    // The default timing after the question: one row a rendered line, 3 s each.
    dialogs.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(karaoke->SpeedButton113, Qt::LeftButton);
    ASSERT_EQ(ui().StringGrid1->rowCount(), lines);
    EXPECT_EQ(ui().StringGrid1->item(0, 1)->text(), "3000");
    EXPECT_EQ(cell(SongColumn::Karaoke, 1), QString("3000\r\n").repeated(lines));

    karaoke->setClock(std::make_unique<ManualKaraokeClock>());
    ManualKaraokeClock* clock = karaoke->testClock();
    dialogs.answers.enqueue(MsgResult::OK);
    QTest::mouseClick(karaoke->SpeedButton118, Qt::LeftButton);
    EXPECT_TRUE(dialogs.lastText() == NM(100001697));
    EXPECT_TRUE(karaoke->SpeedButton119->isEnabled());
    EXPECT_TRUE(litAt(0));
    clock->advance(1500);
    QTest::keyClick(ui().RxRichEdit3, Qt::Key_Return);
    clock->advance(2250);
    QTest::mouseClick(karaoke->SpeedButton119, Qt::LeftButton);
    EXPECT_TRUE(litAt(2));
    EXPECT_EQ(ui().StringGrid1->item(1, 1)->text(), "2250");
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
    EXPECT_EQ(ui().RxRichEdit1->document()->blockCount(), lines);
    window->StopKaraoke(true);

    // A typed time keeps its digits; the list is written back with no extra row.
    ui().StringGrid1->item(3, 1)->setText("12a");
    EXPECT_EQ(ui().StringGrid1->item(3, 1)->text(), "12");
    const QString edited = cell(SongColumn::Karaoke, rowOf(identity));
    EXPECT_TRUE(edited.startsWith("1500\r\n2250\r\n3000\r\n12\r\n"));
    EXPECT_EQ(edited.count("\r\n"), lines);
}

TEST_F(AudioTools, KaraokeCopyFollowsSongsChosenWhileItsPageIsHidden) {
    startIn("English");
    select(1);
    window->TabSet_Karaoke();
    EXPECT_EQ(ui().RxRichEdit3->toPlainText(), ui().RxRichEdit1->toPlainText());
    // Another song shown from the song page reaches the copy when the karaoke page shows.
    window->TabSet_Trenovani();
    select(2);
    const QString second = ui().RxRichEdit1->toPlainText();
    ASSERT_NE(second, ui().RxRichEdit3->toPlainText());
    window->TabSet_Karaoke();
    EXPECT_EQ(ui().RxRichEdit3->toPlainText(), second);
    EXPECT_FALSE(litAt(0));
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

TEST_F(AudioTools, KaraokeOnTheSongPageShowsItsLinesTightWithoutTouchingTheSetting) {
    startIn("Czech");
    select(1);
    window->TabSet_Trenovani();
    window->pageView().ZoomPlusMinus(1); // a zoom of the user's own
    const int zoom = ui().PrintPreview1->zoom();
    ASSERT_EQ(ui().PrintPreview1->zoomMode(), PageZoom::Custom);
    const QSize wholePage = ui().PrintPreview1->page().size;
    KaraokeTab* karaoke = window->karaokeTab();
    karaoke->setClock(std::make_unique<ManualKaraokeClock>());
    ManualKaraokeClock* clock = karaoke->testClock();

    QToolButton* start = window->speedButton(106);
    ASSERT_TRUE(start && start->isEnabled());
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(ui().PrintPreview1->zoomMode(), PageZoom::FitWidth);
    EXPECT_TRUE(window->speedButton(107)->isEnabled());
    EXPECT_TRUE(window->speedButton(121)->isEnabled());
    clock->advance(100 + 3000 * 8);
    karaoke->Timer5Timer();
    // Thirteen lines on a tight page: shorter than the whole song's page.
    EXPECT_LT(ui().PrintPreview1->page().size.height(), wholePage.height());
    EXPECT_FALSE(window->programSettings().tightPageView);
    screenshot("karaoke-song-page-cs");

    // Saving the settings window meanwhile stores the user's setting, not karaoke's.
    inModal<TForm9>([&] { window->NastaveniProgramu(); },
                    [](TForm9& f) { QTest::mouseClick(f.BitBtn2, Qt::LeftButton); });
    EXPECT_FALSE(ReadBoolC(SettingsFile::path(), "Nastaveni", "PamatovatPlochu", true));
    // Saving rendered the song again, which ended karaoke: the zoom is the user's again.
    EXPECT_EQ(ui().PrintPreview1->zoomMode(), PageZoom::Custom);
    EXPECT_EQ(ui().PrintPreview1->zoom(), zoom);
    EXPECT_TRUE(start->isEnabled());

    // The full-screen bar's buttons: a stop shows the whole song at the user's zoom again.
    QTest::mouseClick(window->speedButton(120), Qt::LeftButton);
    clock->advance(100);
    karaoke->Timer5Timer();
    EXPECT_LT(ui().PrintPreview1->page().size.height(), wholePage.height());
    QTest::mouseClick(window->speedButton(121), Qt::LeftButton);
    EXPECT_EQ(ui().PrintPreview1->page().size, wholePage);
    EXPECT_EQ(ui().PrintPreview1->zoomMode(), PageZoom::Custom);
    EXPECT_EQ(ui().PrintPreview1->zoom(), zoom);
}

TEST_F(AudioTools, EffectsPlayerFollowsTheTranspositionMarksTheSectionAndResets) {
    startIn("English");
    select(1);
    window->OpenEfektMP3();
    TForm19* fx = window->effectsPlayer();
    ASSERT_TRUE(fx && fx->isVisible());
    PlayerEngine& player = window->player();
    const auto click = [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); };

    // The markers stand below the position slider, over the section's start and end.
    fx->RxSlider1->setValue(25);
    fx->RxSlider2->setValue(75);
    QApplication::processEvents();
    const auto centre = [](QWidget* w) { return w->geometry().center().x(); };
    const int handle = fx->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, fx->RxSlider6);
    const double span = fx->RxSlider6->width() - handle;
    EXPECT_NEAR(centre(fx->EndMarker) - centre(fx->StartMarker), span / 2, 2);
    EXPECT_NEAR(centre(fx->StartMarker) - fx->RxSlider6->x() - handle / 2, span / 4, 2);
    EXPECT_GE(fx->StartMarker->y(), fx->RxSlider6->geometry().bottom());
    const int endBefore = centre(fx->EndMarker);
    fx->resize(fx->width() + 200, fx->height());
    QApplication::processEvents();
    EXPECT_GT(centre(fx->EndMarker), endBefore + 100);

    // The semitones follow the transposition, the shorter way round.
    const int ownKey = fx->ComboBox1->currentIndex();
    fx->CheckBox1->setChecked(true);
    EXPECT_EQ(fx->RxSpinEdit1->value(), 0);
    const int keyBox = ui().ComboBox2->currentIndex();
    click(fx->ButtonTranspoziceNahoru);
    click(fx->ButtonTranspoziceNahoru);
    EXPECT_EQ(ui().ComboBox2->currentIndex(), (keyBox + 2) % 12);
    EXPECT_EQ(fx->RxSpinEdit1->value(), 2);
    EXPECT_EQ(player.stream().pitchSemitones(), 2);
    EXPECT_TRUE(fx->Label11->text().endsWith(": " + fx->ComboBox1->itemText((ownKey + 2) % 12)));
    for (int i = 0; i < 9; ++i)
        click(fx->ButtonTranspoziceDolu); // 7 below the song's key plays 5 above
    EXPECT_EQ(fx->RxSpinEdit1->value(), 5);
    click(fx->ButtonTranspoziceOriginal);
    EXPECT_EQ(fx->RxSpinEdit1->value(), 0);
    const std::pair<int, int> shifts[] = {{0, 0}, {6, 6}, {7, -5}, {-7, 5}, {11, -1}, {-11, 1}};
    for (auto [offset, shift] : shifts)
        EXPECT_EQ(TForm19::followingShift(offset), shift) << offset;
    fx->CheckBox1->setChecked(false);
    click(fx->ButtonTranspoziceNahoru);
    EXPECT_EQ(fx->RxSpinEdit1->value(), 0);

    // Tempo label and the sample slider's buttons.
    click(fx->findChild<QPushButton*>("RxSlider3Plus"));
    EXPECT_EQ(fx->LabelTempo->text(), "Tempo = 1");
    click(fx->findChild<QPushButton*>("RxSlider4Minus"));
    EXPECT_EQ(fx->RxSlider4->value(), 44000);
    EXPECT_EQ(fx->LabelFrekvence->text(), NM(100095063).arg(44000));
    saveScreenshot(fx, "effects-player-keys-en");

    // "Reset": tempo, rate and key back to the recording's own.
    fx->RxSlider3->setValue(12);
    fx->ComboBox1->setCurrentIndex((ownKey + 4) % 12);
    fx->RxSpinEdit1->setValue(3);
    click(fx->ButtonReset);
    EXPECT_EQ(fx->RxSlider3->value(), 0);
    EXPECT_EQ(fx->RxSlider4->value(), 44100);
    EXPECT_EQ(fx->ComboBox1->currentIndex(), ownKey);
    EXPECT_EQ(fx->RxSpinEdit1->value(), 0);
    EXPECT_EQ(player.stream().tempoPercent(), 0);
    EXPECT_EQ(player.stream().pitchSemitones(), 0);

    // "Fretboards and scales" opens that window.
    inModal<TForm18>([&] { click(fx->ButtonHmatniky); }, [](TForm18&) {});
}
