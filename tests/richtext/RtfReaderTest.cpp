// Reading RTF as other word processors write it: code pages, Unicode escapes, skipped
// destinations, and RTF's rules for where formatting starts and ends.
#include "platform/RtfReader.h"

#include "richtext/DocumentRuns.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A page as WordPad writes it in a Czech locale (windows-1250 hex escapes), with the parts
// Word and LibreOffice add: font alternatives, a style sheet, generator and document
// information, pictures (one as hex, one as binary data holding braces) and a field.
const char* const WordPadPage =
    R"({\rtf1\ansi\ansicpg1250\deff0\nouicompat\deflang1029{\fonttbl{\f0\fnil\fcharset238 Calibri;})"
    R"({\f1\froman\fprq2\fcharset0 Times New Roman{\*\panose 02020603050405020304}{\*\falt Times};})"
    R"({\f2\fswiss\fcharset238 Liberation Sans;}})"
    "\r\n"
    R"({\colortbl ;\red255\green0\blue0;\red0\green0\blue255;})"
    "\r\n"
    R"({\stylesheet{\s0\snext0\f0\fs24 Normal;}{\s1\sbasedon0\b\fs32 Heading 1;}})"
    "\r\n"
    R"({\*\generator Riched20 10.0.19041}{\info{\author Jan Nov\'e1k}{\title P\'edse\'f2}})"
    R"(\viewkind4\uc1 )"
    "\r\n"
    R"(\pard\sa200\sl276\slmult1\qc\f2\fs28\b P\'f8\'edli\'9a \'9elu\'9dou\'e8k\'fd k\'f9\'f2\b0\par)"
    "\r\n"
    R"(\pard\li720\ri360\fi-360\tx1440\tqr\tx4320\f0\fs22\cf1 \'fap\'ecl\tab\i \'ef\'e1belsk\'e9)"
    R"(\i0\tab\cf2\ul \'f3dy\ulnone\par)"
    "\r\n"
    R"(\pard\qr\cf0\u269?ty\u345\'f8i {\pict\wmetafile8\picw100\pich100 0102030405060708090a0b0c})"
    R"(\f1 caf\'e8\par)"
    "\r\n"
    R"(\pard\qj{\field{\*\fldinst HYPERLINK "https://example.org"}{\fldrslt\ul odkaz}} a )"
    R"({\pict\pngblip\bin5 {}}\}}konec\par)"
    "\r\n}\r\n";

TEST(RtfReader, ReadsAWordPadPage) {
    QTextDocument document;
    const RtfReadResult result = fromRtf(WordPadPage, document);
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.repaired) << result.message.toStdString();
    // The trailing \par leaves an empty last paragraph, as in the word processors.
    EXPECT_EQ(document.toRawText(), QString("Příliš žluťoučký kůň\u2029úpěl\tďábelské\tódy\u2029"
                                            "čtyři cafè\u2029odkaz a konec\u2029"));

    // Four \par words give five paragraphs, the last one empty.
    const QList<ParagraphLayout> paragraphs = paragraphsOf(document);
    ASSERT_EQ(paragraphs.size(), 5);
    EXPECT_EQ(paragraphs[0], ParagraphLayout{.alignment = Qt::AlignHCenter});
    // Lengths are twips at 96 dpi, 15 twips to a pixel: \li720 gives 48, \ri360 gives 24, \fi-360
    // gives -24, \tx1440 a left tab at 96, and \tqr before \tx4320 a right tab at 288. \pard has
    // reset the centring to left.
    EXPECT_EQ(paragraphs[1], (ParagraphLayout{.alignment = Qt::AlignLeft,
                                              .left = 48,
                                              .right = 24,
                                              .firstLine = -24,
                                              .tabs = {{96, QTextOption::LeftTab},
                                                       {288, QTextOption::RightTab}}}));
    EXPECT_EQ(paragraphs[2].alignment, Qt::AlignRight);
    EXPECT_EQ(paragraphs[3].alignment, Qt::AlignJustify);

    const QColor red(255, 0, 0);
    // Sizes are half-points, so \fs28 is 14 points and \fs22 is 11. \pard resets only paragraph
    // formatting, so paragraph 2 keeps Calibri at 11 points while \cf0 clears the colour. The
    // metafile and PNG pictures add no text, and underline in the field result ends with its
    // group.
    const QList<TextRun> expected = {
        {.paragraph = 0,
         .text = "Příliš žluťoučký kůň",
         .family = "Liberation Sans",
         .points = 14,
         .bold = true},
        {.paragraph = 1, .text = "úpěl\t", .family = "Calibri", .points = 11, .foreground = red},
        {.paragraph = 1,
         .text = "ďábelské",
         .family = "Calibri",
         .points = 11,
         .foreground = red,
         .italic = true},
        {.paragraph = 1, .text = "\t", .family = "Calibri", .points = 11, .foreground = red},
        {.paragraph = 1,
         .text = "ódy",
         .family = "Calibri",
         .points = 11,
         .foreground = QColor(0, 0, 255),
         .underline = QTextCharFormat::SingleUnderline},
        {.paragraph = 2, .text = "čtyři ", .family = "Calibri", .points = 11},
        // Font 1 declares the Western charset: the same byte is another letter there.
        {.paragraph = 2, .text = "cafè", .family = "Times New Roman", .points = 11},
        {.paragraph = 3,
         .text = "odkaz",
         .family = "Times New Roman",
         .points = 11,
         .underline = QTextCharFormat::SingleUnderline},
        {.paragraph = 3, .text = " a konec", .family = "Times New Roman", .points = 11},
        {.paragraph = 4, .text = "", .family = "Times New Roman", .points = 11},
    };
    EXPECT_EQ(runsOf(document), expected);
}

// The font table gives font 0 the Central European charset and font 1 the Western one, so the same
// \'e8 byte decodes differently depending on the current font.
TEST(RtfReader, DecodesCharacters) {
    const QByteArray fonts =
        R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fnil\fcharset238 Arial;})"
        R"({\f1\froman\fcharset0 Times;}})";
    const struct {
        const char* name;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"\\u with a question mark fallback", fonts + R"(\uc1\u269?x})", "čx"},
        {"\\u without fallback", fonts + R"(\uc0\u269 x})", "čx"},
        {"\\u with a two-character fallback", fonts + R"(\uc2\u269??x})", "čx"},
        {"\\u with a hex fallback", fonts + R"(\u269\'e8x})", "čx"},
        {"a group end stops the fallback", fonts + R"({\uc3\u269}ab})", "čab"},
        {"surrogate pair", fonts + R"(\u-10180?\u-8264?})", "🎸"},
        {"lone surrogate", fonts + R"(\u-10180?x})", "\uFFFDx"},
        {"Central European font charset", fonts + R"(\'e8})", "č"},
        {"Western font charset", fonts + R"(\f1\'e8})", "è"},
        {"document code page without fonts", R"({\rtf1\ansi\ansicpg1252 \'e8})", "è"},
        {"Cyrillic code page", R"({\rtf1\ansi\ansicpg1251 \'e0\'e1})", "аб"},
        {"Shift-JIS byte pairs", R"({\rtf1\ansi\ansicpg932 \'82\'a0\'82\'a2})", "あい"},
        {"escaped syntax characters", fonts + R"(\\\{\}})", "\\{}"},
        {"special characters", fonts + R"(a\~b\-c\_d\emdash\endash\bullet\lquote\rdblquote})",
         "a\u00A0b\u00ADc\u2011d—–•‘”"},
        {"breaks", fonts + R"(a\tab b\line c\par d})", "a\tb\u2028c\u2029d"},
        {"backslash before a source line break", "{\\rtf1 a\\\r\nb}", "a\u2029b"},
        {"source line breaks", "{\\rtf1 a\r\nb\nc}", "abc"},
        {"hidden text", fonts + R"(\v hidden\v0 shown})", "shown"},
        {"unknown ignorable destination", fonts + R"({\*\unknown junk}x})", "x"},
        {"malformed hex escape", fonts + R"(a\'zzb})", "azzb"},
        {"field result", fonts + R"({\field{\*\fldinst HYPERLINK "http://a"}{\fldrslt link}}})",
         "link"},
        {"table cells", fonts + R"(\trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row end})",
         "A\tB\t\u2029end"},
        {"list numbering text", fonts + R"({\pntext 1.\tab}{\*\pn\pnlvlbody\pndec}First})",
         "1.\tFirst"},
        {"byte-order mark and whitespace before the document", "\xEF\xBB\xBF \r\n{\\rtf1 x}", "x"},
    };
    // None of these inputs is damaged, so none may be reported as repaired.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        const RtfReadResult result = fromRtf(c.rtf, document);
        ASSERT_TRUE(result.ok);
        EXPECT_FALSE(result.repaired) << result.message.toStdString();
        EXPECT_EQ(document.toRawText(), c.text);
    }
}

// Text outside any \f word takes font 0, Arial. Leaving the inner group restores Arial and clears
// italic, but bold stays until its own group closes.
TEST(RtfReader, GroupsRestoreCharacterFormatting) {
    QTextDocument document;
    ASSERT_TRUE(
        fromRtf(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier;}}{\b bold {\i\f1 both} bold}plain})",
                document)
            .ok);
    const QList<TextRun> runs = runsOf(document);
    ASSERT_EQ(runs.size(), 4);
    const struct {
        QString text;
        QString family;
        bool bold;
        bool italic;
    } expected[] = {
        {"bold ", "Arial", true, false},
        {"both", "Courier", true, true},
        {" bold", "Arial", true, false},
        {"plain", "Arial", false, false},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].text, expected[i].text);
        EXPECT_EQ(runs[i].family, expected[i].family);
        EXPECT_EQ(runs[i].bold, expected[i].bold);
        EXPECT_EQ(runs[i].italic, expected[i].italic);
        EXPECT_EQ(runs[i].points, 12); // RTF's default size
    }
}

// a and b both stay centred because \qc lasts past \par until \pard; c is left-aligned; d and e
// take their formatting inside groups.
TEST(RtfReader, ParagraphFormattingFollowsRtfRules) {
    QTextDocument document;
    // Formatting lasts until \pard; a paragraph takes what is in effect at its \par; the last
    // paragraph, without \par, keeps what its text was written with.
    ASSERT_TRUE(
        fromRtf(R"({\rtf1 \qc a\par b\par\pard c\par{\pard\qr d\par}{\pard\qj\li300 e}})", document)
            .ok);
    const QList<ParagraphLayout> paragraphs = paragraphsOf(document);
    ASSERT_EQ(paragraphs.size(), 5);
    const int expected[] = {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight,
                            Qt::AlignJustify};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(paragraphs[i].alignment, expected[i]) << "paragraph " << i;
    // \li300 is 300 twips, 20 pixels at 15 twips per pixel.
    EXPECT_EQ(paragraphs[4].left, 20);
}

// Runs a to e use \cf0, \cf1 and \cf2 in turn, then d adds a highlight and size 17, and e sets
// size 0.
TEST(RtfReader, ColourTableAndSizes) {
    QTextDocument document;
    // Entry 0 is a real colour here, entry 1 is "automatic", and the last entry lacks its ";".
    ASSERT_TRUE(fromRtf(R"({\rtf1{\colortbl\red1\green2\blue3;;\red255\green0\blue0})"
                        R"(\cf0 a\cf1 b\cf2 c\highlight2\fs17 d\fs0 e})",
                        document)
                    .ok);
    const QList<TextRun> runs = runsOf(document);
    ASSERT_EQ(runs.size(), 5);
    EXPECT_EQ(runs[0].foreground, QColor(1, 2, 3));
    // The empty second entry means automatic, shown as an invalid colour.
    EXPECT_FALSE(runs[1].foreground.isValid());
    EXPECT_EQ(runs[2].foreground, QColor(255, 0, 0));
    // \highlight2 comes after c, so only d and e can carry the background.
    EXPECT_FALSE(runs[2].background.isValid());
    EXPECT_EQ(runs[3].background, QColor(255, 0, 0));
    // \fs17 is 17 half-points, 8.5 points; \fs0 on the next run falls back to the 12-point
    // default.
    EXPECT_EQ(runs[3].points, 8.5);
    EXPECT_EQ(runs[4].points, 12);
}

} // namespace
