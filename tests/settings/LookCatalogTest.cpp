// The look files of the folder: first run, the chooser list, new, chosen and removed looks.
#include "settings/LookCatalog.h"

#include "LookFixture.h"
#include "settings/BuiltinResources.h"
#include "settings/IniDocument.h"
#include "settings/Look.h"
#include "settings/LookFile.h"
#include "settings/LookKeys.h"

#include <QFileInfo>

namespace {
class LookCatalogTest : public LookFixture {};
} // namespace

// Each of the resources ZP1 to ZP6 holds every key of LookKeys::all in section Zpevnik, plus
// KontrolaSouboru=FileOK.
TEST_F(LookCatalogTest, BuiltInLooksHoldEveryKey) {
    for (int n = 1; n <= 6; ++n) {
        const auto text = DeCryptStream(Cipher::settingsPassword(), QStringLiteral("ZP%1").arg(n));
        ASSERT_TRUE(text) << n;
        const auto ini = IniDocument::parse(*text);
        for (const auto& key : LookKeys::all())
            EXPECT_TRUE(ini.value("Zpevnik", key.name)) << n << key.name.toStdString();
        EXPECT_EQ(ini.value("Zpevnik", "KontrolaSouboru"), "FileOK");
    }
}

// With no look files, KontrolaVzhledu creates six looks named with NM(100001571) and numbered 1 to
// 6, then makes the first current and returns it. File 2 holds ZP3 and file 5 holds ZP2, following
// the array.
TEST_F(LookCatalogTest, FirstRunCreatesTheSixLooksInResourceOrder) {
    const QString prefix = NM(100001571);
    ASSERT_FALSE(prefix.isEmpty());
    EXPECT_EQ(KontrolaVzhledu("Default.zp"), prefix + "1.zp");
    const char* resources[] = {"ZP1", "ZP3", "ZP4", "ZP5", "ZP2", "ZP6"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bytesOf(LookFile::path(prefix + QString::number(i + 1) + ".zp")),
                  *BuiltinResources::bytes(resources[i]))
            << i;
    EXPECT_EQ(LookCatalog::currentLook(), prefix + "1.zp");
    EXPECT_EQ(LookCatalog::lookFiles().size(), 6);
}

// The texts of a first-run look are built from the installed table's entries, so the English ones
// appear in them.
TEST_F(LookCatalogTest, FirstRunInEnglishWritesTheLooksSentencesInEnglish) {
    table = installBuiltInLanguage("English");
    ASSERT_TRUE(table);
    const QString first = KontrolaVzhledu("Default.zp");
    Look look;
    ASSERT_TRUE(NactiVzhled(look, first).isEmpty());
    EXPECT_EQ(look.text("TextProTon"), NM(100000318) + " $origtonina");
    EXPECT_FALSE(look.text("TextProTon").contains(QString::fromUtf8("Originál")));
    EXPECT_EQ(look.text("ObsahText"), "Songs:");
    EXPECT_EQ(look.text("zahlavizapatitext2"), "Page");
    EXPECT_EQ(look.text("TextProKap"), NM(100000317) + " $cislokap. " + NM(100001180) + ".");
}

// Neither file matches Gone.zp, so the first by name becomes current and nothing new is created; a
// look whose file exists stays current.
TEST_F(LookCatalogTest, AMissingCurrentLookFallsToTheFirstByName) {
    writeLook("beta.zp", "");
    writeLook("Alfa.zp", "");
    EXPECT_EQ(KontrolaVzhledu("Gone.zp"), "Alfa.zp");
    EXPECT_EQ(LookCatalog::currentLook(), "Alfa.zp");
    EXPECT_EQ(KontrolaVzhledu("beta.zp"), "beta.zp");
    EXPECT_EQ(LookCatalog::lookFiles().size(), 2); // nothing created
}

// Only .zp files are listed, without the extension and sorted without regard to case. An unknown
// current look selects index 0.
TEST_F(LookCatalogTest, ChooserListsNamesSortedAndSelectsTheCurrent) {
    for (const char* f : {"b.zp", "C.zp", "a.zp", "note.txt"})
        writeLook(f, "");
    struct Case {
        const char* current;
        int selected;
    } cases[] = {{"b.zp", 1}, {"C.zp", 2}, {"gone.zp", 0}};
    for (const auto& c : cases) {
        const LookChoice choice = ListVzhledu(c.current);
        EXPECT_EQ(choice.names, QStringList({"a", "b", "C"}));
        EXPECT_EQ(choice.current, c.selected) << c.current;
    }
}

// Each refused name shows its message, a cancelled prompt shows none, and no file appears. A name
// with non-ASCII letters, '_' and '&' is then accepted as a byte copy of ZP1 and becomes current.
TEST_F(LookCatalogTest, NewLooksRefuseBadOrExistingNames) {
    writeLook("Stage.zp", "");
    struct Case {
        std::optional<QString> typed;
        int message; // 0: none
    } cases[] = {{"Moje písně", 100001205}, {"a-b", 100001205},   {"a.b", 100001205},
                 {"", 100001205},           {"Stage", 100001203}, {std::nullopt, 0}};
    for (const auto& c : cases) {
        dialogs.shown.clear();
        dialogs.inputs.enqueue(c.typed);
        EXPECT_FALSE(NovyVzhled());
        EXPECT_EQ(lastMessage(), c.message ? NM(c.message) : QString()) << c.message;
    }
    EXPECT_EQ(LookCatalog::lookFiles(), QStringList({"Stage.zp"}));

    dialogs.inputs.enqueue(QString::fromUtf8("Žluťoučký_&kůň"));
    const auto created = NovyVzhled();
    ASSERT_TRUE(created);
    EXPECT_EQ(*created, QString::fromUtf8("Žluťoučký_&kůň.zp"));
    EXPECT_EQ(bytesOf(LookFile::path(*created)), *BuiltinResources::bytes("ZP1"));
    EXPECT_EQ(LookCatalog::currentLook(), *created);
}

// chooseLook appends .zp and needs the file to exist. Otherwise the current look stays, and the
// message names the missing file.
TEST_F(LookCatalogTest, ChoosingALookNeedsItsFile) {
    writeLook("Stage.zp", "");
    EXPECT_TRUE(chooseLook("Stage"));
    EXPECT_EQ(LookCatalog::currentLook(), "Stage.zp");
    EXPECT_FALSE(chooseLook("Gone"));
    EXPECT_EQ(LookCatalog::currentLook(), "Stage.zp");
    EXPECT_EQ(dialogs.lastText(), NM(100001356) + " Gone.zp " + NM(100000826));
}

// The current look is never removed. Any other look is removed only after Yes to the confirmation,
// whose caption and text come from the table.
TEST_F(LookCatalogTest, RemovingRefusesTheCurrentAndAsksForOthers) {
    writeLook("Cur.zp", "");
    writeLook("Old.zp", "");
    EXPECT_FALSE(removeLook("Cur.zp", "Cur.zp"));
    EXPECT_EQ(dialogs.lastText(), NM(100001405));
    dialogs.answers.enqueue(MsgResult::No);
    EXPECT_FALSE(removeLook("Old.zp", "Cur.zp"));
    EXPECT_EQ(dialogs.shown.last().request.caption, NM(100001406));
    EXPECT_EQ(dialogs.lastText(), NM(100001407) + " Old.zp?");
    dialogs.answers.enqueue(MsgResult::Yes);
    EXPECT_TRUE(removeLook("Old.zp", "Cur.zp"));
    EXPECT_EQ(LookCatalog::lookFiles(), QStringList({"Cur.zp"}));
}

// A song's column names a look without its extension, and the look applies only when that file
// exists. An empty column silently keeps the current look. A missing file, or a column holding a
// relative path, keeps the current look with message 100001626.
TEST_F(LookCatalogTest, ASongsOwnLookAppliesWhenItsFileExists) {
    writeLook("Mine.zp", "");
    struct Case {
        const char* column;
        const char* file;
        bool own;
        bool message;
    } cases[] = {{"Mine", "Mine.zp", true, false},
                 {"", "Cur.zp", false, false},
                 {"Gone", "Cur.zp", false, true},
                 {"../LYRAVOX/Mine", "Cur.zp", false, true}};
    for (const auto& c : cases) {
        const SongLook look = lookForSong(c.column, "Cur.zp");
        EXPECT_EQ(look.file, c.file) << c.column;
        EXPECT_EQ(look.ownLook, c.own) << c.column;
        EXPECT_EQ(look.message, c.message ? NM(100001626) : QString()) << c.column;
    }
    // Only Mine.zp was written, so Cur.zp is missing and the list refuses to refresh, with a
    // message.
    EXPECT_FALSE(canRefreshLookList("Cur.zp"));
    EXPECT_EQ(dialogs.lastText(), NM(100001363));
    EXPECT_TRUE(canRefreshLookList("Mine.zp"));
}
