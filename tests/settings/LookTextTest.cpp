// Font texts, colour texts, the readable text colour and the name test.
#include "settings/ColorText.h"
#include "settings/LookFont.h"
#include "settings/NameCheck.h"

#include <gtest/gtest.h>

// Reading walks the fields from left to right: Tahoma,0 changes only the name because the 0 has no
// comma after it, while Tahoma,0, also sets the second field.
TEST(LookFontText, ReadingKeepsWhatAFieldDoesNotGive) {
    const LookFont start{"Times", 1, 255, 11, 2};
    struct Case {
        const char* text;
        LookFont expected;
    } cases[] = {
        {"Arial,238,0,12,1", {"Arial", 238, 0, 12, 1}},
        {"Verdana,,,14,", {"Verdana", 1, 255, 14, 2}}, // empty fields keep the current value
        {"Verdana", start},                            // no comma: nothing changes
        {" Tahoma , 0 , -16777208 , 9 , 3 ", {"Tahoma", 0, -16777208, 9, 3}},
        {"Tahoma,0", {"Tahoma", 1, 255, 11, 2}}, // stops at the first missing comma
        {"Tahoma,0,", {"Tahoma", 0, 255, 11, 2}},
        {"Arial,x,blue,big,bold", {"Arial", 1, 255, 11, 2}}, // unreadable fields keep
        {"Arial,300,0,0,99", {"Arial", 1, 0, 11, 2}},        // out of range fields keep
        {",,,,", start},
        {"Arial,1,0,10,1,2", {"Arial", 1, 0, 10, 2}}, // style is all after the fourth comma
    };
    // Every case starts from the same font, so an unchanged field shows as start's value.
    for (const auto& c : cases) {
        LookFont font = start;
        readFontText(c.text, font);
        EXPECT_EQ(font, c.expected) << c.text;
    }
}

TEST(LookFontText, FormatsFiveFieldsThatReadBack) {
    const LookFont font{"Liberation Serif", 238, -16777208, 72, 15};
    // Fields are joined with commas and no blanks, in the order readFontText reads them.
    EXPECT_EQ(fontText(font), "Liberation Serif,238,-16777208,72,15");
    LookFont back;
    readFontText(fontText(font), back);
    EXPECT_EQ(back, font);
    const QFont q = toQFont(font);
    // Style 15 turns on all four of bold, italic, underline and strike-out, and takeQFont reads
    // that back as 15.
    EXPECT_TRUE(q.bold() && q.italic() && q.underline() && q.strikeOut());
    LookFont taken;
    takeQFont(taken, q);
    EXPECT_EQ(taken.style, 15);
    EXPECT_EQ(taken.size, 72);
}

// Names match without regard to case, $ introduces hex, and plain digits are a signed 32-bit
// decimal, so -16777201 is 0xFF00000F; surrounding blanks are ignored, while non-hex digits, empty
// text, an unknown name or the nine-digit $1FFFFFFFF give nullopt.
TEST(ColorText, ParsesNamesHexAndDecimal) {
    struct Case {
        const char* text;
        std::optional<TColor> expected;
    } cases[] = {
        {"clWhite", 0xFFFFFF},
        {"clwhite", 0xFFFFFF},
        {"clMoneyGreen", 0xC0DCC0},
        {"clSkyBlue", 0xF0CAA6},
        {"clCream", 0xF0FBFF},
        {"clMedGray", 0xA4A0A0},
        {"clRed", 0x0000FF},
        {"clLtGray", 0xC0C0C0},
        {"clBtnFace", TColor(0xFF00000F)},
        {"clWindowText", TColor(0xFF000008)},
        {"clNone", 0x1FFFFFFF},
        {"$00BBGGRR", std::nullopt},
        {"$0080FF00", 0x80FF00},
        {"$FF00000F", TColor(0xFF00000F)},
        {"255", 255},
        {"-16777201", TColor(0xFF00000F)},
        {" $00FFFFFF ", 0xFFFFFF},
        {"", std::nullopt},
        {"clPink", std::nullopt},
        {"$1FFFFFFFF", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringToColor(c.text), c.expected) << c.text;
}

TEST(ColorText, FormatsNamesFirstAndHexOtherwise) {
    struct Case {
        TColor color;
        const char* text;
    } cases[] = {{0xFFFFFF, "clWhite"},
                 {0xC0C0C0, "clSilver"},
                 {0xC0DCC0, "clMoneyGreen"},
                 {0x123456, "$00123456"},
                 {TColor(0xFF00000F), "clBtnFace"},
                 {TColor(0xFF0000FF), "$FF0000FF"}};
    for (const auto& c : cases) {
        // A colour with a name is written as that name, and any other as $ followed by eight
        // upper-case hex digits.
        EXPECT_EQ(ColorToString(c.color), c.text);
        // Each text parses back to the colour it came from.
        EXPECT_EQ(StringToColor(c.text), c.color);
    }
    // The lowest byte is red: 0x0080FF is QColor(255, 128, 0).
    EXPECT_EQ(toQColor(0x0080FF), QColor(255, 128, 0));
    EXPECT_EQ(fromQColor(QColor(255, 128, 0)), 0x0080FF);
}

// The mean of the three bytes decides: 128 for 0x808080 gives white text, and 129 for 0x818181
// gives black.
TEST(ColorText, InvertColorGivesAReadableTextColour) {
    struct Case {
        TColor background;
        TColor expected;
    } cases[] = {{0xFFFFFF, Colors::Black},
                 {0x808080, Colors::White}, // mean 128: white
                 {0x00FFFF, Colors::Black}, // yellow, mean 170
                 {0x000000, Colors::White},
                 {0x818181, Colors::Black}};
    for (const auto& c : cases)
        EXPECT_EQ(InvertColor(c.background), c.expected) << c.background;
}

TEST(NameCheck, RefusesTheForbiddenCharacters) {
    const QString forbidden = QStringLiteral(" !\"#$%'()*+,-./:;<=>@[\\]^{|}~");
    ASSERT_EQ(forbidden.size(), 29);
    // Each forbidden character is tried inside a name, not only at its ends.
    for (QChar c : forbidden)
        EXPECT_FALSE(KontrolaZadaniJmena(QStringLiteral("ab") + c + QStringLiteral("cd")))
            << int(c.unicode());
    EXPECT_FALSE(KontrolaZadaniJmena(QString()));
    // Letters with accents, digits, _, &, ? and ` are allowed.
    for (const char* ok : {"Moje_písně", "A&B", "Co?", "`x`", "Žluťoučký2"})
        EXPECT_TRUE(KontrolaZadaniJmena(QString::fromUtf8(ok))) << ok;
}
