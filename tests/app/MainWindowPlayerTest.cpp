// The main window's MP3 controls offscreen: the three button groups follow the player's state,
// keys and the delay box reach it, a song without a recording disables everything, and the
// effects player and sound card windows show the player's devices.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "app/ui/stage/QuickPanel.h"
#include "audio/PlayerEngine.h"
#include "audio/ui/EffectsPlayerWindow.h"
#include "audio/ui/SoundCardWindow.h"
#include "database/SongDatabase.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

class MainWindowPlayer : public MainWindowTest {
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
    // Which of the three groups' buttons are enabled: play, pause, stop.
    QString groups() {
        QString s;
        for (int n : {64, 85, 67, 65, 84, 76, 66, 83, 77})
            s += window->speedButton(n)->isEnabled() ? u'1' : u'0';
        return s;
    }
    QColor panel18() { return ui().Panel18->palette().color(QPalette::Window); }
};

} // namespace

TEST_F(MainWindowPlayer, ButtonGroupsKeysAndColoursFollowThePlayer) {
    startIn("Czech");
    select(1); // "Ranní káva" with ExampleKobez.mp3
    EXPECT_EQ(groups(), "111000000");
    EXPECT_TRUE(window->speedButton(68)->isEnabled());
    EXPECT_TRUE(window->speedButton(69)->isEnabled());
    EXPECT_FALSE(window->speedButton(70)->isEnabled());
    EXPECT_TRUE(window->speedButton(69)->toolTip().endsWith("MP3/ExampleKobez.mp3"));
    EXPECT_FALSE(window->action("Ovladani_PauseMP3")->isEnabled());

    window->action("Ovladani_StartMP3")->trigger(); // F9
    EXPECT_EQ(window->playerState(), PlayerState::Playing);
    EXPECT_EQ(groups(), "111111111");
    EXPECT_EQ(panel18(), QColor(0x7D, 0xA6, 0x47));
    EXPECT_TRUE(window->statusText().startsWith("ExampleKobez.mp3 - " + NM(100000817)));
    saveScreenshot(window.get(), "czech-main-window-playing");

    // Space on the song view pauses (the setting says pause, not stop).
    window->showPage(TForm1::Trenovani);
    window->activateWindow();
    ui().ListBox1->setFocus();
    QTest::keyClick(ui().ListBox1, Qt::Key_Space);
    EXPECT_EQ(window->playerState(), PlayerState::Paused);
    EXPECT_EQ(panel18(), QColor(0xFC, 0xCB, 0x2A));
    // ... but not while typing in the search box.
    ui().Edit1->setFocus();
    QTest::keyClick(ui().Edit1, Qt::Key_Space);
    EXPECT_EQ(window->playerState(), PlayerState::Paused);

    window->action("Ovladani_StopMP3")->trigger(); // F11
    EXPECT_EQ(groups(), "111000000");
    EXPECT_EQ(window->statusText(), "");

    // A song without a recording: everything off, and F9 says the file is missing.
    select(3);
    EXPECT_EQ(groups(), "000000000");
    for (int n : {68, 69, 70})
        EXPECT_FALSE(window->speedButton(n)->isEnabled()) << n;
    window->action("Ovladani_StartMP3")->trigger();
    EXPECT_EQ(dialogs.lastText(), NM(100001187) + " ");
}

TEST_F(MainWindowPlayer, DelayBoxesMirrorEachOtherAndTheCountdownShowsOnTheQuickPanel) {
    startIn("Czech");
    select(2);
    ui().ComboBox1->setCurrentIndex(2);
    TForm19* form = window->effectsPlayer();
    EXPECT_EQ(form->ComboBox3->currentIndex(), 2);
    form->ComboBox3->setCurrentIndex(3);
    EXPECT_EQ(ui().ComboBox1->currentIndex(), 3);

    QTest::mouseClick(window->speedButton(64), Qt::LeftButton);
    auto* countdown = ui().Panel20->findChild<QLabel*>("Label14");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->text(), "3s");
    EXPECT_FALSE(ui().Panel20->isEnabled());
    EXPECT_EQ(window->statusText(), NM(100001533) + " 3s");
    for (int i = 0; i < 3; ++i)
        window->player().timer3Tick();
    EXPECT_EQ(countdown->text(), "");
    EXPECT_TRUE(ui().Panel20->isEnabled());
    EXPECT_EQ(window->playerState(), PlayerState::Playing);
    EXPECT_FALSE(form->SpeedButton5->isEnabled() && !form->SpeedButton7->isEnabled());
    window->StopPrehravaniMP3();

    // The delay is remembered at exit.
    window->close();
    EXPECT_EQ(ReadIntegerC(SettingsFile::path(), "Nastaveni", "PamatujOdlozenyStart", 0), 3);
}

// The effects player's semitones follow the shown key from the song's own key, whatever that
// key is (they once counted every song from C).
TEST_F(MainWindowPlayer, KeyFollowingCountsFromTheSongsOwnKey) {
    startIn("Czech");
    StringTable table = window->songTable();
    const struct {
        const char* text;
        int steps;    // key box steps: up when positive
        int expected; // the recording's semitones
    } cases[] = {
        {"[C]la [F]la [G]la [C]la", 2, 2},    {"[C]la [F]la [G]la [C]la", -1, -1},
        {"[G]la [C]la [D]la [G]la", 2, 2},    {"[G]la [C]la [D]la [G]la", -3, -3},
        {"[D]la [G]la [A]la [D]la", 2, 2},    {"[D]la [G]la [A]la [D]la", -1, -1},
        {"[Bb]la [Eb]la [F]la [Bb]la", 1, 1}, {"[Bb]la [Eb]la [F]la [Bb]la", -2, -2},
    };
    TForm19* effects = window->effectsPlayer();
    ASSERT_NE(effects, nullptr);
    effects->CheckBox1->setChecked(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " by " + std::to_string(c.steps));
        table.setCell(column(SongColumn::DB), 1, QString::fromUtf8(c.text));
        window->setSongTable(table);
        select(2);
        select(1); // shown in its own key
        EXPECT_EQ(effects->RxSpinEdit1->value(), 0);
        for (int i = 0; i < std::abs(c.steps); ++i)
            window->action(c.steps > 0 ? "Transpozice_Nahoru" : "Transpozice_Dolu")->trigger();
        EXPECT_EQ(effects->RxSpinEdit1->value(), c.expected);
    }
}

TEST_F(MainWindowPlayer, WindowsInBothLanguages) {
    for (const char* language : {"Czech", "English"}) {
        window.reset();
        startIn(language);
        select(1);
        const QString prefix = QString::fromLatin1(language).toLower();
        saveScreenshot(window.get(), prefix + "-main-window-player");
        window->OpenEfektMP3();
        TForm19* form = window->effectsPlayer();
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->Label18->text().endsWith("ExampleKobez"));
        EXPECT_EQ(form->Label3->text(), "00:00 / 00:05");
        EXPECT_EQ(form->ComboBox2->count(), window->player().deviceNames().size());
        saveScreenshot(form, prefix + "-effects-player");
        form->close();
        window->action("Program_Nastaveni_Karty")->trigger();
        auto* card = window->findChild<TForm39*>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->windowTitle(), NM(100001387));
        EXPECT_EQ(card->ComboBox3->itemText(0), window->player().deviceNames().value(0));
        EXPECT_EQ(card->ComboBox1->itemText(0), "NO Device");
        saveScreenshot(card, prefix + "-sound-card");
        QTest::mouseClick(card->Button1, Qt::LeftButton);
        EXPECT_FALSE(card->isVisible());
        window->database().ZalohovanaDB();
    }
}
