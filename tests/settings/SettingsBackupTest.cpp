/*
 * Exercises backing up and restoring the settings file. First come the two text functions that
 * build a backup and merge one back. Then the ZalohaNastaveni and ObnovaNastaveni commands run
 * against FakeHost and ScriptedDialogs, which supply chosen file names and Yes or No answers from
 * queues. The fixture starts from a settings file that holds the marker, version and update keys
 * besides two user keys.
 */
#include "settings/SettingsBackup.h"

#include "settings/Cipher.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Stands in for the main window: counts the store before a backup, reports unsaved work through
// its flags and records the requests made after a restore.
class FakeHost : public SettingsBackupHost {
public:
    void UlozNekteraNastaveni() override { ++storedAtClose; }
    bool databaseHasUnsavedChanges() const override { return unsavedDatabase; }
    bool notebookModified() const override { return unsavedNotebook; }
    void skipStoringSettingsAtClose() override { skipped = true; }
    void closeMainWindow() override { closed = true; }

    int storedAtClose = 0;
    bool unsavedDatabase = false;
    bool unsavedNotebook = false;
    bool skipped = false;
    bool closed = false;
};

class SettingsBackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), settings,
                              "[Nastaveni]\r\nKontrolaSouboru=FileOK\r\nINI_VERSION=INI9\r\n"
                              "URL_VERZE=http://a\r\nURL_VERZE_DEV=http://b\r\nJazyk=Czech\r\n"
                              "MSP1=120\r\n"));
    }
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    FakeHost host;
    // Initialised after folder, by declaration order, so the path lies inside the temporary
    // program folder.
    QString settings = SettingsFile::path();
    QString backup = folder.path("SETTINGS", "mine.ibac2");
};

} // namespace

TEST(SettingsBackupText, DropsMarkersAndUpdateAddresses) {
    // The marker, the version and both update address lines are dropped along with the trailing
    // blank line, and "KontrolaSouboruBackup" is put first as the backup's own marker.
    EXPECT_EQ(settingsBackupText("[Nastaveni]\r\nKontrolaSouboru=FileOK\r\nINI_VERSION=INI9\r\n"
                                 "URL_VERZE_DEV=x\r\nURL_VERZE=y\r\nA=1\r\n\r\n"),
              "KontrolaSouboruBackup\r\n[Nastaveni]\r\nA=1\r\n");
}

TEST(SettingsBackupText, RestoreAddsAndReplacesKeysFirstLineWins) {
    // B=20 replaces B=2 and C=30 is added, while the later B=99 and the key without a name are
    // skipped; a backup text lacking the first-line marker gives no result.
    const auto restored = restoredSettingsText("[Nastaveni]\r\nA=1\r\nB=2\r\n",
                                               "KontrolaSouboruBackup\r\n[Nastaveni]\r\n"
                                               "B=20\r\nC=30\r\nB=99\r\n=nameless\r\n\r\n");
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(*restored, "[Nastaveni]\r\nA=1\r\nB=20\r\nC=30\r\n\r\n");
    EXPECT_FALSE(restoredSettingsText("[Nastaveni]\r\n", "[Nastaveni]\r\nA=1").has_value());
}

TEST_F(SettingsBackupTest, BackupThenRestoreRoundTrip) {
    dialogs.fileNames.enqueue(backup);
    ZalohaNastaveni(settings, host);
    EXPECT_EQ(host.storedAtClose, 1);
    ASSERT_TRUE(QFileInfo::exists(backup));
    // The confirmation ends with the backup's path; the save dialog offers only .ibac2 files and
    // opens in the SETTINGS folder.
    EXPECT_TRUE(dialogs.lastText().endsWith(" " + backup));
    EXPECT_EQ(dialogs.fileRequests.last().filter, "*.ibac2|*.ibac2");
    EXPECT_EQ(dialogs.fileRequests.last().directory, folder.path("SETTINGS"));
    const auto text = DeCryptFile(Cipher::settingsPassword(), backup);
    // Only the two user keys survive in the stored backup.
    EXPECT_EQ(*text, "KontrolaSouboruBackup\r\n[Nastaveni]\r\nJazyk=Czech\r\nMSP1=120");

    WriteIntegerC(settings, "Nastaveni", "MSP1", 60);
    dialogs.answers.enqueue(MsgResult::Yes);
    dialogs.fileNames.enqueue(backup);
    ObnovaNastaveni(settings, host);
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "MSP1", 0), 120);
    // URL_VERZE is absent from the backup, so the current file's value stays.
    EXPECT_EQ(ReadStringC(settings, "Nastaveni", "URL_VERZE", ""), "http://a");
    EXPECT_TRUE(host.skipped);
    EXPECT_TRUE(host.closed);
}

TEST_F(SettingsBackupTest, RestoreRefusalsChangeNothing) {
    host.unsavedNotebook = true;
    ObnovaNastaveni(settings, host);
    // Unsaved notebook work refuses the restore before any question is asked.
    EXPECT_EQ(dialogs.shown.size(), 1); // the refusal only, no question
    host.unsavedNotebook = false;

    dialogs.answers.enqueue(MsgResult::No);
    ObnovaNastaveni(settings, host);
    EXPECT_TRUE(dialogs.fileRequests.isEmpty());

    ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), backup, "[Nastaveni]\r\nMSP1=1\r\n"));
    dialogs.answers.enqueue(MsgResult::Yes);
    dialogs.fileNames.enqueue(backup);
    // A backup without the marker line is refused: MSP1 keeps 120 and the window is not closed.
    ObnovaNastaveni(settings, host);
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "MSP1", 0), 120);
    EXPECT_FALSE(host.closed);
    // shown[1] is the question from the second call, the one answered No.
    const MessageRequest& question = dialogs.shown[1].request;
    EXPECT_EQ(question.type, MsgType::Warning);
    EXPECT_EQ(question.defaultResult, MsgResult::Yes);
}
