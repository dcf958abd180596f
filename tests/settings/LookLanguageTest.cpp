// Look sentences follow a change of the interface language; texts the user wrote stay.
#include "settings/LookLanguage.h"

#include "LookFixture.h"
#include "settings/Look.h"
#include "settings/LookCatalog.h"

namespace {

class LookLanguageTest : public LookFixture {
protected:
    // Fails the test when NactiVzhled returns a message text, since a successful load returns an
    // empty one.
    Look load(const QString& file) {
        Look look;
        EXPECT_TRUE(NactiVzhled(look, file).isEmpty());
        return look;
    }
    void switchTo(const char* language) {
        table.reset();
        table = installBuiltInLanguage(language);
        ASSERT_TRUE(table);
        // Runs after the new table is installed, so the sentences it writes into the look files
        // come from that table.
        LookLanguage::followLanguage(SettingsFile::path());
    }
};

const QString czechCapo = QString::fromUtf8("Kapondastr na $cislokap. pražci.");
const QString czechKey = QString::fromUtf8("Originál od $origtonina");
const QString czechContents = QString::fromUtf8("Obsah písní:");

TEST_F(LookLanguageTest, DefaultsFollowTheLanguageBothWaysAndUserTextsStay) {
    // The second look is named from the table text NM(100001571) plus 2.zp, built while the Czech
    // table is installed.
    const QString first = KontrolaVzhledu("Default.zp"); // six built-in looks, in Czech
    const QString second = NM(100001571) + "2.zp";
    Look edited = load(second);
    // These two texts are the user's own, so the language switches below must leave them.
    edited.setText("TextProKap", "Capo: $cislokap");
    edited.setText("zahlavizapatitext2", "Seite");
    ASSERT_TRUE(UlozVzhled(edited, second));

    switchTo("English");
    Look look = load(first);
    EXPECT_EQ(look.text("TextProKap"), "Capo on $cislokap. fret.");
    EXPECT_EQ(look.text("TextProTon"), "Original in $origtonina");
    EXPECT_EQ(look.text("ObsahText"), "Songs:");
    EXPECT_EQ(look.text("zahlavizapatitext2"), "Page");
    look = load(second);
    EXPECT_EQ(look.text("TextProKap"), "Capo: $cislokap"); // the user's own texts
    // Seite is no known sentence and stays, while the untouched TextProTon of the same file turns
    // English.
    EXPECT_EQ(look.text("zahlavizapatitext2"), "Seite");
    EXPECT_EQ(look.text("TextProTon"), "Original in $origtonina");

    // Switching back turns the built-in sentences Czech again.
    switchTo("Czech");
    look = load(first);
    EXPECT_EQ(look.text("TextProKap"), czechCapo);
    EXPECT_EQ(look.text("TextProTon"), czechKey);
    EXPECT_EQ(look.text("ObsahText"), czechContents);
    EXPECT_EQ(look.text("zahlavizapatitext2"), "Strana");
    EXPECT_EQ(load(second).text("TextProKap"), "Capo: $cislokap");
}

// A reset-button title stored as ObsahText counts as a language sentence too and becomes Contents
// in English.
TEST_F(LookLanguageTest, TheContentsTitleOfTheResetButtonFollowsToo) {
    const QString first = KontrolaVzhledu("Default.zp");
    Look look = load(first);
    look.setText("ObsahText", NM(100001181)); // "Původní" of the contents window
    ASSERT_TRUE(UlozVzhled(look, first));
    switchTo("English");
    EXPECT_EQ(load(first).text("ObsahText"), "Contents");
}

TEST_F(LookLanguageTest, AnUnchangedLanguageLeavesTheFilesByteForByte) {
    const QString first = KontrolaVzhledu("Default.zp");
    // Called once with the language unchanged before the reference bytes are taken.
    LookLanguage::followLanguage(SettingsFile::path());
    const QByteArray before = bytesOf(LookFile::path(first));
    // An English text in a Czech program is the user's business until the language changes.
    Look look = load(first);
    // Page is an English sentence; with the language unchanged, followLanguage must not turn it
    // into Strana.
    look.setText("zahlavizapatitext2", "Page");
    ASSERT_TRUE(UlozVzhled(look, first));
    const QByteArray edited = bytesOf(LookFile::path(first));
    EXPECT_NE(before, edited);
    LookLanguage::followLanguage(SettingsFile::path());
    EXPECT_EQ(bytesOf(LookFile::path(first)), edited);
}

TEST_F(LookLanguageTest, ANewLookMadeInEnglishHasEnglishSentences) {
    switchTo("English");
    // Answers NovyVzhled's input with the name Stage.
    dialogs.inputs.enqueue(QString("Stage"));
    const auto file = NovyVzhled();
    ASSERT_TRUE(file);
    const Look look = load(*file);
    EXPECT_EQ(look.text("TextProTon"), "Original in $origtonina");
    EXPECT_EQ(look.text("ObsahText"), "Songs:");
}

} // namespace
