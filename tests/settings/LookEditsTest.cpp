// Edits of the look in force: size steps, highlight colour names, font and colour choosers.
#include "settings/LookEdits.h"

#include "LookFixture.h"
#include "settings/Look.h"

namespace {
// Adds nothing to LookFixture, so each test gets a fresh program folder, scripted dialogs and the
// Czech table.
class LookEditsTest : public LookFixture {};
} // namespace

// A step that would take Font5 below size 1 leaves that font alone and shows one message, while
// every other font still moves: size 1 with step -1, or size 2 with step -2, is refused, and size
// 2 with step -1 becomes 1.
TEST_F(LookEditsTest, SizeStepsSkipFontsThatWouldBecomeTooSmall) {
    struct Case {
        int step;
        int smallSize;
        int messages;
    } cases[] = {{-1, 1, 1}, {-1, 2, 0}, {-2, 2, 1}, {-2, 3, 0}, {+2, 1, 0}};
    for (const auto& c : cases) {
        // Cleared for each case, so the count covers only this case's stepFontSizes call.
        dialogs.shown.clear();
        Look look;
        LookFont small = look.font("Font5");
        small.size = c.smallSize;
        look.setFont("Font5", small);
        LookEdits::stepFontSizes(look, c.step);
        EXPECT_EQ(dialogs.shown.size(), c.messages) << c.step << " " << c.smallSize;
        if (c.messages) {
            EXPECT_EQ(dialogs.lastText(), NM(100001304));
        }
        // Refused cases keep smallSize and the others add the step, so {+2, 1, 0} ends at 3.
        EXPECT_EQ(look.font("Font5").size, c.messages ? c.smallSize : c.smallSize + c.step);
        for (const QString& key : LookKeys::fonts()) {
            if (key != "Font5") {
                // The other fonts of a fresh Look are expected at size 10, so step -2 leaves them
                // at 8.
                EXPECT_EQ(look.font(key).size, 10 + c.step) << key.toStdString();
            }
        }
    }
}

TEST_F(LookEditsTest, HighlightColourNames) {
    struct Case {
        std::optional<QString> typed;
        QString name;
        bool message;
    } cases[] = {{std::nullopt, "Old", false},
                 {"", "Color3", false},
                 {"Jasně zelená", QString::fromUtf8("Jasně zelená"), false},
                 {"123456789012345678901234", "12345678901234567890", true}};
    for (const auto& c : cases) {
        dialogs.shown.clear();
        Look look;
        look.setText("BarvaJmeno3", "Old");
        // Answers the input box that NastavJmenoBarvy opens: nullopt keeps Old, an empty answer
        // stores Color3, and 24 characters are cut to the first 20 with a message naming the cut
        // text.
        dialogs.inputs.enqueue(c.typed);
        LookEdits::NastavJmenoBarvy(look, 3);
        EXPECT_EQ(look.text("BarvaJmeno3"), c.name);
        EXPECT_EQ(lastMessage(), c.message ? NM(100001348) + ": " + c.name : QString());
    }
    Look look;
    EXPECT_EQ(LookEdits::highlightCaption(look, 2), NM(100001350) + " 2 - Color2");
    EXPECT_EQ(LookEdits::highlightHint(look, 4), NM(100001349) + " - Color4 ");
}

TEST_F(LookEditsTest, ChoosersChangeTheLookOnlyWhenConfirmed) {
    Look look;
    const Look before = look;
    // With nothing queued, both choosers report false and the look stays equal to the copy taken
    // before.
    EXPECT_FALSE(LookEdits::chooseFont(look, "Font2"));
    EXPECT_FALSE(LookEdits::chooseColor(look, "ColorBackAkord"));
    EXPECT_EQ(look, before);
    QFont chosen("Georgia", 15);
    chosen.setItalic(true);
    dialogs.fonts.enqueue(chosen);
    dialogs.colors.enqueue(QColor(0x11, 0x22, 0x33));
    EXPECT_TRUE(LookEdits::chooseFont(look, "Font2"));
    EXPECT_TRUE(LookEdits::chooseColor(look, "ColorBackAkord"));
    EXPECT_EQ(look.font("Font2"), (LookFont{"Georgia", 1, 0, 15, LookFont::Italic}));
    // The RGB 11, 22, 33 is stored with its bytes reversed as $00332211, with red in the lowest
    // byte.
    EXPECT_EQ(look.value("ColorBackAkord"), "$00332211");
    // Each chooser carries the title of the action that edits its key.
    ASSERT_EQ(dialogs.chooserTitles.size(), 4);
    // The four calls ran font, colour, font, colour, so entries 0 and 2 both belong to Font2 and
    // entry 1 to ColorBackAkord.
    EXPECT_FALSE(dialogs.chooserTitles[0].isEmpty());
    EXPECT_EQ(dialogs.chooserTitles[1], NM(100001582));
    EXPECT_EQ(dialogs.chooserTitles[2], dialogs.chooserTitles[0]);
}
