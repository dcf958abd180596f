// The main window's player panel on a stand-in window: the three button groups (the window's
// toolbar buttons and the panel's own) follow the engine and run its commands, the state
// colours, the delay box, the countdown, the wave volume's mute, the missing recording, and the
// effects player following the shown key.
#include "audio/ui/PlayerPanel.h"

#include "audio/PlayerEngine.h"
#include "audio/ui/EffectsPlayerWindow.h"
#include "audio/ui/PlayerPanelHost.h"
#include "database/SongDatabase.h"
#include "settings/LanguageTable.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// These are the colours expected on the full-screen bar and the song label while playing and while
// paused. The last one is the colour the host reports for the program, which the bar takes when
// stopped.
const QColor playing(0x7D, 0xA6, 0x47);
const QColor paused(0xFC, 0xCB, 0x2A);
const QColor programColour(0x30, 0x60, 0x90);

// What the panel shows on the window and asks of it.
struct WindowState {
    // Toolbar buttons the window owns, keyed by number; the panel reaches them through
    // speedButton.
    QHash<int, QToolButton*> toolbar;
    // Named window actions whose enabled state the tests read after each command.
    QHash<QString, QAction*> actions;
    QString status;
    QColor barColour, songColour;
    QColor quickPanelColour = Qt::white;
    bool quickPanelEnabled = true;
    // Transposition offset in semitones that the effects player follows.
    int offset = 0;
    // Where a newly opened effects player is placed; this host ignores the size argument.
    QPoint effectsPlace{40, 50};
};

// Every method reads from or writes to the shared WindowState. Tests change the window by editing
// `state` and check what the panel did by reading it back.
class StandInHost final : public PlayerPanelHost {
public:
    explicit StandInHost(WindowState& state) : s(state) {}
    QToolButton* speedButton(int number) const override { return s.toolbar.value(number); }
    QAction* action(const QString& name) const override { return s.actions.value(name); }
    void showStatusText(const QString& text) override { s.status = text; }
    QColor programColour() const override { return ::programColour; }
    void setFullScreenBarColour(const QColor& colour) override { s.barColour = colour; }
    QColor quickPanelColour() const override { return s.quickPanelColour; }
    void setQuickPanelSongColour(const QColor& colour) override { s.songColour = colour; }
    void setQuickPanelEnabled(bool enabled) override { s.quickPanelEnabled = enabled; }
    int transpositionOffset() const override { return s.offset; }
    QString databaseFile() const override { return QStringLiteral("Database.db2"); }
    QPoint effectsPlayerPlace(const QSize&) const override { return s.effectsPlace; }

private:
    WindowState& s;
};

class PlayerPanelTest : public ::testing::Test {
protected:
    PlayerPanelTest() {
        EXPECT_TRUE(VytvorNovyINIFile(SettingsFile::path()));
        table = installBuiltInLanguage("English");
        QDir().mkpath(folder.path("MP3"));
        QFile::copy(sourceDir() + "/resources/audio/ExampleKobez.mp3",
                    folder.path("MP3", "ExampleKobez.mp3"));
        // Only 64, 65, 66, 68, 69 and 70 are made here as window buttons. Others that tests look
        // up, such as 85 or 76, come from the panel under the same object-name pattern, so
        // `button` finds both kinds.
        for (int n : {64, 65, 66, 68, 69, 70}) {
            auto* button = new QToolButton(&window);
            button->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
            state.toolbar.insert(n, button);
        }
        for (const char* name :
             {"Ovladani_PauseMP3", "PauseMP3_KEY", "Ovladani_StopMP3", "StopMp3_KEY",
              "Ovladani_Otevrit_Soubor", "Transpozice_Dolu", "Transpozice_Nahoru",
              "Transpozice_Original", "Transpozice_Hmatniky_Stupnice"})
            state.actions.insert(name, new QAction(QLatin1String(name), &window));
        // Items 0 to 10, so an item's index equals its number of seconds: index 3 means a 3 s
        // delay.
        for (int s = 0; s <= 10; ++s)
            delayBox->addItem(QString::number(s));
        // The panel's widgets are built before start, which takes ownership of the host and is
        // given the delay box.
        panel.buildSidePanel(&window);
        panel.buildFullScreenButtons(&window);
        panel.buildCountdown(&window);
        panel.start(std::make_unique<StandInHost>(state), delayBox);
    }

    // Shows a song whose "MP3" cell is `mp3`.
    void show(const QString& mp3, const QString& id = "1") {
        // Every column starts empty, so only the id and MP3 cells carry data.
        QStringList record;
        for (int c = 0; c < SongColumnCount; ++c)
            record << QString();
        record[column(SongColumn::Id)] = id;
        record[column(SongColumn::MP3)] = mp3;
        panel.songShown(record);
    }
    QToolButton* button(int number) {
        return window.findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(number));
    }
    // Which buttons of the play, pause and stop groups are enabled.
    QString groups() {
        QString s;
        // Positions 1 to 3 are the play group (64, 85, 67), 4 to 6 the pause group (65, 84, 76)
        // and 7 to 9 the stop group (66, 83, 77). "111000000" means only play is enabled.
        for (int n : {64, 85, 67, 65, 84, 76, 66, 83, 77})
            s += button(n)->isEnabled() ? u'1' : u'0';
        return s;
    }
    void click(int number) { button(number)->click(); }

    TempProgramFolder folder;
    std::unique_ptr<LanguageTable> table;
    ScriptedDialogs dialogs;
    WindowState state;
    // Declared before `delayBox` and `panel`, which take it as parent. Members are initialised in
    // declaration order, so moving it below them would hand them a widget not yet built.
    QWidget window;
    QComboBox* delayBox = new QComboBox(&window);
    // SettingsFile::path() is read during member initialisation, before the constructor body
    // passes it to VytvorNovyINIFile.
    PlayerPanel panel{SettingsFile::path(), &window};
};

} // namespace

TEST_F(PlayerPanelTest, ButtonGroupsFollowThePlayerAndRunItsCommands) {
    show("ExampleKobez.mp3");
    EXPECT_EQ(groups(), "111000000");
    EXPECT_TRUE(button(68)->isEnabled());
    EXPECT_TRUE(button(69)->isEnabled());
    // Button 69's tooltip names the shown song's recording path.
    EXPECT_TRUE(button(69)->toolTip().endsWith("MP3/ExampleKobez.mp3"));
    EXPECT_FALSE(state.actions["Ovladani_PauseMP3"]->isEnabled());

    // Each group's command runs from each of its buttons: the window's and the panel's own.
    click(64);
    EXPECT_EQ(panel.state(), PlayerState::Playing);
    EXPECT_EQ(groups(), "111111111");
    EXPECT_TRUE(state.actions["Ovladani_PauseMP3"]->isEnabled());
    EXPECT_TRUE(state.actions["StopMp3_KEY"]->isEnabled());
    EXPECT_TRUE(state.status.startsWith("ExampleKobez.mp3"));
    // Pause comes from a panel button (76), and playback resumes from another play-group button
    // (85).
    click(76);
    EXPECT_EQ(panel.state(), PlayerState::Paused);
    click(85);
    EXPECT_EQ(panel.state(), PlayerState::Playing);
    click(83);
    EXPECT_EQ(panel.state(), PlayerState::Stopped);
    EXPECT_EQ(groups(), "111000000");
    EXPECT_FALSE(state.actions["Ovladani_StopMP3"]->isEnabled());

    // disableButtons turns off all three groups and buttons 68 and 69 too.
    panel.disableButtons();
    EXPECT_EQ(groups(), "000000000");
    EXPECT_FALSE(button(68)->isEnabled());
    EXPECT_FALSE(button(69)->isEnabled());
}

TEST_F(PlayerPanelTest, StateColoursOnTheFullScreenBarAndTheQuickPanelsSongLabel) {
    show("ExampleKobez.mp3");
    panel.play();
    EXPECT_EQ(state.barColour, playing);
    EXPECT_EQ(state.songColour, playing);
    panel.pause();
    EXPECT_EQ(state.barColour, paused);
    EXPECT_EQ(state.songColour, paused);

    // Stopped: the bar takes the program colour, the song label stays readable on the quick
    // panel's background.
    const struct {
        QColor background;
        QColor label;
    } cases[] = {
        {Qt::white, Qt::black},
        {QColor(0x10, 0x10, 0x40), Qt::white},
        {QColor(129, 129, 129), Qt::black},
        {QColor(128, 128, 128), Qt::white},
    };
    // The cases pin the boundary: a grey of 129 in each channel gets a black label, and 128 gets a
    // white one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background.name().toStdString());
        state.quickPanelColour = c.background;
        // Playing then stopping makes the panel apply the stopped colours against the new
        // background.
        panel.play();
        panel.stop();
        EXPECT_EQ(state.barColour, programColour);
        EXPECT_EQ(state.songColour, c.label);
    }
}

TEST_F(PlayerPanelTest, DelayBoxMirrorsTheEngineAndTheCountdownDisablesTheQuickPanel) {
    show("ExampleKobez.mp3");
    EXPECT_TRUE(delayBox->isEnabled());
    // The box and the engine's delay mirror each other both ways: index 3 sets 3 s, and setting 2
    // s on the engine moves the box to index 2.
    delayBox->setCurrentIndex(3);
    EXPECT_EQ(panel.engine()->delay(), 3);
    panel.engine()->setDelay(2); // as the effects player's own box does
    EXPECT_EQ(delayBox->currentIndex(), 2);

    panel.play();
    // The countdown label is found by the object name the panel gives it.
    auto* countdown = window.findChild<QLabel*>("Label14");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->text(), "2s");
    // The quick panel is disabled while counting down and enabled again once playback starts.
    EXPECT_FALSE(state.quickPanelEnabled);
    // Two ticks finish a 2 s countdown.
    for (int i = 0; i < 2; ++i)
        panel.engine()->timer3Tick();
    EXPECT_EQ(countdown->text(), "");
    EXPECT_TRUE(state.quickPanelEnabled);
    EXPECT_EQ(panel.state(), PlayerState::Playing);
}

TEST_F(PlayerPanelTest, MuteSetsTheWaveVolumeToNothingAndBackToTheReleasedValue) {
    auto* wave = window.findChild<QSlider*>("RxSlider3");
    auto* mute = window.findChild<QCheckBox*>("RxSwitch2");
    ASSERT_TRUE(wave && mute);
    // The slider starts at the engine's current wave volume.
    EXPECT_EQ(wave->value(), panel.engine()->waveVolume());
    // The master volume is the desktop's: its controls stay off.
    EXPECT_FALSE(window.findChild<QSlider*>("RxSlider2")->isEnabled());
    EXPECT_FALSE(window.findChild<QCheckBox*>("RxSwitch1")->isEnabled());

    // The value reaches the engine on release, and it is also the value unmuting brings back.
    wave->setValue(30000);
    emit wave->sliderReleased();
    EXPECT_EQ(panel.engine()->waveVolume(), 30000);
    // Muting drops both the slider and the engine's volume to 0.
    mute->setChecked(true);
    EXPECT_EQ(wave->value(), 0);
    EXPECT_EQ(panel.engine()->waveVolume(), 0);
    mute->setChecked(false);
    EXPECT_EQ(wave->value(), 30000);

    // Releasing the slider while muted switches mute off and keeps the new value.
    mute->setChecked(true);
    wave->setValue(12000);
    emit wave->sliderReleased();
    EXPECT_FALSE(mute->isChecked());
    // Muting and unmuting again restores 12000, the value released while muted.
    mute->setChecked(true);
    mute->setChecked(false);
    EXPECT_EQ(wave->value(), 12000);
}

TEST_F(PlayerPanelTest, AMissingRecordingSwitchesTheButtonsOffAndSaysSo) {
    show("Missing.mp3");
    for (int n : {64, 67, 69}) // as a stale window might show them
        button(n)->setEnabled(true);
    // Opening the missing file shows the message followed by the path, and it switches every group
    // and button 69 off, replacing the stale state.
    panel.openRecordingExternally();
    EXPECT_EQ(dialogs.lastText(), NM(100001187) + u' ' + panel.engine()->currentPath());
    EXPECT_EQ(groups(), "000000000");
    EXPECT_FALSE(button(69)->isEnabled());
}

TEST_F(PlayerPanelTest, TheEffectsPlayerFollowsTheShownKeyAndOpensWhereTheWindowSays) {
    TForm19* effects = panel.effectsPlayer();
    ASSERT_NE(effects, nullptr);
    // With CheckBox1 checked, each shown song is expected to set RxSpinEdit1 from the window's
    // offset.
    effects->CheckBox1->setChecked(true);
    const struct {
        int offset;
        int semitones;
    } cases[] = {{2, 2}, {-3, -3}, {7, -5}, {0, 0}};
    for (const auto& c : cases) {
        state.offset = c.offset;
        show("ExampleKobez.mp3");
        EXPECT_EQ(effects->RxSpinEdit1->value(), c.semitones) << c.offset;
    }

    // The first open places the window where the host says, at (40, 50).
    panel.openEffectsPlayer();
    EXPECT_TRUE(effects->isVisible());
    EXPECT_EQ(effects->pos(), QPoint(40, 50));
    // An open window stays where it is.
    state.effectsPlace = QPoint(300, 300);
    panel.openEffectsPlayer();
    EXPECT_EQ(effects->pos(), QPoint(40, 50));
    effects->close();
}
