// What a user sees of the main window: program colours after a restart, the title, toolbar
// buttons in their settings' state, the database selector's width, the shortcut overview and
// settings writes while a column border is dragged.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "app/ui/ShortcutsWindow.h"
#include "database/DatabaseSession.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(MainWindowTest, ProgramColoursComeBackAtStartUp) {
    ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
    // Stored colours are $00BBGGRR.
    ASSERT_TRUE(
        WriteIntegerC(SettingsFile::path(), "Nastaveni", "BarvaCelkovehoVzhledu", 0x80C0FF));
    ASSERT_TRUE(
        WriteIntegerC(SettingsFile::path(), "Nastaveni", "BarvaCelkovehoVzhleduGrid", 0xE0FFE0));
    start();
    const QColor window(0xFF, 0xC0, 0x80);
    const QColor grid(0xE0, 0xFF, 0xE0);
    EXPECT_EQ(this->window->palette().color(QPalette::Window), window);
    EXPECT_EQ(this->ui().Panel13->palette().color(QPalette::Window), window);
    EXPECT_EQ(this->ui().StatusBar1->palette().color(QPalette::Window), window);
    EXPECT_EQ(this->ui().AdvStringGrid1->palette().color(QPalette::Base), grid);
    EXPECT_EQ(this->ui().Memo1->palette().color(QPalette::Base), grid);

    // A program window opened later takes them too.
    this->window->action("Program_Klavesove_Zkratky")->trigger();
    auto* overview = this->window->findChild<TForm33*>();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->palette().color(QPalette::Window), window);
    screenshot("main-window-program-colours");
    overview->close();
}

TEST_F(MainWindowTest, TitleNamesProgramAndDatabaseOnce) {
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kobez Lyravox %1 - UkazkovaDatabaze.db2")
                                         .arg(QLatin1String(SongDatabase::ProgramVersion)));
    // Qt appends an explicitly set display name to every window title.
    EXPECT_NE(QGuiApplication::applicationDisplayName(), QStringLiteral("Kobez Lyravox"));
}

TEST_F(MainWindowTest, CheckableButtonsStartInTheirSettingsState) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteBoolC(SettingsFile::path(), "Nastaveni", "ZobrazovatPlovouciOkno", shown));
        start();
        EXPECT_EQ(window->speedButton(109)->isChecked(), shown);
        window.reset();
    }
}

TEST_F(MainWindowTest, DatabaseSelectorShowsTheWholeName) {
    ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
    QDir(folder.root()).mkdir("DATABASE");
    const QString name = QStringLiteral("Písně pro tábor a chatu 2026");
    ASSERT_TRUE(SaveResourceAsFile("VZOROVADB", folder.path("DATABASE", name + ".db2")));
    start();
    ASSERT_EQ(ui().ComboBox6->currentText(), name);
    const int textWidth = ui().ComboBox6->fontMetrics().horizontalAdvance(name);
    EXPECT_GE(ui().ComboBox6->width(), textWidth + 20);
    EXPECT_TRUE(ui().ComboBox6->toolTip().contains(name));
    // Folding the toolbar into one row never puts the second row over the selector.
    window->resize(1600, 800);
    QApplication::processEvents();
    ASSERT_TRUE(window->toolbarInOneRow());
    EXPECT_GT(window->speedButton(64)->x(), ui().Panel16->geometry().right());
    screenshot("main-window-long-database-name");
}

TEST_F(MainWindowTest, ShortcutOverviewGreysKeysThatDoNothingYet) {
    start();
    window->action("Program_Klavesove_Zkratky")->trigger();
    auto* overview = window->findChild<TForm33*>();
    ASSERT_NE(overview, nullptr);
    auto colourOf = [overview](const QString& start) {
        for (QTextBlock b = overview->Memo1->document()->begin(); b.isValid(); b = b.next())
            if (b.text().startsWith(start))
                return b.begin().fragment().charFormat().foreground().color();
        return QColor();
    };
    const QColor grey(0xA0, 0xA0, 0xA0);
    EXPECT_NE(colourOf("F5 - "), grey);  // transposition works
    EXPECT_NE(colourOf("F1 - "), grey);  // editor mode works
    EXPECT_NE(colourOf("F4 - "), grey);  // song properties work
    EXPECT_NE(colourOf("F7 - "), grey);  // automatic scrolling works
    EXPECT_NE(colourOf("F9 - "), grey);  // the player plays the song's recording
    EXPECT_EQ(colourOf("F10 - "), grey); // but there is nothing to pause yet
    EXPECT_EQ(window->action("Ovladani_AutoPosun")->isEnabled(), true);
    saveScreenshot(overview, "shortcut-overview");
    overview->close();
}

TEST_F(MainWindowTest, ADraggedColumnBorderIsStoredOnceTheDragRests) {
    start();
    const QString settings = SettingsFile::path();
    QHeaderView* header = ui().AdvStringGrid1->horizontalHeader();
    const int width = header->sectionSize(1);
    const QByteArray before = bytesOf(settings);
    for (int step = 1; step <= 23; ++step)
        header->resizeSection(1, width + step);
    EXPECT_EQ(bytesOf(settings), before) << "written during the drag";
    QTest::qWait(450);
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "UlozeniSirkySloupcu01", -1), width + 23);
    // Storing shows and hides columns, which must not start another write.
    const QByteArray stored = bytesOf(settings);
    QTest::qWait(450);
    EXPECT_EQ(bytesOf(settings), stored);
}

} // namespace
