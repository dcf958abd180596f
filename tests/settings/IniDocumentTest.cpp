/*
 * Checks IniDocument parsing, lookup, editing and rendering. Section and key names match without
 * regard to case, and values are trimmed. Lines before any section and lines starting with ';'
 * give no keys. The first occurrence of a key wins, and a value may itself contain '='. Rendering
 * uses CRLF, keeps comments and unknown lines, and puts an empty line after each section. setValue
 * refuses names and values that would break the line structure.
 */
#include "settings/IniDocument.h"

#include <gtest/gtest.h>

TEST(IniDocument, ParsesIgnoringBlanksCommentsAndCase) {
    const IniDocument ini = IniDocument::parse("orphan=1\r\n"
                                               "[Nastaveni]\r\n"
                                               "  Jazyk =  Czech  \r\n"
                                               "; comment=1\n"
                                               "\r\n"
                                               "Prazdny=\r"
                                               "Jazyk=Second\r\n"
                                               "[Other]\nA=b=c\n");
    EXPECT_EQ(ini.readString("nastaveni", "JAZYK", "x"), "Czech"); // first line wins
    EXPECT_EQ(ini.readString("Nastaveni", "Prazdny", "x"), "");
    EXPECT_EQ(ini.readString("Nastaveni", "comment", "x"), "x");
    EXPECT_EQ(ini.readString("Nastaveni", "orphan", "x"), "x");
    EXPECT_EQ(ini.readString("other", "a", "x"), "b=c");
    EXPECT_EQ(ini.readString("Missing", "a", "dflt"), "dflt");
}

TEST(IniDocument, RendersSectionsWithCrLfAndEmptyLine) {
    IniDocument ini = IniDocument::parse("[A]\nx=1\nkeep me\n");
    ini.setValue("a", "y", "2");
    ini.setValue("B", "z", "3"); // a missing section is created
    ini.setValue("A", "X", "9"); // an existing key is changed in place
    // x keeps its own lower-case name while taking the value 9. y goes to the end of A, after the
    // unknown line, and B follows; each section ends with an empty line.
    EXPECT_EQ(ini.render(), "[A]\r\nx=9\r\nkeep me\r\ny=2\r\n\r\n[B]\r\nz=3\r\n\r\n");
}

TEST(IniDocument, CommentsStayAndLineBreaksAreRefused) {
    IniDocument ini = IniDocument::parse("; head\r\n[A]\r\n; note=1\r\nx=1\r\n");
    EXPECT_EQ(ini.keys("A"), QStringList{"x"});
    // Line breaks anywhere, '=' in a key, an empty key and a key starting with ';' would each
    // change the rendered lines, so setValue returns false for all of them.
    for (const auto& [key, value] :
         {std::pair{"x", "2\r\n[B]\r\ny=3"}, std::pair{"x", "2\n"}, std::pair{"x\ry", "2"},
          std::pair{"k=v", "2"}, std::pair{"", "2"}, std::pair{"; c", "2"}})
        EXPECT_FALSE(ini.setValue("A", key, value)) << key;
    EXPECT_FALSE(ini.setValue("A\n[B]", "x", "2"));
    EXPECT_TRUE(ini.setValue("A", "x", "2=3; not a comment"));
    EXPECT_EQ(ini.render(), "; head\r\n[A]\r\n; note=1\r\nx=2=3; not a comment\r\n\r\n");
}

TEST(IniDocument, IntegerAndTruthValues) {
    struct Case {
        const char* text;
        int asInt;   // with default -7
        bool asBool; // with default true
    } cases[] = {
        {"42", 42, true},         {"-5", -5, true},          {"0", 0, false},  {"0x1F", 31, true},
        {"0XfF", 255, true},      {"abc", -7, true},         {"", -7, true},   {"1.5", -7, true},
        {"+3", -7, true},         {"99999999999", -7, true}, {"0x", -7, true}, {"$FF", -7, true},
        {"0xFFFFFFFF", -1, true}, {"True", -7, true},
    };
    // Hex up to 32 bits wraps, so "0xFFFFFFFF" reads as -1, while decimal 99999999999 falls back
    // to the default. Of these values, only "0" reads as false.
    for (const Case& c : cases) {
        const IniDocument ini = IniDocument::parse(QString("[S]\nk=%1\n").arg(c.text));
        EXPECT_EQ(ini.readInteger("S", "k", -7), c.asInt) << c.text;
        EXPECT_EQ(ini.readBool("S", "k", true), c.asBool) << c.text;
    }
    const IniDocument ini = IniDocument::parse("[S]\nzero=0\n");
    EXPECT_FALSE(ini.readBool("S", "zero", true));
    EXPECT_FALSE(ini.readBool("S", "missing", false));
}
