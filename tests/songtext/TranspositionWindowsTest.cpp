/*
 * Checks the transposition settings window, the capo table window, the transposition actions and
 * the key menu on real widgets. Each test runs against a temporary program folder and scripted
 * message dialogs, and the fixture checks the settings file and loads the language table that `NM`
 * texts come from. Modal windows are driven with `whenShown`, which queues the clicks before the
 * blocking call opens the window. Results are read back from the widgets, the settings file, the
 * dialog texts and the fake host's rendered song.
 */
#include "support/Screenshot.h"
#include "FakeTranspositionHost.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "songtext/ui/CapoTableWindow.h"
#include "songtext/ui/TranspositionCommands.h"
#include "songtext/ui/TranspositionSettingsWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Fresh per test: a temporary folder, scripted dialogs and the settings path in that setup.
class TranspositionWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // If the settings check or the language choice fails, the test stops here rather than
        // reading texts from a null table.
        ASSERT_TRUE(KontrolaNastaveni(settings));
        table = ZvolJazyk(settings);
        ASSERT_NE(table, nullptr);
    }
    static void screenshot(QWidget* window, const QString& name) {
        saveScreenshot(window, name);
    }
    // Runs `action` once the modal window is open.
    static void whenShown(const std::function<void(QWidget*)>& action) {
        // A zero-delay timer runs only once the event loop spins, which is inside the modal
        // window's own loop, so the active modal widget is the window just opened.
        QTimer::singleShot(0, [action] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            action(modal);
        });
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    // Members initialise in declaration order, so this path is read after the temporary folder
    // member is built.
    QString settings = SettingsFile::path();
    std::unique_ptr<LanguageTable> table;
};

} // namespace

TEST_F(TranspositionWindows, SettingsWindowShowsTheStoredChoices) {
    TForm3 window(settings);
    TranspositionSettings s;
    s.system = 2;
    s.ownChoice = {0, 2, 1, 2, 2, 0};
    s.oddznak = 1;
    window.load(s);
    EXPECT_EQ(window.windowTitle(), NM(100000423));
    // Five systems in the list, with the stored system 2 selected.
    EXPECT_EQ(window.ComboBox1->count(), 5);
    EXPECT_EQ(window.ComboBox1->currentIndex(), 2);
    EXPECT_EQ(window.findChild<QComboBox*>("ComboBox51")->currentText(), "Es");
    EXPECT_EQ(window.findChild<QComboBox*>("ComboBox54")->currentText(), "H");
    EXPECT_EQ(window.ComboBox3->itemText(0), NM(100000242));
    // The stored oddznak 1 selects the second entry of ComboBox3.
    EXPECT_EQ(window.ComboBox3->currentIndex(), 1);
    // What the window hands back equals what it was loaded with.
    EXPECT_EQ(window.choices(), s);
    window.show();
    screenshot(&window, "transposition-settings");
}

TEST_F(TranspositionWindows, ChoosingANameOrClickingANoteSelectsSystemFour) {
    TForm3 window(settings);
    window.load(TranspositionSettings());
    window.show();
    QComboBox* list = window.findChild<QComboBox*>("ComboBox56");
    list->setCurrentIndex(0);
    // `setCurrentIndex` does not emit `activated`, so the signal is emitted by hand to act like a
    // user's pick.
    emit list->activated(0);
    EXPECT_EQ(window.ComboBox1->currentIndex(), 4);
    window.ComboBox1->setCurrentIndex(1);
    // Clicking a note label also moves the system to 4, even after it was set to 1.
    QTest::mouseClick(window.findChild<QLabel*>("LabelNoteE"), Qt::LeftButton);
    EXPECT_EQ(window.ComboBox1->currentIndex(), 4);
}

TEST_F(TranspositionWindows, LeavingANameListWithAnUnknownTextPutsBackItsFirstItem) {
    TForm3 window(settings);
    window.load(TranspositionSettings());
    window.show();
    QComboBox* list = window.findChild<QComboBox*>("ComboBox52");
    list->setEditText("Qx");
    QFocusEvent out(QEvent::FocusOut);
    // Losing focus with the unknown text Qx puts back the list's first item, G#; empty text does
    // the same below.
    QApplication::sendEvent(list->lineEdit(), &out);
    EXPECT_EQ(list->currentText(), "G#");
    list->setEditText("");
    QApplication::sendEvent(list->lineEdit(), &out);
    EXPECT_EQ(list->currentText(), "G#");
}

TEST_F(TranspositionWindows, SaveRefusesBForBothTenAndElevenThenStores) {
    FakeTranspositionHost host;
    host.controller.NactiPrvniCombo(settings);
    host.songText = "[C#]la";
    whenShown([](QWidget* modal) {
        auto* window = qobject_cast<TForm3*>(modal);
        ASSERT_NE(window, nullptr);
        // B is chosen for both ComboBox53 and ComboBox54, which the first save must refuse.
        window->findChild<QComboBox*>("ComboBox53")->setCurrentIndex(2); // B
        window->findChild<QComboBox*>("ComboBox54")->setCurrentIndex(1); // B
        window->ComboBox1->setCurrentIndex(4);
        window->Button1->click();
        // The refused save shows one message through the scripted dialogs and leaves the window
        // open; the second save succeeds after ComboBox54 is set to H.
        EXPECT_TRUE(window->isVisible());                                // refused, still open
        window->findChild<QComboBox*>("ComboBox54")->setCurrentIndex(0); // H
        window->CheckBox1->setChecked(true);
        window->Button1->click();
    });
    // The queued clicks run inside this blocking call, and a saved window makes it return true.
    EXPECT_TRUE(TranspoziceOtevrit(host.controller, settings, nullptr));
    // Exactly one message was shown: the refusal.
    EXPECT_EQ(dialogs.texts(), QStringList{NM(100000238)});
    // Each choice is written under the Nastaveni section, and -1 marks a missing key.
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "Transpozicenas", -1), 4);
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "Transpozicenas53", -1), 2);
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "Transpozicenas54", -1), 0);
    EXPECT_TRUE(ReadBoolC(settings, "Nastaveni", "Povoltranspo", false));
    // The key box has the own choice's names; the song is shown in its own key, re-spelt.
    EXPECT_EQ(host.keyNames.join(' '), "C Db D Eb E F Gb G Ab A B H");
    EXPECT_EQ(host.controller.mode(), TranspositionController::OwnKey);
    // The song is in its own key and C# is re-spelt as Db.
    EXPECT_EQ(host.shown(), "[Db]la");
}

TEST_F(TranspositionWindows, CancelPutsTheControlsBack) {
    FakeTranspositionHost host;
    host.controller.NactiPrvniCombo(settings);
    whenShown([](QWidget* modal) {
        auto* window = qobject_cast<TForm3*>(modal);
        window->ComboBox1->setCurrentIndex(0);
        window->CheckBox2->setChecked(false);
        window->Button2->click();
    });
    // Cancel returns false and writes nothing, so loading gives back the defaults.
    EXPECT_FALSE(TranspoziceOtevrit(host.controller, settings, nullptr));
    EXPECT_EQ(TranspositionSettings::load(settings), TranspositionSettings()); // nothing written

    TForm3 window(settings);
    window.load(TranspositionSettings());
    QTimer::singleShot(0, [&window] {
        window.ComboBox1->setCurrentIndex(3);
        // Escape rejects the dialog just like Cancel.
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    // The control goes back to the loaded default, 1, rather than keeping 3.
    EXPECT_EQ(window.ComboBox1->currentIndex(), 1);
}

TEST_F(TranspositionWindows, CapoTableCellsAndLabels) {
    const QStringList names = ChordNames::keyBoxNames(1);
    // The 2 shows up in Label1's text; with the flag false, as in `noCapo` below, both labels stay
    // empty.
    TForm15 window(names, 2, true, QColor(0xEE, 0xEE, 0xEE), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(window.windowTitle(), NM(100000648));
    EXPECT_EQ(window.Button1->text(), NM(100000647));
    EXPECT_EQ(window.Button2->text(), NM(100000303));
    QTableWidget* grid = window.StringGrid1;
    // One header column plus twelve keys, and one header row plus frets 1 to 11.
    EXPECT_EQ(grid->columnCount(), 13);
    EXPECT_EQ(grid->rowCount(), 12);
    for (int c = 1; c <= 12; ++c)
        EXPECT_EQ(grid->item(0, c)->text(), names[c - 1]);
    for (int f = 1; f <= 11; ++f)
        EXPECT_EQ(grid->item(f, 0)->text(), QString::number(f) + ".");
    // Column c holds key c - 1, so column 10 is A (9); three rows down gives 9 - 3 = 6.
    EXPECT_EQ(grid->item(3, 10)->text(), names[6]); // row 3, column of "A"
    // Fret 1 under C gives H, the last name, and this cell is bold.
    EXPECT_EQ(grid->item(1, 1)->text(), "H");
    EXPECT_TRUE(grid->item(1, 1)->font().bold());
    EXPECT_EQ(window.Label1->text(), NM(100000649) + " 2. " + NM(100000651) + ".");
    EXPECT_EQ(window.Label2->text(), NM(100000650));

    window.selectRow(3);
    // `cellColour` takes the column and then the row: only row 3 takes the second colour, while
    // its header column and the other rows keep the first.
    EXPECT_EQ(window.cellColour(5, 3), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(window.cellColour(0, 3), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(window.cellColour(5, 2), QColor(0xEE, 0xEE, 0xEE));
    window.show();
    screenshot(&window, "capo-table");

    TForm15 noCapo(names, 2, false, Qt::white, Qt::green);
    EXPECT_EQ(noCapo.Label1->text(), "");
    EXPECT_EQ(noCapo.Label2->text(), "");
}

TEST_F(TranspositionWindows, CapoTableNastavShowsTheShapesForTheSelectedFret) {
    FakeTranspositionHost host;
    host.controller.NactiPrvniCombo(settings);
    host.songText = "[A]la [E]la";
    host.controller.rowChanged();
    host.render();
    whenShown([](QWidget* modal) {
        auto* window = qobject_cast<TForm15*>(modal);
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(
            window->StringGrid1->viewport(), Qt::LeftButton, {},
            window->StringGrid1->visualItemRect(window->StringGrid1->item(3, 4)).center());
        EXPECT_EQ(window->selectedRow(), 3);
        window->Button1->click();
    });
    EXPECT_TRUE(KapodastrOtevrit(host.controller, 0, Qt::white, Qt::green, nullptr));
    // A (9) with fret 3 gives 6: A to Gb, E to Db.
    EXPECT_EQ(host.index, 6);
    EXPECT_EQ(host.shown(), "[Gb]la [Db]la");
}

TEST_F(TranspositionWindows, ActionsAndTheKeyMenu) {
    FakeTranspositionHost host;
    host.controller.NactiPrvniCombo(settings);
    host.songText = "[G]la";
    host.controller.rowChanged();
    host.render();
    QObject owner;
    int settingsOpened = 0;
    const QList<QAction*> actions = createTranspositionActions(
        &owner, host.controller, [&] { ++settingsOpened; }, [] {});
    ASSERT_EQ(actions.size(), 7);
    auto action = [&](const char* name) { return owner.findChild<QAction*>(name); };
    EXPECT_EQ(action("TranspoNahoru")->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(action("TranspoDolu")->shortcut(), QKeySequence(Qt::Key_F5));
    action("Transpozice_Nahoru")->trigger();
    // G one step up becomes Ab; the two down steps below, one through each action, end on Gb.
    EXPECT_EQ(host.shown(), "[Ab]la");
    action("TranspoDolu")->trigger();
    action("Transpozice_Dolu")->trigger();
    EXPECT_EQ(host.shown(), "[Gb]la");
    action("Transpozice_Original")->trigger();
    EXPECT_EQ(host.shown(), "[G]la");
    action("Transpozice_Nastaveni_Transpozice")->trigger();
    EXPECT_EQ(settingsOpened, 1);

    QMenu menu;
    fillOriginalKeyMenu(&menu, host.controller);
    // Twelve entries, one per key; entry 3 lists all of its spellings.
    ASSERT_EQ(menu.actions().size(), 12);
    EXPECT_EQ(menu.actions()[3]->text(), "D#/Eb/Es");
    menu.actions()[11]->trigger();
    // Picking the last entry moves the box to H (11) in SelectedKey mode.
    EXPECT_EQ(host.index, 11);
    EXPECT_EQ(host.controller.mode(), TranspositionController::SelectedKey);
    EXPECT_EQ(host.shown(), "[H]la");
}
