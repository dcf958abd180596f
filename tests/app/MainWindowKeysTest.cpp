// The main window's keys: F5/F6 reach the transposition command, and the space bar drives the
// player only where it types no blank.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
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
    QStringList calls;
    window->setPlayerCommands(
        {[&] { calls << "play"; }, [&] { calls << "pause"; }, [&] { calls << "stop"; }});
    window->activateWindow();
    QToolButton* start = window->speedButton(64);
    QToolButton* pause = window->speedButton(65);
    struct Case {
        bool playing;
        bool useStop;
        QWidget* focus;
        QString expected;
    } cases[] = {
        {false, false, ui().AdvStringGrid1, "play"},
        {true, false, ui().AdvStringGrid1, "pause"},
        {true, true, ui().AdvStringGrid1, "stop"},
        {true, true, ui().Edit1, ""},
    };
    for (const Case& c : cases) {
        calls.clear();
        ui().Edit1->clear();
        start->setEnabled(true);
        pause->setEnabled(c.playing);
        WriteBoolC(SettingsFile::path(), "Nastaveni", "PouzijStop", c.useStop);
        c.focus->setFocus();
        QTest::keyClick(c.focus, Qt::Key_Space);
        EXPECT_EQ(calls.join(','), c.expected);
        EXPECT_EQ(ui().Edit1->text(), c.focus == ui().Edit1 ? " " : "");
    }
}
