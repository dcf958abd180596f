// Start-up of the main window: the first start in an empty program folder and every failure
// that ends the program.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "database/DatabaseSession.h"
#include "platform/LazyIcon.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/Cipher.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QToolButton>

TEST_F(MainWindowTest, FirstStartCreatesFoldersSettingsAndTheTemplateDatabase) {
    start();
    ASSERT_TRUE(window->startupSucceeded());
    for (const char* sub : {"RTF", "TXT", "MP3", "XML", "FILE", "LYRAVOX", "DATABASE", "IMAGE",
                            "TEMP", "PRINT", "PLAYLIST"})
        EXPECT_TRUE(QFileInfo(folder.path(sub)).isDir()) << sub;
    EXPECT_EQ(ReadStringC(SettingsFile::path(), "Nastaveni", "INI_VERSION", ""), "INI9");
    const QString templateFile = DatabaseSession::templateFileName();
    EXPECT_EQ(templateFile, "UkazkovaDatabaze.db2");
    EXPECT_TRUE(QFileInfo(folder.path("DATABASE", templateFile)).isFile());
    EXPECT_GT(QFileInfo(folder.path("MP3", "ExampleKobez.mp3")).size(), 10000);
    // The song table keeps a header row in row 0, so it holds one row more than the grid's model
    // below, which shows only the songs.
    EXPECT_EQ(window->songTable().rowCount(), 16); // header + 15 songs
    EXPECT_EQ(ui().AdvStringGrid1->stringModel()->rowCount(), 15);
    EXPECT_EQ(ui().ComboBox6->currentText(), "UkazkovaDatabaze");
    // The template database counts as saved right after it is made, and the next line shows its
    // name is kept in the settings, which decide what a later start opens.
    EXPECT_TRUE(window->database().isSaved());
    EXPECT_EQ(ReadStringC(SettingsFile::path(), "Nastaveni", "Databaze", ""), templateFile);
    EXPECT_EQ(ui().TabSet1->tabText(1), "Trénování");
    EXPECT_EQ(window->currentPage(), TForm1::Trenovani);
    QFile log(folder.path("SETTINGS", "LogFile.mlog"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains(" - Start program"));
    // Any dialog fails the test, and the failure text lists every message that was shown.
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join('\n').toStdString();
    screenshot("main-window-two-rows");
}

TEST_F(MainWindowTest, StartupRendersTheSongOnceAndMakesToolWindowsWhenFirstNeeded) {
    start();
    ASSERT_TRUE(window->startupSucceeded());
    // Exactly one render during start-up; an extra refresh anywhere in the start path would make
    // this 2.
    EXPECT_EQ(window->renderCount(), 1);
    // The chords window (and its bank) is made when the editor first shows, which sets the
    // editor's bracket button by the bank.
    EXPECT_EQ(ui().Form17, nullptr);
    // Showing the editor page is what creates Form17, which was null until now.
    window->TabSet_Editace();
    ASSERT_NE(ui().Form17, nullptr);
    auto* brackets = window->findChild<QToolButton*>("SpeedButtonZavorky");
    ASSERT_NE(brackets, nullptr);
    EXPECT_TRUE(brackets->isEnabled());
    // Icons are read when first drawn, and draw as the files themselves do.
    const QSize size(22, 22);
    for (const char* name : {"capo.svg", "media-playback-start.png"}) {
        const QString file = QStringLiteral(":/icons/") + QLatin1String(name);
        // Images are compared, so the lazily loaded icon must draw the same pixels at 22×22 as one
        // built straight from the resource file.
        EXPECT_EQ(programIcon(QLatin1String(name)).pixmap(size).toImage(),
                  QIcon(file).pixmap(size).toImage())
            << name;
    }
    // A name with no resource behind it gives a null icon.
    EXPECT_TRUE(programIcon(u"no-such-icon.svg").isNull());
}

TEST_F(MainWindowTest, MissingCurrentDatabaseFallsBackToTheFirstInTheFolder) {
    ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
    WriteStringC(SettingsFile::path(), "Nastaveni", "Databaze", "Gone.db2");
    QDir(folder.root()).mkdir("DATABASE");
    // Beta is written before Alfa, so getting Alfa shows the fallback does not follow the order in
    // which the files were made.
    ASSERT_TRUE(SaveResourceAsFile("VZOROVADB", folder.path("DATABASE", "Beta.db2")));
    ASSERT_TRUE(SaveResourceAsFile("VZOROVADB", folder.path("DATABASE", "Alfa.db2")));
    start();
    EXPECT_EQ(window->database().currentFile(), "Alfa.db2");
    // Because a database already exists in the folder, no template database is made.
    EXPECT_FALSE(QFileInfo::exists(folder.path("DATABASE", "UkazkovaDatabaze.db2")));
    EXPECT_EQ(ui().ComboBox6->count(), 2);
}

TEST_F(MainWindowTest, DamagedCurrentDatabaseIsReportedAndLeftUntouched) {
    ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
    WriteStringC(SettingsFile::path(), "Nastaveni", "Databaze", "Mine.db2");
    QDir(folder.root()).mkdir("DATABASE");
    QFile damaged(folder.path("DATABASE", "Mine.db2"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A short file that cannot be read as a database; its 36-byte size is checked after start-up
    // to show the program did not rewrite it.
    damaged.write("TPF0\x0bTGridPropIO\x00\x08"
                  "ColCount\x02\x13"
                  "RowCount",
                  36);
    damaged.close();
    start();
    ASSERT_TRUE(window->startupSucceeded());
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.texts().join('\n').contains("Mine.db2"));
    EXPECT_EQ(QFileInfo(folder.path("DATABASE", "Mine.db2")).size(), 36);
    // Start-up goes on with the template database, and the table shows its 15 songs plus the
    // header.
    EXPECT_EQ(window->database().currentFile(), "UkazkovaDatabaze.db2");
    EXPECT_EQ(window->songTable().rowCount(), 16);
}

TEST_F(MainWindowTest, OversizedCurrentDatabaseIsOneClearMessageAndLeftUntouched) {
    ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
    WriteStringC(SettingsFile::path(), "Nastaveni", "Databaze", "Huge.db2");
    QDir(folder.root()).mkdir("DATABASE");
    // One byte more than 2^30, which is just past the 1024 MB named in the message.
    const qint64 size = (qint64(1) << 30) + 1; // sparse: no disk used
    {
        QFile huge(folder.path("DATABASE", "Huge.db2"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(size));
    }
    start();
    ASSERT_TRUE(window->startupSucceeded());
    // Exactly one dialog: the size is reported once, with no further message about the same file.
    ASSERT_EQ(dialogs.shown.size(), 1) << dialogs.texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains("Huge.db2"));
    EXPECT_TRUE(dialogs.shown[0].text.contains("larger than 1024 MB"));
    EXPECT_EQ(QFileInfo(folder.path("DATABASE", "Huge.db2")).size(), size);
    EXPECT_EQ(window->database().currentFile(), "UkazkovaDatabaze.db2");
}

namespace {

// Starts from the real hooks and replaces only the one named; for "settings" every hook stays
// real, so that failure comes from the folder its case prepares.
StartupHooks failing(const char* what) {
    StartupHooks hooks = StartupHooks::real();
    const QString w = what;
    if (w == "write")
        hooks.canWrite = [](const QString&) { return false; };
    if (w == "attribute")
        hooks.makeWritable = [](const QString&) { return false; };
    if (w == "folder")
        hooks.makeFolder = [real = hooks.makeFolder](const QString& root, const QString& name) {
            return name != "TXT" && name != "PRINT" && real(root, name);
        };
    return hooks;
}

} // namespace

TEST_F(MainWindowTest, StartupFailuresShowTheirMessageAndEndTheProgram) {
    struct Case {
        const char* what;
        std::function<void(TempProgramFolder&)> prepare;
        QStringList messages;
    } cases[] = {
        {"write", {}, {"Unable to write to disk. Run the program as an administrator."}},
        {"settings",
         [](TempProgramFolder& f) { QDir(f.path("SETTINGS")).removeRecursively(); },
         {"Can not create file SETTINGS\\Settings.ini. Application will be terminated."}},
        {"attribute",
         [](TempProgramFolder&) {
             ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
             // The settings file is made owner-read-only, and the "attribute" hook then refuses to
             // make it writable again.
             QFile::setPermissions(SettingsFile::path(), QFileDevice::ReadOwner);
         },
         {"File <settings> is read only. File attribute change failed."}},
        {"folder",
         {},
         {"Nelze vytvořit složku TXT. Program bude ukončen.",
          "Nelze vytvořit složku PRINT. Program bude ukončen."}},
    };
    for (const Case& c : cases) {
        // Each case gets its own empty folder and dialog script, so the files and messages of one
        // case cannot reach the next.
        TempProgramFolder fresh;
        ScriptedDialogs freshDialogs;
        if (c.prepare)
            c.prepare(fresh);
        // Building the form runs start-up, with the hooks of this case.
        TForm1 form(failing(c.what));
        EXPECT_FALSE(form.startupSucceeded()) << c.what;
        QStringList texts = freshDialogs.texts();
        // The settings path changes with each temporary folder, so it is replaced by a placeholder
        // to compare against the fixed message.
        texts.replaceInStrings(SettingsFile::path(), "<settings>");
        // The folder case expects two messages in order, TXT and then PRINT, so start-up must try
        // the later folder after the first one fails.
        EXPECT_EQ(texts, c.messages) << c.what;
    }
}
