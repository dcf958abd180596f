// The look actions: what each asks through the dialog seam, saves and renders.
#include "settings/LookActions.h"

#include "LookFixture.h"
#include "RecordingLookOwner.h"
#include "settings/IniDocument.h"
#include "settings/Look.h"
#include "settings/LookCatalog.h"
#include "settings/LookOwner.h"

namespace {

using Owner = RecordingLookOwner;

// Each test starts with a Test.zp that holds only the KontrolaSouboru line, so every other key
// found later was written by the action under test.
class LookActionsTest : public LookFixture {
protected:
    LookActionsTest() { writeLook("Test.zp", "[Zpevnik]\r\nKontrolaSouboru=FileOK\r\n"); }
    QString stored(const QString& file, const QString& key) {
        const auto text = DeCryptFile(Cipher::settingsPassword(), LookFile::path(file));
        return IniDocument::parse(*text).readString("Zpevnik", key, "<none>");
    }
    Owner owner;
};

} // namespace

TEST_F(LookActionsTest, HighlightColourAsksTheNameAndSavesWhateverTheChooserAnswers) {
    dialogs.inputs.enqueue(QString());
    LookActions::color(owner, "Vzhled_Fonty_Barva2");
    EXPECT_EQ(owner.names, 1);
    EXPECT_EQ(owner.renders, 1);
    EXPECT_EQ(stored("Test.zp", "BarvaJmeno2"), "Color2");
    EXPECT_EQ(stored("Test.zp", "Color4ColorBack"), "clWhite");
}

TEST_F(LookActionsTest, MarkedTextEditsItsBackgroundThenItsFont) {
    dialogs.colors.enqueue(QColor(0x12, 0x34, 0x56));
    dialogs.fonts.enqueue(QFont("Georgia", 12));
    LookActions::color(owner, "Vzhled_Fonty_ZvyrText");
    EXPECT_EQ(owner.renders, 2);
    // The colour is stored as $00 followed by blue, green and red in hex, so 0x12, 0x34, 0x56 give
    // $00563412. Each of the two dialogs renders once, and the background is never touched.
    EXPECT_EQ(stored("Test.zp", "Color1Color"), "$00563412");
    EXPECT_TRUE(stored("Test.zp", "Font7").startsWith("Georgia,"));
    EXPECT_EQ(owner.backgrounds, 0);
}

TEST_F(LookActionsTest, BackgroundIsAppliedOnlyWhenConfirmed) {
    // With no colour queued, nothing is applied or rendered. Black is then saved under its name
    // clBlack rather than in hex.
    LookActions::color(owner, "Vzhled_Fonty_Pozadi");
    EXPECT_EQ(owner.renders + owner.backgrounds, 0);
    dialogs.colors.enqueue(QColor(Qt::black));
    LookActions::color(owner, "Vzhled_Fonty_Pozadi");
    EXPECT_EQ(owner.backgrounds, 1);
    EXPECT_EQ(stored("Test.zp", "Color2Color"), "clBlack");
}

TEST_F(LookActionsTest, NewLookStartsFromTheBuiltInLookOrCopiesTheLookInForce) {
    // The look in force carries Index 321. A fresh look lacks it and a copy keeps it, but both
    // carry KontrolaSouboru.
    owner.current.setNumber("Index", 321);
    struct Case {
        bool copy;
        const char* name;
        bool hasOwnIndex;
    } cases[] = {{false, "Fresh", false}, {true, "Copy", true}};
    for (const auto& c : cases) {
        dialogs.inputs.enqueue(QString(c.name));
        const auto created = LookActions::newLook(owner, c.copy);
        ASSERT_TRUE(created);
        EXPECT_EQ(LookCatalog::currentLook(), *created);
        EXPECT_EQ(stored(*created, "Index") == "321", c.hasOwnIndex) << c.name;
        EXPECT_EQ(stored(*created, "KontrolaSouboru"), "FileOK");
        owner.current.setNumber("Index", 321);
    }
    // A copy renders also after a refused name.
    dialogs.inputs.enqueue(QString("Copy"));
    const int renders = owner.renders;
    EXPECT_FALSE(LookActions::newLook(owner, true));
    EXPECT_EQ(owner.renders, renders + 1);
}
