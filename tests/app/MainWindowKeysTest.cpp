// The main window's keys: F5/F6 reach the transposition command, and the space bar drives the
// player only where it types no blank.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "audio/PlayerHost.h"
#include "platform/ui/StringGrid.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

TEST_F(MainWindowTest, F5AndF6ReachTheTranspositionCommand) {
    start();
    window->activateWindow();
    ui().AdvStringGrid1->setFocus();
    const int own = ui().ComboBox2->currentIndex();
    QList<int> steps;
    for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F6}) {
        QTest::keyClick(ui().AdvStringGrid1, key);
        steps << (ui().ComboBox2->currentIndex() - own + 12) % 12;
    }
    EXPECT_EQ(steps, QList<int>({11, 0, 1})); // a semitone down, back, a semitone up
}

TEST_F(MainWindowTest, SpaceDrivesThePlayerOutsideTheSearchField) {
    start();
    window->activateWindow();
    ui().AdvStringGrid1->selectGridRow(1, true); // a song with a recording
    // Each step starts from the player's state the previous one left.
    struct Case {
        bool useStop;
        QWidget* focus;
        PlayerState expected;
    } cases[] = {
        {false, ui().AdvStringGrid1, PlayerState::Playing}, // stopped: play
        {false, ui().AdvStringGrid1, PlayerState::Paused},  // playing: pause
        {true, ui().Edit1, PlayerState::Paused},            // the search field types a blank
    };
    for (const Case& c : cases) {
        ui().Edit1->clear();
        WriteBoolC(SettingsFile::path(), "Nastaveni", "PouzijStop", c.useStop);
        c.focus->setFocus();
        QTest::keyClick(c.focus, Qt::Key_Space);
        EXPECT_EQ(window->playerState(), c.expected);
        EXPECT_EQ(ui().Edit1->text(), c.focus == ui().Edit1 ? " " : "");
    }
    // With "PouzijStop" a playing recording stops instead of pausing.
    window->PlayPrehravaniMP3();
    ASSERT_EQ(window->playerState(), PlayerState::Playing);
    WriteBoolC(SettingsFile::path(), "Nastaveni", "PouzijStop", true);
    ui().AdvStringGrid1->setFocus();
    QTest::keyClick(ui().AdvStringGrid1, Qt::Key_Space);
    EXPECT_EQ(window->playerState(), PlayerState::Stopped);
}
