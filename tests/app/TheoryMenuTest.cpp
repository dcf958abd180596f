// The theory menu's commands open their windows from the main window: the fretboards keep
// their settings when kept, the cadence chart transposes the song to the chosen key, the
// overview and the intervals open, and ear training stores its settings however it closes.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// Runs `step` on the first modal window that comes up, then closes it if it is still open;
// returns that window's object name.
QString onModal(const std::function<void()>& trigger, const std::function<void(QDialog&)>& step) {
    QString seen;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !seen.isEmpty())
            return;
        seen = dialog->objectName();
        step(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer.start(10);
    trigger();
    return seen;
}

class TheoryMenuTest : public MainWindowTest {};

} // namespace

TEST_F(TheoryMenuTest, EveryTheoryCommandOpensItsWindow) {
    start();
    ASSERT_TRUE(window->startupSucceeded());
    const QList<std::pair<QString, QString>> commands{
        {"Transpozice_Hmatniky_Stupnice", "Form18"}, {"Transpozice_Intervaly", "Form29"},
        {"Transpozice_Kadence", "Form22"},           {"Transpozice_Prehled_Not", "Form23"},
        {"Ovladani_Trenovani_Sluchu", "Form30"},     {"Transpozice_Temp_Ladeni", "Form14"},
    };
    for (const auto& [action, form] : commands) {
        QAction* a = window->action(action);
        ASSERT_NE(a, nullptr) << action.toStdString();
        EXPECT_TRUE(a->isEnabled()) << action.toStdString();
        EXPECT_EQ(onModal([a] { a->trigger(); }, [](QDialog&) {}), form) << action.toStdString();
    }
}

TEST_F(TheoryMenuTest, FretboardsKeepTheirSettingsOnlyWhenSaved) {
    start();
    const QString settings = SettingsFile::path();
    QAction* open = window->action("Transpozice_Hmatniky_Stupnice");
    // A change makes closing ask; No discards it.
    dialogs.answers.enqueue(MsgResult::No);
    onModal([open] { open->trigger(); },
            [](QDialog& d) { d.findChild<QComboBox*>("ComboBox17")->setCurrentIndex(5); });
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.shown.last().isQuestion);
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "NastaveniZacatekStupnice", -1), -1);
    // "Uložit" writes them.
    onModal([open] { open->trigger(); },
            [](QDialog& d) {
                d.findChild<QComboBox*>("ComboBox17")->setCurrentIndex(7);
                d.findChild<QPushButton*>("Button8")->click(); // "Uložit"
            });
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "NastaveniZacatekStupnice", -1), 7);
    EXPECT_EQ(ReadStringC(settings, "Nastaveni", "StupniceIntervalyHodnota1", ""),
              "dur - interval <2-2-1-2-2-2-1>");
}

TEST_F(TheoryMenuTest, CadenceChartTransposesTheSongAndEarTrainingStoresItsSettings) {
    start();
    QAction* cadence = window->action("Transpozice_Kadence");
    onModal([cadence] { cadence->trigger(); },
            [](QDialog& d) {
                d.findChild<QPushButton*>("Button2")->click(); // G
                d.findChild<QPushButton*>("Button2")->click(); // D
                d.findChild<QPushButton*>("Button4")->click(); // "Transponuj"
            });
    EXPECT_EQ(ui().ComboBox2->currentIndex(), 2);

    QAction* ear = window->action("Ovladani_Trenovani_Sluchu");
    onModal([ear] { ear->trigger(); },
            [](QDialog& d) { d.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(6); });
    EXPECT_EQ(ReadIntegerC(SettingsFile::path(), "Nastaveni", "NastaveniSluchOB", -1), 6);
}
