/*
 * Tests KontrolaNastaveni, which checks the settings file at SettingsFile::path(). It replaces the
 * file from the built-in default when the file is missing or fails the marker, version or password
 * check. It reports only files it can neither make writable nor create.
 */
#include "settings/SettingsFile.h"

#include "settings/Cipher.h"
#include "settings/ProtectedIni.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    void writeSettings(const QString& text, const QString& password = Cipher::settingsPassword()) {
        ASSERT_TRUE(CryptFile(password, path, text));
    }
    QString read(const QString& key) { return ReadStringC(path, "Nastaveni", key, "<none>"); }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    // Initialised after folder, so the path points into the temporary program folder.
    QString path = SettingsFile::path();
};

} // namespace

TEST_F(SettingsFileTest, PathIsBelowTheProgramFolder) {
    EXPECT_EQ(path, folder.root() + "/SETTINGS/Settings.ini");
}

TEST_F(SettingsFileTest, MissingFileIsCreatedFromTheDefaultAndStamped) {
    ASSERT_TRUE(KontrolaNastaveni(path));
    EXPECT_EQ(read("KontrolaSouboru"), "FileOK");
    EXPECT_EQ(read("INI_VERSION"), "INI9");
    EXPECT_EQ(read("Jazyk"), "Czech");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SettingsFileTest, InvalidFilesAreReplacedSilently) {
    struct Case {
        const char* why;
        QString text;
        QString password;
    } cases[] = {
        {"marker differs in case",
         "[Nastaveni]\r\nKontrolaSouboru=fileok\r\nINI_VERSION=INI9\r\nX=1",
         Cipher::settingsPassword()},
        {"older version", "[Nastaveni]\r\nKontrolaSouboru=FileOK\r\nINI_VERSION=INI8\r\nX=1",
         Cipher::settingsPassword()},
        {"another password", "[Nastaveni]\r\nKontrolaSouboru=FileOK\r\nINI_VERSION=INI9\r\nX=1",
         "1234"},
    };
    // Each case fails a different check: the marker compared with case, INI8 instead of INI9, or a
    // password that does not decipher. Every one is replaced without a message.
    for (const Case& c : cases) {
        writeSettings(c.text, c.password);
        ASSERT_TRUE(KontrolaNastaveni(path)) << c.why;
        EXPECT_EQ(read("X"), "<none>") << c.why; // user settings replaced by the defaults
        EXPECT_EQ(read("INI_VERSION"), "INI9") << c.why;
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SettingsFileTest, ValidFileIsKeptWithBlanksAroundTheMarker) {
    // Blanks around the key and the value are ignored when the marker is checked, so the user's X
    // survives.
    writeSettings("[Nastaveni]\r\nKontrolaSouboru =  FileOK \r\nINI_VERSION=INI9\r\nX=1\r\n");
    ASSERT_TRUE(KontrolaNastaveni(path));
    EXPECT_EQ(read("X"), "1");
}

TEST_F(SettingsFileTest, ReadOnlyFileIsMadeWritableOrEndsTheProgram) {
    writeSettings("[Nastaveni]\r\nKontrolaSouboru=FileOK\r\nINI_VERSION=INI9\r\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner);

    // The callback stands for making the file writable and reports failure here, so the check
    // fails with one message; the default used below succeeds and sets the owner's write
    // permission.
    EXPECT_FALSE(KontrolaNastaveni(path, [](const QString&) { return false; }));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastText(), "File " + path + " is read only. File attribute change failed.");

    EXPECT_TRUE(KontrolaNastaveni(path));
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
}

TEST_F(SettingsFileTest, UncreatableFileEndsTheProgram) {
    const QString impossible = folder.path("NOFOLDER", "Settings.ini");
    EXPECT_FALSE(KontrolaNastaveni(impossible));
    EXPECT_EQ(dialogs.lastText(),
              "Can not create file SETTINGS\\Settings.ini. Application will be terminated.");
}
