/*
 * Checks LanguageTable, whose text is split into CRLF lines. The first line must be exactly
 * "LanguageFile" and the second a nine-digit base. Entries hold a number, two spaces and text
 * ending in '|'. NM adds the base to the number, finds the entry and turns "#13" into CR; on
 * failure it shows a message through the dialog seam and gives empty text. ZvolJazyk and
 * installLanguageTable install the current table used by the free NM, and a destroyed table
 * uninstalls itself.
 */
#include "settings/LanguageTable.h"

#include "settings/Cipher.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

LanguageTable table(const QStringList& lines) {
    // Joins the lines with CRLF and ends the last one with CRLF too.
    return LanguageTable("Czech", lines.join("\r\n") + "\r\n");
}

} // namespace

TEST(LanguageTable, FetchesEntriesRelativeToTheBase) {
    ScriptedDialogs dialogs;
    const LanguageTable zero = table({"LanguageFile", "000000000", "100000001  Program|",
                                      "100000002  |", "100000003  Jedna#13dva|"});
    EXPECT_EQ(zero.NM(100000001), "Program");
    EXPECT_EQ(zero.NM(100000002), ""); // a line of exactly 12 characters
    EXPECT_EQ(zero.NM(100000003), "Jedna\rdva");

    const LanguageTable three =
        table({"LanguageFile", "300000000", "100000001  wrong|", "400000001  right|"});
    EXPECT_EQ(three.NM(100000001), "right");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST(LanguageTable, FirstOccurrenceWinsEvenInsideAnotherText) {
    ScriptedDialogs dialogs;
    // The search is textual: the first place the number's digits occur wins, and the text of the
    // line holding them is returned.
    const LanguageTable t = table(
        {"LanguageFile", "000000000", "100000005  see 100000007 here|", "100000007  own entry|"});
    EXPECT_EQ(t.NM(100000007), "see 100000007 here");
    EXPECT_EQ(t.NM(100000007), "see 100000007 here"); // and again from the remembered search

    // Inside a longer run of digits, and after a run that only shares its start.
    const LanguageTable runs = table({"LanguageFile", "000000000", "100000004  1000000 12|",
                                      "100000005  call 2100000009x|", "100000009  own|"});
    EXPECT_EQ(runs.NM(100000009), "call 2100000009x");
    EXPECT_EQ(runs.NM(100000004), "1000000 12");
}

TEST(LanguageTable, FaultsShowTheirMessagesAndGiveEmptyText) {
    ScriptedDialogs dialogs;
    EXPECT_EQ(table({"LanguageFile", "000000000", "100000001  A|"}).NM(100000099), "");
    EXPECT_EQ(dialogs.lastText(), "Error in language file Czech. Invalid item 100000099");

    // With base 123000000, even an entry present in the table gives empty text, and the message
    // names no item.
    EXPECT_EQ(table({"LanguageFile", "123000000", "100000001  A|"}).NM(100000001), "");
    EXPECT_EQ(dialogs.lastText(), "Error in language file Czech.");
}

TEST(LanguageTable, RepeatAndFirstLineChecks) {
    struct Case {
        QStringList lines;
        bool firstLineOk;
        bool noRepeats;
    } cases[] = {
        {{"LanguageFile", "000000000", "100000001  A|"}, true, true},
        {{"LanguageFile", "000000000", "100000001  A|", "100000001  B|"}, true, false},
        {{"LanguageFile", "000000000", "", ""}, true, false},
        {{"LanguageFile ", "000000000"}, false, true},
        {{"languagefile", "000000000"}, false, true},
    };
    // The first line must be exactly "LanguageFile": a trailing space or other case fails.
    // DuplikaceZaznamuJazyk is true when no line repeats, and two empty lines count as a repeat.
    for (const Case& c : cases) {
        const LanguageTable t = table(c.lines);
        EXPECT_EQ(t.hasValidFirstLine(), c.firstLineOk) << c.lines.join('/').toStdString();
        EXPECT_EQ(t.DuplikaceZaznamuJazyk(), c.noRepeats) << c.lines.join('/').toStdString();
    }
    // A final line break does not make an extra (empty) line.
    EXPECT_EQ(table({"LanguageFile", "000000000"}).lines().size(), 2);
}

// ZvolJazyk reads Jazyk from the settings file, installs the matching built-in table as the
// current one and returns it. Without the file, it returns null and shows a message.
TEST(LanguageTable, ZvolJazykChoosesTheBuiltInTableWithoutRegardToCase) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    const QString settings = SettingsFile::path();

    EXPECT_EQ(ZvolJazyk(settings), nullptr);
    EXPECT_EQ(dialogs.lastText(),
              "File SETTINGS\\Settings.ini does not exist. Application will be terminated.");

    ASSERT_TRUE(KontrolaNastaveni(settings));
    auto czech = ZvolJazyk(settings);
    ASSERT_NE(czech, nullptr);
    EXPECT_EQ(NM(100001114), "&Ano");

    WriteStringC(settings, "Nastaveni", "Jazyk", "eNgLiSh");
    auto english = ZvolJazyk(settings);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(LanguageTable::current(), english.get());
    EXPECT_EQ(NM(100001114), "&Yes");
    EXPECT_EQ(NM(100000001), "Kobez Lyravox");

    // A language without a built-in table falls back to Czech without a message.
    const int shownBefore = dialogs.shown.size();
    WriteStringC(settings, "Nastaveni", "Jazyk", "Klingon");
    auto fallback = ZvolJazyk(settings);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(NM(100001114), "&Ano");
    EXPECT_EQ(dialogs.shown.size(), shownBefore);
}

// Both built-in tables, decrypted with the settings password, pass both checks. Every line from
// the third on has the entry pattern, and both tables define the same set of numbers.
TEST(LanguageTable, BuiltInTablesPassTheChecksAndHoldTheSameNumbers) {
    QSet<QString> numbers[2];
    const char* names[] = {"Czech", "English"};
    for (int i = 0; i < 2; ++i) {
        const auto text = DeCryptStream(Cipher::settingsPassword(), names[i]);
        ASSERT_TRUE(text.has_value()) << names[i];
        const LanguageTable t(names[i], *text);
        EXPECT_TRUE(t.hasValidFirstLine());
        EXPECT_TRUE(t.DuplikaceZaznamuJazyk());
        for (int l = 2; l < t.lines().size(); ++l) {
            const QString line = t.lines()[l];
            EXPECT_TRUE(QRegularExpression("^1000\\d{5}  ?.*.$").match(line).hasMatch())
                << line.toStdString();
            numbers[i].insert(line.left(9));
        }
    }
    EXPECT_EQ(numbers[0], numbers[1]);
}

// installLanguageTable refuses missing text, a bad first line and repeated entries, each with its
// own message, and then leaves no table current.
TEST(LanguageTable, DamagedTablesStopStartUpWithTheirMessage) {
    ScriptedDialogs dialogs;
    struct Case {
        std::optional<QString> text;
        const char* message;
    } cases[] = {
        {std::nullopt, "Error in language file. Application will be terminated."},
        {"LanguageFile \r\n000000000\r\n", "Error in language file. Application will be terminated."},
        {"LanguageFile\r\n000000000\r\n100000001  A|\r\n100000001  B|\r\n",
         "Duplicate entries in the language file. Application will be terminated."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(installLanguageTable("Czech", c.text), nullptr) << c.message;
        EXPECT_EQ(dialogs.lastText(), c.message);
        EXPECT_EQ(LanguageTable::current(), nullptr);
    }
    // A last line without CRLF still gives its entry.
    auto fine = installLanguageTable("Czech", QString("LanguageFile\r\n000000000\r\n100000001  A|"));
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(NM(100000001), "A");
    fine.reset();
    EXPECT_EQ(LanguageTable::current(), nullptr); // a destroyed table uninstalls itself
}
