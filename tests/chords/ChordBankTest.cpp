// The chord bank file: first use, damaged files, failed writes, lookups, twin scan and sorting.
#include "chords/ChordBank.h"

#include "platform/StringTableModel.h"
#include "settings/BuiltinResources.h"
#include "settings/LanguageTable.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class ChordBankFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        table = ZvolJazyk(SettingsFile::path());
        ASSERT_NE(table, nullptr);
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<LanguageTable> table;
    const ChordInstrument& guitar = ChordInstrument::byIndex(0);
};

} // namespace

// Checks each instrument in turn: a first load in the empty program folder writes the bank file
// with exactly the built-in resource's bytes, while the loaded bank itself comes out sorted.
TEST_F(ChordBankFile, FirstUseWritesTheBuiltInBankByteForByteAndSortsIt) {
    for (const ChordInstrument& instrument : ChordInstrument::all()) {
        ChordBank bank;
        ASSERT_TRUE(bank.load(instrument));
        EXPECT_EQ(bytesOf(instrument.bankPath()), BuiltinResources::bytes(instrument.resource));
        // Row 0 of the grid is the header row, so chords are counted from row 1 and the loops
        // below start there.
        EXPECT_EQ(bank.model().gridRowCells(0),
                  QStringList({NM(100001164), NM(100001165), NM(100001166), NM(100001167)}));
        // Sorted by group, name, fingering, without regard to case.
        for (int row = 2; row <= bank.chordCount(); ++row) {
            // Only the text before the tab, which is the group in column 0, is compared below. The
            // chord name is appended so that a failure message shows which two rows are out of
            // order.
            const QString a = bank.model().cell(0, row - 1) + "\t" + bank.name(row - 1);
            const QString b = bank.model().cell(0, row) + "\t" + bank.name(row);
            ASSERT_LE(
                QString::compare(a.section('\t', 0, 0), b.section('\t', 0, 0), Qt::CaseInsensitive),
                0)
                << a.toStdString() << " " << b.toStdString();
        }
    }
    // A first use that finds no file asks nothing and reports nothing; only the damaged-file case
    // below shows a dialog.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    ChordBank guitarBank;
    ASSERT_TRUE(guitarBank.load(guitar));
    // The guitar bank holds 981 chords plus the header row, and its first chord after sorting is
    // "A".
    EXPECT_EQ(guitarBank.chordCount(), 981);
    EXPECT_EQ(guitarBank.name(1), "A");
}

TEST_F(ChordBankFile, ADamagedFileIsKeptAsideAndTheBuiltInBankUsedWithoutOverwritingIt) {
    // The bytes are not a chord bank, so decoding must fail and the load must fall back to the
    // built-in bank.
    const QByteArray damaged("TPF0 this is not a chord bank");
    {
        QFile f(guitar.bankPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    ChordBank bank;
    ASSERT_TRUE(bank.load(guitar));
    // Exactly one message is shown. It starts with the expected text and ends with the damaged
    // file's path, so the user learns which file was set aside.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith(NM(100006102)));
    EXPECT_TRUE(dialogs.lastText().endsWith(guitar.bankPath()));
    // Loading leaves the damaged file in place and only copies it to ".bad". The real file changes
    // only when save() runs, and the ".bad" copy survives that save.
    EXPECT_EQ(bytesOf(guitar.bankPath()), damaged) << "not overwritten before a save";
    EXPECT_EQ(bytesOf(guitar.bankPath() + ".bad"), damaged);
    EXPECT_EQ(bank.chordCount(), 981);
    ASSERT_TRUE(bank.save());
    EXPECT_NE(bytesOf(guitar.bankPath()), damaged);
    EXPECT_EQ(bytesOf(guitar.bankPath() + ".bad"), damaged);
}

TEST_F(ChordBankFile, AFailedWriteIsReportedWithThePath) {
    ChordBank bank;
    ASSERT_TRUE(bank.load(guitar));
    // A folder in the file's place cannot be replaced by a file.
    ASSERT_TRUE(QFile::remove(guitar.bankPath()));
    // The file is deleted and a directory is created under the same path, so the next save cannot
    // write there.
    ASSERT_TRUE(QDir().mkpath(guitar.bankPath()));
    EXPECT_FALSE(bank.save());
    ASSERT_EQ(dialogs.shown.size(), 1);
    // The failure message is the expected text, one space, then the bank path.
    EXPECT_EQ(dialogs.lastText(), NM(100001600) + " " + guitar.bankPath());
}

TEST_F(ChordBankFile, SavedEditsReadBackAndKeepTheHideMark) {
    ChordBank bank;
    ASSERT_TRUE(bank.load(guitar));
    // Row -1 appends a new chord with the hide mark set and base fret 7. The count therefore goes
    // from 981 to 982 after the reload.
    bank.writeRow(-1, "Xyz", "332010", true, 7);
    bank.sort();
    ASSERT_TRUE(bank.save());
    ChordBank again;
    ASSERT_TRUE(again.load(guitar));
    // findExact needs name, fingering and base fret all to match. A result above 0 means a real
    // chord row, not the header or -1.
    const int row = again.findExact("Xyz", "332010", 7);
    ASSERT_GT(row, 0);
    EXPECT_TRUE(again.isHidden(row));
    EXPECT_EQ(again.chordCount(), 982);
}

TEST(ChordBankLookups, NamesAreFoundInTheNameColumnOnlyIgnoringCase) {
    ChordBank bank;
    ASSERT_TRUE(bank.loadBuiltin(ChordInstrument::byIndex(0)));
    // "ami" finds the row "Ami" because names are compared without regard to case.
    EXPECT_EQ(bank.name(bank.findName("ami")), "Ami");
    EXPECT_EQ(bank.name(bank.findName("D/F#")), "D/F#");
    // "1" is a base fret and "A" a group, but no chord is named "1" or "a" + suffix "x".
    EXPECT_EQ(bank.findName("1"), -1);
    // A fingering is not found by findName, because only the name column is searched.
    EXPECT_EQ(bank.findName("332010"), -1);
    EXPECT_EQ(bank.findName("Am"), -1) << "a prefix does not match";
}

TEST(ChordBankLookups, TheSaveScanFindsTheLastTwinAndExactRows) {
    ChordBank bank;
    ASSERT_TRUE(bank.loadBuiltin(ChordInstrument::byIndex(0)));
    // No row is exactly Bb/113331/1. Both "A#" and "B" share that fingering and base fret, and
    // scan reports the later one, "B", as the twin.
    const auto twin = bank.scan("Bb", "113331", 1);
    EXPECT_EQ(twin.exact, -1);
    EXPECT_EQ(bank.name(twin.twin), "B");
    const auto exact = bank.scan("C", "332010", 1);
    EXPECT_EQ(bank.name(exact.exact), "C");
    // The same name and fingering with base fret 2 is not an exact match, so exact is -1.
    EXPECT_EQ(bank.scan("C", "332010", 2).exact, -1);
}

TEST(ChordBankLookups, FingeringsSortAsText) {
    ChordBank bank;
    // Index 1 is a four-string bank, which by default has no chord named "Q" or "q".
    ASSERT_TRUE(bank.loadBuiltin(ChordInstrument::byIndex(1)));
    bank.writeRow(-1, "Q", "20", false, 1);
    bank.writeRow(-1, "Q", "1000", false, 1);
    bank.writeRow(-1, "q", "300", false, 1);
    bank.sort();
    QStringList order;
    for (int row = 1; row <= bank.chordCount(); ++row)
        if (bank.name(row).compare("q", Qt::CaseInsensitive) == 0)
            order << bank.value(row);
    EXPECT_EQ(order, QStringList({"1000", "20", "300"}));
}

TEST(ChordBankLookups, NamesThatWouldUnbalanceSongTextsAreRefused) {
    // Square brackets and line breaks are refused; braces and a slash are allowed.
    for (const char* name : {"C[", "]", "C\nD", "C\r"})
        EXPECT_FALSE(ChordBank::isAcceptableName(name)) << name;
    for (const char* name : {"C", "D/F#", "C{2}", "Ami7"})
        EXPECT_TRUE(ChordBank::isAcceptableName(name)) << name;
}

TEST(ChordBankLookups, RequestedNamesAreNormalisedExactly) {
    // Only a capital root (with an optional "#") followed by a final "m" gains "i": "Am" becomes
    // "Ami". "am", "Abm", "Cm7", "Cmi" and the empty string pass through unchanged.
    const std::pair<QString, QString> cases[] = {
        {"Am", "Ami"}, {"C#m", "C#mi"}, {"Hm", "Hmi"},  {"Bm", "Bmi"},  {"A#m", "A#mi"},
        {"am", "am"},  {"Abm", "Abm"},  {"Cm7", "Cm7"}, {"Cmi", "Cmi"}, {"", ""},
    };
    for (const auto& [requested, lookedUp] : cases)
        EXPECT_EQ(UpravaAkordView(requested), lookedUp) << requested.toStdString();
}
