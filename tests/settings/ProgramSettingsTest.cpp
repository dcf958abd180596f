// The program settings value: defaults for missing and unreadable keys, ranges of the lists,
// one whole-file save, the reset, the column switches; the states remembered at close; the
// built-in language list and its fallback.
#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/LanguageTable.h"
#include "settings/ProgramSettings.h"
#include "settings/ProtectedIni.h"
#include "settings/RememberedStates.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// Prints QString values readably in the failure output of these tests.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

// file is declared after folder, so its initialiser calls SettingsFile::path once folder is
// constructed.
class ProgramSettingsTest : public ::testing::Test {
protected:
    // Prefixes the section header and the FileOK marker, so a case supplies only the keys it
    // tests.
    void writeSettings(const QString& lines) {
        ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), file,
                              "[Nastaveni]\r\nKontrolaSouboru=FileOK\r\n" + lines));
    }
    // The file's deciphered text, read independently of the code under test.
    QString plain() const {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Deciphers the raw bytes with the settings password and decodes them as UTF-16LE.
        return Cipher::fromUtf16le(Cipher::apply(Cipher::settingsPassword(), f.readAll()));
    }
    QString stored(const QString& key) const {
        // <missing> lets a test tell an absent key from an empty value.
        return IniDocument::parse(plain()).readString("Nastaveni", key, "<missing>");
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    QString file = SettingsFile::path();
};

} // namespace

TEST_F(ProgramSettingsTest, MissingKeysGiveTheReadersDefaults) {
    writeSettings("");
    const ProgramSettings s = ProgramSettings::load(file);
    // Without "Uloz" the automatic copy is on, every 15 minutes.
    EXPECT_TRUE(s.automaticCopy);
    EXPECT_EQ(s.automaticCopyIntervalMs(), 15 * 60000);
    EXPECT_EQ(s.quickPanelMs(), 5000);
    EXPECT_EQ(s.fullScreenKind, 3);
    EXPECT_EQ(s.editorFontPoints(), 10);
    EXPECT_EQ(s.pageMargin, 10);
    EXPECT_EQ(s.calibrationPercent(), 0);
    EXPECT_EQ(s.quickPanelColour, 0xC0DCC0); // clMoneyGreen
    EXPECT_EQ(s.songListColour, 0xC0DCC0);
    // clHighlight is parsed here so the check does not depend on its numeric value.
    EXPECT_EQ(s.playlistColour, *StringToColor("clHighlight"));
    EXPECT_EQ(s.language, "Czech");
    EXPECT_TRUE(s.anyColumnShown());
    for (bool shown : s.columns)
        EXPECT_TRUE(shown);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(ProgramSettingsTest, UnreadableValuesAndIndexesOutsideTheirListGiveTheDefault) {
    const struct {
        const char* line;
        int ProgramSettings::*member;
        int expected;
    } cases[] = {
        // A 0 ms timer would copy the database on every pass of the event loop.
        {"Intervaluloz=40", &ProgramSettings::automaticCopyInterval, 2},
        {"Intervaluloz=-1", &ProgramSettings::automaticCopyInterval, 2},
        {"Intervaluloz=12", &ProgramSettings::automaticCopyInterval, 2},
        {"Intervaluloz=11", &ProgramSettings::automaticCopyInterval, 11},
        {"Intervaluloz=0x3", &ProgramSettings::automaticCopyInterval, 3},
        {"DobaZobrazeniOkna=20", &ProgramSettings::quickPanelTime, 4},
        {"DobaZobrazeniOkna=-5", &ProgramSettings::quickPanelTime, 4},
        {"DobaZobrazeniOkna=19", &ProgramSettings::quickPanelTime, 19},
        {"PamatovatTypFullScreen=4", &ProgramSettings::fullScreenKind, 3},
        {"PamatovatTypFullScreen=zero", &ProgramSettings::fullScreenKind, 3},
        {"PamatovatVelFontuEditace=11", &ProgramSettings::editorFontSize, 0},
        {"DruhMeronomu=3", &ProgramSettings::metronomeKind, 0},
        {"HodnotaExportAK=4", &ProgramSettings::chordListExport, 0},
        {"KalibraceZobrazeni=12", &ProgramSettings::displayCalibration, 0},
        {"KalibraceZobrazeni=11", &ProgramSettings::displayCalibration, 11},
        {"OkrajNahled=75", &ProgramSettings::pageMargin, 50},
        {"OkrajNahled=0", &ProgramSettings::pageMargin, 1},
        {"OkrajNahled=wide", &ProgramSettings::pageMargin, 10},
    };
    // The ranges are as the cases show: the interval keeps 0 to 11 and the quick-panel time up to
    // 19, otherwise giving 2 and 4; OkrajNahled is clamped, 75 to 50 and 0 to 1, and only
    // unreadable text gives 10; 0x3 reads as 3.
    for (const auto& c : cases) {
        writeSettings(QString::fromLatin1(c.line) + "\r\n");
        EXPECT_EQ(ProgramSettings::load(file).*c.member, c.expected) << c.line;
    }
    // Unreadable Uloz and Sloupec3 leave those switches on, Barva1 sets the song-list colour to
    // red, and an unreadable Barva2 leaves the export colour at its default.
    writeSettings("Uloz=maybe\r\nSloupec3=x\r\nBarva1=clRed\r\nBarva2=nonsense\r\n");
    const ProgramSettings s = ProgramSettings::load(file);
    EXPECT_TRUE(s.automaticCopy);
    EXPECT_TRUE(s.columns[2]);
    EXPECT_EQ(s.songListColour, 0x0000FF);
    EXPECT_EQ(s.exportColour, 0xC0DCC0);
}

TEST_F(ProgramSettingsTest, SaveWritesEveryKeyOnceAndLoadReadsItBack) {
    // Databaze must survive the save, and the existing Sloupec2 line must be replaced, not
    // repeated.
    writeSettings("Databaze=Mine.db2\r\nSloupec2=1\r\n");
    ProgramSettings s;
    // Sloupec keys count from 1, so columns[1] is written as Sloupec2.
    s.columns[1] = false;
    s.columns[8] = false; // column 9, capo
    s.automaticCopy = false;
    s.automaticCopyInterval = 0;
    s.quickPanelTime = 19;
    s.quickPanelColour = 0x123456;
    s.playlistColour = 0x0000FF;
    s.pageMargin = 75;
    s.displayCalibration = 3;
    s.language = "English";
    s.externalEditor1 = "/usr/bin/editor one";
    ASSERT_TRUE(s.save(file));

    // Read from the file without the code under test.
    EXPECT_EQ(stored("Sloupec2"), "0");
    EXPECT_EQ(stored("Sloupec9"), "0");
    EXPECT_EQ(stored("Sloupec16"), "1");
    EXPECT_EQ(stored("Uloz"), "0");
    EXPECT_EQ(stored("Intervaluloz"), "0");
    EXPECT_EQ(stored("DobaZobrazeniOkna"), "19");
    EXPECT_EQ(stored("BarvaPlovOkna"), QString::number(0x123456));
    // Colours are stored as signed decimals: red 0x0000FF is 255, and the default under
    // BarvaAkordList, 0xFF00000D, becomes negative.
    EXPECT_EQ(stored("BarvaPlayList"), "255");
    EXPECT_EQ(stored("BarvaAkordList"), QString::number(qint32(0xFF00000D)));
    // Saving also caps the margin, so 75 is written as 50.
    EXPECT_EQ(stored("OkrajNahled"), "50");
    EXPECT_EQ(stored("Jazyk"), "English");
    EXPECT_EQ(stored("CestaNaEditor1"), "/usr/bin/editor one");
    EXPECT_EQ(stored("Databaze"), "Mine.db2"); // other keys stay
    EXPECT_EQ(stored("KontrolaSouboru"), "FileOK");
    // Counts in the raw text, so a duplicated Sloupec2 line fails.
    EXPECT_EQ(plain().count("Sloupec2="), 1);

    const ProgramSettings back = ProgramSettings::load(file);
    EXPECT_EQ(back.columns, s.columns);
    EXPECT_FALSE(back.automaticCopy);
    // Index 0 reads back as 5 minutes, while a file without the key gave 15.
    EXPECT_EQ(back.automaticCopyIntervalMs(), 5 * 60000);
    // quickPanelTime 19 gives 20000 ms, against 5000 for the default.
    EXPECT_EQ(back.quickPanelMs(), 20000);
    EXPECT_EQ(back.quickPanelColour, 0x123456);
    EXPECT_EQ(back.playlistColour, 0x0000FF);
    EXPECT_EQ(back.chordEditorColour, s.chordEditorColour);
    EXPECT_EQ(back.pageMargin, 50);
    // Calibration 3 reads back as 90 percent, and the default 0 as 0.
    EXPECT_EQ(back.calibrationPercent(), 90);
    EXPECT_EQ(back.language, "English");
    EXPECT_EQ(back.externalEditor1, s.externalEditor1);
}

TEST_F(ProgramSettingsTest, SaveToAMissingFileWritesNothing) {
    ProgramSettings s;
    // With no settings file, the save fails, creates none and shows one message ending with the
    // path.
    EXPECT_FALSE(s.save(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.lastText().endsWith(file));
}

TEST_F(ProgramSettingsTest, ResetRestoresEverythingButTheEditorPaths) {
    ProgramSettings s;
    s.columns.fill(false);
    s.automaticCopy = false;
    s.fullScreenKind = 0;
    s.pageMargin = 33;
    s.songListColour = 0;
    s.language = "English";
    s.externalEditor1 = "one";
    s.externalEditor2 = "two";
    // Everything returns to a fresh ProgramSettings except the two editor paths, which reset
    // keeps.
    s.reset();
    ProgramSettings expected;
    expected.externalEditor1 = "one";
    expected.externalEditor2 = "two";
    EXPECT_EQ(s.columns, expected.columns);
    EXPECT_TRUE(s.automaticCopy);
    EXPECT_EQ(s.fullScreenKind, 3);
    EXPECT_EQ(s.pageMargin, 10);
    EXPECT_EQ(s.songListColour, expected.songListColour);
    EXPECT_EQ(s.language, "Czech");
    EXPECT_EQ(s.externalEditor1, "one");
    EXPECT_EQ(s.externalEditor2, "two");
}

TEST_F(ProgramSettingsTest, ColumnSwitchesCoverTheShownColumnsAndTheSearchFields) {
    ProgramSettings s;
    // Columns 8, 17 and 18 have no switch and are never shown.
    for (int column : {8, 17, 18, 19, -1})
        EXPECT_FALSE(s.columnShown(column)) << column;
    // Switches skip column 8: switch 8 is column 9, and column 16 is switch 15.
    EXPECT_EQ(ProgramSettings::columnOfSwitch(8), 9);
    EXPECT_EQ(ProgramSettings::switchOfColumn(16), 15);
    s.columns[0] = false;  // Id
    s.columns[3] = false;  // list
    s.columns[10] = false; // rating, not a search field
    // Switch 10 is column 11, so column 11 disappears; the shown columns from 9 upward are not in
    // the search list, leaving 1, 2 and 4 to 7.
    EXPECT_EQ(s.searchColumns(), (QVector<int>{1, 2, 4, 5, 6, 7}));
    EXPECT_FALSE(s.columnShown(11));
    s.columns.fill(false);
    // With every switch off, nothing is shown and the search list is empty.
    EXPECT_FALSE(s.anyColumnShown());
    EXPECT_TRUE(s.searchColumns().isEmpty());
}

TEST_F(ProgramSettingsTest, ColumnCaptionsComeFromTheLanguageTable) {
    auto table = installBuiltInLanguage("English");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(ProgramSettings::columnCaption(0), "Id");
    EXPECT_EQ(ProgramSettings::columnCaption(9), "Capo");
    EXPECT_EQ(ProgramSettings::columnCaption(14), "Custom3");
    // Column 8 has no switch and no caption.
    EXPECT_EQ(ProgramSettings::columnCaption(8), QString());
    // Every switch's column has a caption.
    for (int i = 0; i < ProgramSettings::ColumnSwitches; ++i)
        EXPECT_FALSE(ProgramSettings::columnCaption(ProgramSettings::columnOfSwitch(i)).isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty()); // no missing text
}

TEST(RememberedStates, StoresRegisteredKeysInTableOrderAndNothingElse) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    const QString file = SettingsFile::path();
    ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), file,
                          "[Nastaveni]\r\nNastaveniHlasitostiMP3=37\r\nMSP1=60\r\n"));
    RememberedStates r;
    int tempo = 90;
    // Returning false, this registration leaves Intervaluloz out of registeredKeys below.
    EXPECT_FALSE(r.addInteger("Intervaluloz", [] { return 1; })); // not a remembered state
    EXPECT_TRUE(r.addInteger("MSP1", [&] { return tempo; }));
    EXPECT_TRUE(r.addBool("ZobrazitObaPanely", [] { return true; }));
    EXPECT_TRUE(r.add("MujPlayList", [] { return QStringLiteral("Koncert.xml"); }));
    EXPECT_TRUE(r.addBool("UlozStavHledani", [] { return false; }));
    // registeredKeys follow the table order, not the order of registration: UlozStavHledani, added
    // last, comes first.
    EXPECT_EQ(r.registeredKeys(),
              (QStringList{"UlozStavHledani", "MSP1", "ZobrazitObaPanely", "MujPlayList"}));

    // Each function is called at store time, so MSP1 is written as 144, not 90.
    tempo = 144; // the state at the time of storing counts
    ASSERT_TRUE(r.store(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = Cipher::fromUtf16le(Cipher::apply(Cipher::settingsPassword(), f.readAll()));
    // Keys already in the file keep their place, with registered values replaced there; new keys
    // are appended in table order, bools are written as 0 and 1, and the section ends with a blank
    // line.
    EXPECT_EQ(text, "[Nastaveni]\r\nNastaveniHlasitostiMP3=37\r\nMSP1=144\r\nUlozStavHledani=0\r\n"
                    "ZobrazitObaPanely=1\r\nMujPlayList=Koncert.xml\r\n\r\n");

    // Registering a key again replaces its function.
    EXPECT_TRUE(r.addInteger("MSP1", [] { return 61; }));
    // The key appears once, and the new function's 61 is what store writes.
    EXPECT_EQ(r.registeredKeys().count("MSP1"), 1);
    ASSERT_TRUE(r.store(file));
    EXPECT_EQ(ReadIntegerC(file, "Nastaveni", "MSP1", 0), 61);

    // Every key of the table is in the order list once.
    QStringList order = RememberedStates::tableOrder();
    // removeDuplicates returns how many entries it removed, so 0 means no key is listed twice.
    EXPECT_EQ(order.removeDuplicates(), 0);
    EXPECT_EQ(order.first(), "UlozStavHledani");
    EXPECT_EQ(order.last(), "BarvaCelkovehoVzhleduPrepinac");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST(RememberedStates, NothingRegisteredLeavesTheFileUntouchedAndAMissingFileFails) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    const QString file = SettingsFile::path();
    // With nothing registered, store succeeds although the settings file was never created.
    EXPECT_TRUE(RememberedStates().store(file)); // nothing to write, nothing read
    RememberedStates r;
    r.addInteger("MSP1", [] { return 1; });
    // One registered key makes store need the file, so it fails, creates none and shows one
    // message.
    EXPECT_FALSE(r.store(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST(BuiltInLanguages, EveryListedLanguageHasATableAndNamesMatchWithoutCase) {
    // Each listed language has a table that DeCryptStream can open by the language's name.
    EXPECT_EQ(builtInLanguages(), (QStringList{"Czech", "English"}));
    for (const QString& language : builtInLanguages())
        EXPECT_TRUE(DeCryptStream(Cipher::settingsPassword(), language).has_value())
            << language.toStdString();
    // Lookups ignore case and surrounding blanks and return the listed spelling; unknown or empty
    // names give an empty string.
    EXPECT_EQ(builtInLanguage("ENGLISH"), "English");
    EXPECT_EQ(builtInLanguage(" czech "), "Czech");
    EXPECT_EQ(builtInLanguage("Klingon"), QString());
    EXPECT_EQ(builtInLanguage(""), QString());
}

TEST(BuiltInLanguages, AnEmptyOrUnknownLanguageFallsBackToCzech) {
    // Each case gets a fresh folder and settings file.
    for (const char* stored : {"Klingon", ""}) {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", stored));
        std::optional<QString> unknown;
        // An unknown or empty stored language still gives a table, the Czech one as its &Ano text
        // shows, and hands the stored name back through unknown without a message.
        auto table = ZvolJazyk(SettingsFile::path(), &unknown);
        ASSERT_NE(table, nullptr) << stored;
        EXPECT_EQ(NM(100001114), "&Ano");
        ASSERT_TRUE(unknown.has_value());
        EXPECT_EQ(*unknown, QString::fromLatin1(stored));
        EXPECT_TRUE(dialogs.shown.isEmpty());
        // A known language is no fallback.
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", "english"));
        std::optional<QString> none;
        // Lower-case english is known, so the English table loads and none stays unset.
        auto english = ZvolJazyk(SettingsFile::path(), &none);
        ASSERT_NE(english, nullptr);
        EXPECT_FALSE(none.has_value());
        EXPECT_EQ(NM(100001114), "&Yes");
    }
}
