// Every text number the program names exists in both built-in tables, and the main window
// shows its captions in the language chosen by "Jazyk".
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "settings/Cipher.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>

namespace {

// Collects the leading characters of each line of one built-in language table, decrypted with the
// settings password. When decryption yields nothing the set stays empty, so a missing table shows
// up as an empty set rather than a crash.
QSet<QString> tableNumbers(const char* language) {
    QSet<QString> numbers;
    const auto text = DeCryptStream(Cipher::settingsPassword(), language);
    if (!text)
        return numbers;
    const LanguageTable table(language, *text);
    for (const QString& line : table.lines())
        numbers.insert(line.left(9));
    return numbers;
}

} // namespace

TEST(LanguageTexts, EveryNumberInTheSourcesHasAnEntryInBothTables) {
    const QSet<QString> czech = tableNumbers("Czech");
    const QSet<QString> english = tableNumbers("English");
    // Only the Czech set is checked for emptiness. An empty English set still fails, once for each
    // number found in the loop.
    ASSERT_FALSE(czech.isEmpty());
    // Matches free-standing nine-digit numbers that start with 1000, such as 100001591. The
    // lookahead drops 100000000 itself, and the word boundaries stop a match inside a longer run
    // of digits.
    const QRegularExpression number(QStringLiteral("\\b1000(?!00000)\\d{5}\\b"));
    int found = 0;
    // Walks every .cpp and .h file under src, including subfolders; a wrong source root would find
    // no files.
    QDirIterator it(sourceDir() + "/src", {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        for (auto m = number.globalMatch(source); m.hasNext();) {
            const QString n = m.next().captured();
            ++found;
            EXPECT_TRUE(czech.contains(n))
                << n.toStdString() << " in " << file.fileName().toStdString();
            EXPECT_TRUE(english.contains(n))
                << n.toStdString() << " in " << file.fileName().toStdString();
        }
    }
    // Guards against a scan that matched nothing, such as one over an empty or wrong folder, which
    // would otherwise pass.
    EXPECT_GT(found, 300);
}

TEST_F(MainWindowTest, CaptionsFollowTheChosenLanguage) {
    struct Case {
        const char* language;
        QStringList tabs;
        QString menu;
        QString saveAction;
        QString searchButton;
        QString rating1;
    } cases[] = {
        {"Czech",
         {"Editace", "Trénování", "Zápisník", "Náhled tisku", "Karaoke"},
         "Databáze",
         "Uložit databázi",
         "Hledat",
         "Hodnocení 1"},
        {"english",
         {"Editing", "Practice", "Notebook", "Print preview", "Karaoke"},
         "Database",
         "Save database",
         "Search",
         "Rating 1"},
    };
    for (const Case& c : cases) {
        // The previous case's window is destroyed before the settings file is rewritten, so the
        // next start() reads the new language.
        window.reset();
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        // The second case writes the name in lower case and still expects the English captions.
        WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", c.language);
        start();
        ASSERT_TRUE(window->startupSucceeded()) << c.language;
        QStringList tabs;
        for (int i = 0; i < ui().TabSet1->count(); ++i)
            tabs << ui().TabSet1->tabText(i);
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(window->findChild<QMenu*>("MenuDatabaze")->title(), c.menu);
        EXPECT_EQ(window->action("Database_Ulozit")->text(), c.saveAction);
        EXPECT_EQ(ui().BitBtn1->text(), c.searchButton);
        // The entry count is the same in both languages; only the captions change.
        EXPECT_EQ(ui().ComboBox4->count(), 11);
        EXPECT_EQ(ui().PopupMenu2->actions().value(1)->text(), c.rating1);
        // The entry at index 14 shows as number 15, followed by " - " with nothing after it, with
        // the caption taken from the loaded table.
        EXPECT_EQ(ui().PopupMenu1->actions().value(14)->text(),
                  NM(100001591) + QStringLiteral(" 15 - "));
        EXPECT_EQ(window->action("Database_HZ_Sloupec2")->text(),
                  NM(100001622) + QStringLiteral(" 2"));
        // A keyboard-only twin shows its menu action's caption.
        EXPECT_EQ(window->action("TranspoDolu")->text(),
                  window->action("Transpozice_Dolu")->text());
        // Every menu entry got a caption.
        for (QAction* a : ui().ActionMainMenuBar1->actions())
            for (QAction* entry : a->menu()->actions())
                EXPECT_TRUE(entry->isSeparator() || !entry->text().isEmpty());
        // Loading the chosen table must not raise any message box.
        EXPECT_TRUE(dialogs.shown.isEmpty()) << "no table faults";
        screenshot(QStringLiteral("main-window-%1").arg(QString::fromLatin1(c.language).toLower()));
    }
}
