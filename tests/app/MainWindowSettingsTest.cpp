// The settings window reached from the main window and what its "Uložit" changes at once; the
// automatic copy timer; the language fallback at start-up; the states stored at close.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "app/ui/stage/QuickPanel.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/StringGrid.h"
#include "settings/ColorText.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "settings/ui/ProgramColorsWindow.h"
#include "settings/ui/ProgramSettingsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// googletest finds this overload and prints QString operands of failed expectations as their UTF-8
// text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

// The settings file section that stored() reads and that the start-up tests write into before the
// window exists.
constexpr char S[] = "Nastaveni";

// Fixture helpers that drive modal windows opened by main window actions and read back what they
// wrote to the settings file.
class MainWindowSettingsTest : public MainWindowTest {
protected:
    // Triggers the action and runs `inside` on its modal window once it is up; a window
    // still open afterwards is cancelled.
    template <class Window>
    void inModal(const char* actionName, std::function<void(Window&)> inside) {
        // Stays false when the action shows no modal window or shows one of another type, which
        // makes the expectation below fail.
        bool ran = false;
        // Queued before the trigger so that it runs in the first event loop that turns, which for
        // a modal window is the loop that keeps it open.
        QTimer::singleShot(0, window.get(), [&] {
            auto* form = qobject_cast<Window*>(QApplication::activeModalWidget());
            // qobject_cast gives null both when no modal widget is active and when it is not a
            // Window, so either case returns without running `inside`.
            if (!form)
                return;
            ran = true;
            inside(*form);
            // `inside` may already have closed the window by saving; otherwise the reject lets the
            // action return so the test can go on.
            if (form->isVisible())
                form->reject();
        });
        window->action(actionName)->trigger();
        // When no modal loop ran, this runs the queued call here, so it cannot fire later during
        // another step of the test.
        QApplication::processEvents();
        EXPECT_TRUE(ran) << actionName << " showed no window";
    }
    void inSettings(std::function<void(TForm9&)> inside) {
        inModal<TForm9>("Program_Nastaveni", std::move(inside));
    }
    // QTest sends a real press and release, so the button's clicked handling runs the same way it
    // does for the user.
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // "<missing>" comes back only when the key was never written, which lets tests tell an
    // unwritten key from a stored default.
    QString stored(const char* key) {
        return ReadStringC(SettingsFile::path(), S, key, "<missing>");
    }
    // The texts of the search field list in order; it is refilled whenever the column choice
    // changes.
    QStringList searchItems() {
        QStringList items;
        for (int i = 0; i < ui().ComboBox4->count(); ++i)
            items << ui().ComboBox4->itemText(i);
        return items;
    }
};

} // namespace

TEST_F(MainWindowSettingsTest, AutomaticCopyTimerFollowsTheSwitchAtOnce) {
    start();
    ASSERT_TRUE(ui().Timer4->isActive());
    // 15 minutes in milliseconds is the interval at start-up with the default settings.
    EXPECT_EQ(ui().Timer4->interval(), 15 * 60000);
    const int renders = window->renderCount();

    inSettings([&](TForm9& f) {
        f.CheckBox22->setChecked(false);
        f.ComboBox1->setCurrentIndex(0); // 5 minutes
        click(f.BitBtn2);
    });
    EXPECT_FALSE(ui().Timer4->isActive());
    EXPECT_EQ(stored("Uloz"), "0");
    EXPECT_EQ(stored("Intervaluloz"), "0");
    // Saving shows the current song again, which is exactly one render.
    EXPECT_EQ(window->renderCount(), renders + 1); // the current song is shown again

    inSettings([&](TForm9& f) {
        // The unchecked switch from the first save is what the reopened window shows.
        EXPECT_FALSE(f.CheckBox22->isChecked()); // the live copy
        f.CheckBox22->setChecked(true);
        click(f.BitBtn2);
    });
    ASSERT_TRUE(ui().Timer4->isActive());
    // 5 minutes because the first save stored index 0; switching on again keeps that interval.
    EXPECT_EQ(ui().Timer4->interval(), 5 * 60000);

    // "Storno" changes nothing, not even the song view.
    const int before = window->renderCount();
    inSettings([&](TForm9& f) {
        f.CheckBox22->setChecked(false);
        // BitBtn1 is "Storno": the unchecked switch is dropped, so the timer, the stored "Uloz"
        // and the render count stay as they were.
        click(f.BitBtn1);
    });
    EXPECT_TRUE(ui().Timer4->isActive());
    EXPECT_EQ(stored("Uloz"), "1");
    EXPECT_EQ(window->renderCount(), before);
}

// Index 40 lies past the end of the interval list and -3 lies before the start of the display time
// list, so start-up must use 15 minutes and 5000 ms.
TEST_F(MainWindowSettingsTest, StoredListIndexesOutsideTheirListGiveTheDefaults) {
    ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
    WriteIntegerC(SettingsFile::path(), S, "Intervaluloz", 40);
    WriteIntegerC(SettingsFile::path(), S, "DobaZobrazeniOkna", -3);
    start();
    ASSERT_TRUE(ui().Timer4->isActive());
    EXPECT_EQ(ui().Timer4->interval(), 15 * 60000);
    // The display time only shows in the quick panel's Timer6, so the panel is opened to read it.
    window->ZapniRychlyPanel(2, TForm1::ActiveList::SongList);
    ASSERT_TRUE(ui().Panel20->isVisible());
    EXPECT_EQ(ui().Panel20->Timer6->interval(), 5000);
}

TEST_F(MainWindowSettingsTest, ColumnSwitchesHideColumnsAndRefillTheSearchFields) {
    start();
    // 11 search fields with every column shown.
    EXPECT_EQ(searchItems().size(), 11);
    for (int c : {0, 7, 9, 16})
        EXPECT_FALSE(ui().AdvStringGrid1->isColumnHidden(c)) << c;
    inSettings([&](TForm9& f) {
        f.columnSwitches[0]->setChecked(false); // Id
        f.columnSwitches[7]->setChecked(false); // Tempo
        // Three switches are unchecked, yet six grid columns are checked as hidden below, so a
        // switch can stand for more than one grid column.
        f.columnSwitches[8]->setChecked(false); // capo, not a search field
        click(f.BitBtn2);
    });
    for (int c : {0, 7, 8, 9, 17, 18})
        EXPECT_TRUE(ui().AdvStringGrid1->isColumnHidden(c)) << c;
    for (int c : {1, 6, 10, 16})
        EXPECT_FALSE(ui().AdvStringGrid1->isColumnHidden(c)) << c;
    // Id and Tempo leave the list, 11 becomes 9; the capo switch removes no entry.
    EXPECT_EQ(searchItems(), (QStringList{"Název", "Interpret", "Playlist", "Poznámka", "MP3",
                                          "Soubor", "Text písně", "Všechny sloupce", "Zápisník"}));
    // The stored keys count from 1: switch 0 is "Sloupec1", switch 8 is "Sloupec9", and switch 9,
    // still checked, is "Sloupec10".
    EXPECT_EQ(stored("Sloupec1"), "0");
    EXPECT_EQ(stored("Sloupec9"), "0");
    EXPECT_EQ(stored("Sloupec10"), "1");

    // The next start shows the same columns.
    window->close();
    // Destroying the window makes start() build a new one that reads the columns back from the
    // settings file.
    window.reset();
    start();
    EXPECT_TRUE(ui().AdvStringGrid1->isColumnHidden(0));
    EXPECT_FALSE(ui().AdvStringGrid1->isColumnHidden(1));
    EXPECT_EQ(searchItems().size(), 9);
}

TEST_F(MainWindowSettingsTest, NoColumnIsRefusedAndStornoKeepsEveryColumn) {
    start();
    bool stayedOpen = false;
    inSettings([&](TForm9& f) {
        // "Odebrat vše" unchecks every switch; the save is refused with a message and the window
        // stays open, then BitBtn1 cancels.
        click(f.Button3); // "Odebrat vše"
        click(f.BitBtn2);
        stayedOpen = f.isVisible();
        click(f.BitBtn1);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialogs.lastText(), "Vyberte alespoň jeden sloupec.");
    // A refused save writes no column key at all.
    EXPECT_EQ(stored("Sloupec1"), "<missing>");
    EXPECT_FALSE(ui().AdvStringGrid1->isColumnHidden(1));
    // The reopened window shows every switch checked, so the cancelled unchecks were not kept.
    inSettings([&](TForm9& f) {
        for (QCheckBox* box : f.columnSwitches)
            EXPECT_TRUE(box->isChecked());
    });
}

TEST_F(MainWindowSettingsTest, ColoursOfListsAndQuickPanelTakeEffectOnSave) {
    start();
    const QColor panelColour(0x20, 0x40, 0x60);
    const QColor listColour(0xAA, 0x11, 0x22);
    inSettings([&](TForm9& f) {
        // Each colour box click takes the next queued colour dialog answer, so each colour is
        // queued just before its click.
        dialogs.colors.enqueue(panelColour);
        click(f.ColorBox3);
        dialogs.colors.enqueue(listColour);
        click(f.ColorBox1);
        click(f.BitBtn2);
    });
    EXPECT_EQ(ui().AdvStringGrid1->palette().color(QPalette::Active, QPalette::Highlight),
              listColour);
    // The panel colour is stored as the integer fromQColor makes of it.
    EXPECT_EQ(stored("BarvaPlovOkna"), QString::number(fromQColor(panelColour)));
    window->ZapniRychlyPanel(2, TForm1::ActiveList::SongList);
    ASSERT_TRUE(ui().Panel20->isVisible());
    EXPECT_EQ(ui().Panel20->palette().color(QPalette::Window), panelColour);
}

TEST_F(MainWindowSettingsTest, LanguageChangeIsAnnouncedOnlyWhenTheUserChangesIt) {
    start();
    inSettings([&](TForm9& f) {
        EXPECT_EQ(f.ComboBox8->count(), 2);
        EXPECT_EQ(f.ComboBox8->currentData().toString(), "Czech");
        EXPECT_TRUE(dialogs.shown.isEmpty());
        f.ComboBox8->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt emits only for user choices, so it is
        // emitted by hand to act as the user.
        emit f.ComboBox8->activated(1);
        EXPECT_EQ(dialogs.lastText(), "Nový jazyk se použije při příštím spuštění programu.");
        emit f.ComboBox8->activated(1); // the same choice again: no message
        EXPECT_EQ(dialogs.shown.size(), 1);
        click(f.BitBtn2);
    });
    // "English" is stored, while the action text stays Czech because the language in force changes
    // only at the next start.
    EXPECT_EQ(stored("Jazyk"), "English");
    // The language in force stays until the next start.
    EXPECT_EQ(window->action("Program_Nastaveni")->text(), "Nastavení");
}

TEST_F(MainWindowSettingsTest, UnknownLanguageStartsInCzechWithANotice) {
    ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
    // A language name that the program does not know, written before start.
    ASSERT_TRUE(WriteStringC(SettingsFile::path(), S, "Jazyk", "Esperanto"));
    start();
    ASSERT_TRUE(window->startupSucceeded());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(window->action("Program_Nastaveni")->text(), "Nastavení");
    // The notice goes to the status bar and to the log file, not to a dialog.
    EXPECT_TRUE(window->statusText().contains("Esperanto"));
    QFile log(ProgramFolder::path("SETTINGS", "LogFile.mlog"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(window->statusText()));
    // The window offers the built-in languages and selects the one in force.
    inSettings([&](TForm9& f) { EXPECT_EQ(f.ComboBox8->currentData().toString(), "Czech"); });
}

TEST_F(MainWindowSettingsTest, CloseStoresTheStatesOfExistingWindowsOnly) {
    start();
    // Values set just before the close, so the stored keys below can only come from the close.
    ui().metronomeSlider->setValue(77);
    ui().ComboBox4->setCurrentIndex(2);
    window->database().ZalohovanaDB();
    window->close();
    EXPECT_EQ(stored("MSP1"), "77");
    EXPECT_EQ(stored("UlozStavHledaniPozice"), "2");
    EXPECT_EQ(stored("PamatujSiPanel"), "0");
    EXPECT_EQ(stored("BarvaCelkovehoVzhledu"), "0");
    // The effects player exists and keeps its own volume.
    EXPECT_NE(stored("NastaveniHlasitostiMP3"), "<missing>");
    // The page view of the song page keeps its column choice and zoom mode.
    EXPECT_EQ(stored("ZapnuteDvaSloupce"), "0");
    // The zoom mode is stored as the number 4.
    EXPECT_EQ(stored("PosledniZoom"), "4");
    // Windows that do not exist yet write nothing, not even their defaults.
    for (const char* key : {"UlozMalovaniNastroj", "FontMalovani1"})
        EXPECT_EQ(stored(key), "<missing>") << key;
}

TEST_F(MainWindowSettingsTest, ProgramColoursChosenBeforeTheCloseSurviveIt) {
    start();
    window->database().ZalohovanaDB();
    inModal<TForm41>("Program_Nastaveni_Barev", [&](TForm41& f) {
        // Swatch 3 is chosen and confirmed; the stored value must equal
        // ProgramColors::swatches()[3].
        click(f.Shape[3]);
        click(f.ButtonOK);
    });
    // The window is no longer visible after OK, and the colour is still in the settings file
    // afterwards.
    EXPECT_FALSE(window->isVisible()); // the colours window closes the program
    EXPECT_EQ(ReadIntegerC(SettingsFile::path(), S, "BarvaCelkovehoVzhledu", 0),
              ProgramColors::swatches()[3]);
}
