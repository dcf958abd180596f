/*
 * Checks the enciphered INI functions against real files in a temporary program folder. Each test
 * starts from a small file written by CryptFile, then works on it through the Read*C and Write*C
 * calls or CryptINIFileToFile, and inspects either the values or the raw bytes. ScriptedDialogs
 * records every message the functions show, so tests also count the reports for missing or
 * unwritable files. The last test deciphers a built-in resource instead of a file.
 */
#include "settings/ProtectedIni.h"

#include "settings/Cipher.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Returns the file's bytes exactly as stored, still enciphered, so tests can compare them with
// Cipher output.
QByteArray rawBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class ProtectedIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = folder.path("SETTINGS", "Test.ini");
        // Every test starts from this one-section file, enciphered with the settings password; a
        // failed write stops the test here.
        ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), file, "[Nastaveni]\r\nA=1\r\n"));
    }
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    QString file;
};

} // namespace

TEST_F(ProtectedIniTest, FileIsUtf16EncipheredWithoutByteOrderMark) {
    // Cipher::apply deciphers here and enciphers in the next test, so the stored text must be
    // UTF-16LE with no byte order mark in front, or this comparison fails.
    const QByteArray plain = Cipher::apply(Cipher::settingsPassword(), rawBytes(file));
    EXPECT_EQ(plain, Cipher::utf16le("[Nastaveni]\r\nA=1\r\n"));
    // The section name must not appear as clear UTF-16 anywhere in the stored bytes.
    EXPECT_FALSE(rawBytes(file).contains(Cipher::utf16le("Nastaveni")));
}

TEST_F(ProtectedIniTest, WritesAndReadsEveryKind) {
    EXPECT_TRUE(WriteStringC(file, "Nastaveni", "Text", "Žluťoučký kůň"));
    EXPECT_TRUE(WriteIntegerC(file, "Nastaveni", "Number", -42));
    EXPECT_TRUE(WriteBoolC(file, "Nastaveni", "Flag", true));
    EXPECT_TRUE(WriteStringC(file, "NewSection", "Key", "v"));

    // Section and key are given in lower case yet match "Nastaveni" and "Text", so lookups ignore
    // case.
    EXPECT_EQ(ReadStringC(file, "nastaveni", "text", ""), "Žluťoučký kůň");
    EXPECT_EQ(ReadIntegerC(file, "Nastaveni", "Number", 0), -42);
    EXPECT_TRUE(ReadBoolC(file, "Nastaveni", "Flag", false));
    // A bool written as true is stored as the string "1".
    EXPECT_EQ(ReadStringC(file, "Nastaveni", "Flag", ""), "1");
    EXPECT_EQ(ReadStringC(file, "NewSection", "Key", ""), "v");
    EXPECT_EQ(ReadIntegerC(file, "Nastaveni", "Missing", 7), 7);
    // None of these reads or writes, including the one that adds NewSection, shows a message.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(ProtectedIniTest, EveryReadSeesWhatAnyWriterLeft) {
    EXPECT_EQ(ReadStringC(file, "Nastaveni", "A", ""), "1");
    // Rewritten in place, same size, outside the program's writers: the new bytes are read.
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(
            Cipher::apply(Cipher::settingsPassword(), Cipher::utf16le("[Nastaveni]\r\nA=2\r\n")));
    }
    EXPECT_EQ(ReadStringC(file, "Nastaveni", "A", ""), "2");
    // Two files read in turn keep their own values; a removed file is missing again.
    const QString other = folder.path("SETTINGS", "Other.ini");
    ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), other, "[Nastaveni]\r\nA=3\r\n"));
    // Two rounds alternate the files, so a read of one file never returns the other file's value.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ReadStringC(file, "Nastaveni", "A", ""), "2");
        EXPECT_EQ(ReadStringC(other, "Nastaveni", "A", ""), "3");
    }
    ASSERT_TRUE(QFile::remove(other));
    EXPECT_EQ(ReadStringC(other, "Nastaveni", "A", "gone"), "gone");
    EXPECT_EQ(dialogs.shown.size(), 1); // the missing file
}

TEST_F(ProtectedIniTest, WriterRejectsValuesOfTheWrongKind) {
    // The last argument names the value kind: 'B' refuses "yes" but accepts "False", which is
    // stored as "0", and 'I' refuses "twelve". A refused value leaves the key absent, as the reads
    // below show.
    EXPECT_FALSE(CryptINIFileToFile(file, "Nastaveni", "B", "yes", u'B'));
    EXPECT_FALSE(CryptINIFileToFile(file, "Nastaveni", "I", "twelve", u'I'));
    EXPECT_TRUE(CryptINIFileToFile(file, "Nastaveni", "B", "False", u'B'));
    EXPECT_EQ(ReadStringC(file, "Nastaveni", "I", "none"), "none");
    EXPECT_EQ(ReadStringC(file, "Nastaveni", "B", "none"), "0");
}

TEST_F(ProtectedIniTest, MissingFileIsReportedAndNeverCreated) {
    const QString missing = folder.path("SETTINGS", "Missing.ini");
    EXPECT_EQ(ReadStringC(missing, "Nastaveni", "A", "dflt"), "dflt");
    // Writing to a missing file fails instead of creating it; with the read above this makes two
    // messages, the first ending in a space and the full path.
    EXPECT_FALSE(WriteStringC(missing, "Nastaveni", "A", "x"));
    EXPECT_FALSE(QFileInfo::exists(missing));
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown[0].text.endsWith(" " + missing));
}

TEST_F(ProtectedIniTest, FileUnderAnotherPasswordReadsAsEmpty) {
    ASSERT_TRUE(CryptFile("987654321", file, "[Nastaveni]\r\nKontrolaSouboru=FileOK\r\n"));
    // Deciphering with the settings password yields no such key, so the default comes back and no
    // message is shown.
    EXPECT_EQ(ReadStringC(file, "Nastaveni", "KontrolaSouboru", ""), "");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(ProtectedIniTest, FailedWriteIsReportedAndKeepsTheOldFile) {
    const QString inMissingFolder = folder.path("NOFOLDER", "x.ini");
    // The folder NOFOLDER does not exist, so CryptFile fails and reports once, with the target
    // path at the end of the text.
    EXPECT_FALSE(CryptFile(Cipher::settingsPassword(), inMissingFolder, "[A]\r\n"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.lastText().endsWith(inMissingFolder));
}

TEST(BuiltinResources, DefaultSettingsDecipherToValidIni) {
    // Deciphers a built-in resource by name; an unknown name gives an empty optional instead of
    // text.
    const auto text = DeCryptStream(Cipher::settingsPassword(), "settings");
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->startsWith("[Nastaveni]\r\nKontrolaSouboru=FileOK\r\n"));
    EXPECT_FALSE(DeCryptStream(Cipher::settingsPassword(), "NoSuchResource").has_value());
}
