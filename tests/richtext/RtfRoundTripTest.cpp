// Documents written as RTF and read back keep their text, paragraph formatting and the
// formatting of every run; the RTF itself is plain ASCII with correct escapes.
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "richtext/DocumentRuns.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Character formatting of a piece of a test document; empty fields keep the default.
struct Style {
    QString family = {};
    qreal points = 0;
    QColor foreground = {};
    QColor background = {};
    bool bold = false;
    bool italic = false;
    bool strike = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;

    // Builds a format holding only the properties this style sets, so a default Style gives an
    // empty QTextCharFormat. For example, {.points = 10, .underline = SingleUnderline} yields just
    // a 10-point size and a single underline, and that is what each run must get back.
    QTextCharFormat format() const {
        QTextCharFormat format;
        if (!family.isEmpty())
            format.setFontFamilies({family});
        if (points > 0)
            format.setFontPointSize(points);
        if (foreground.isValid())
            format.setForeground(foreground);
        if (background.isValid())
            format.setBackground(background);
        if (bold)
            format.setFontWeight(QFont::Bold);
        if (italic)
            format.setFontItalic(true);
        if (strike)
            format.setFontStrikeOut(true);
        if (underline != QTextCharFormat::NoUnderline)
            format.setUnderlineStyle(underline);
        return format;
    }
};

// Text of a test paragraph in one style.
struct Piece {
    QString text;
    Style style;
};

// A paragraph of a test document.
struct TestParagraph {
    Qt::Alignment alignment = Qt::AlignLeft;
    qreal left = 0;
    qreal right = 0;
    qreal firstLine = 0;
    QList<QTextOption::Tab> tabs = {};
    QList<Piece> pieces = {}; // none: an empty paragraph
    Style mark = {};          // the paragraph mark, which sets an empty paragraph's height
};

// Expects a document that still holds only its initial empty block, since the cursor starts at
// position 0 and stays at the end after each insertion. The result has one block per planned
// paragraph; an empty list leaves the initial block as it is.
void build(QTextDocument& document, const QList<TestParagraph>& paragraphs) {
    QTextCursor cursor(&document);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const TestParagraph& plan = paragraphs[i];
        QTextBlockFormat block;
        block.setAlignment(plan.alignment);
        block.setLeftMargin(plan.left);
        block.setRightMargin(plan.right);
        block.setTextIndent(plan.firstLine);
        block.setTabPositions(plan.tabs);
        // A QTextDocument always owns one block, so the first paragraph reformats that block.
        // Inserting a new one here would leave an extra empty paragraph in front.
        if (i == 0) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(plan.mark.format());
        } else {
            cursor.insertBlock(block, plan.mark.format());
        }
        // Each piece becomes text in exactly its style's format, and the cursor ends after it, so
        // the next insertBlock appends the following paragraph.
        for (const Piece& piece : plan.pieces)
            cursor.insertText(piece.text, piece.style.format());
    }
}

// Red also fills the single colour-table entry that WritesAsciiWithHeaderAndTables expects as
// \red255\green0\blue0.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);
const QColor Yellow(255, 255, 0);

// A named test document.
struct RoundTripCase {
    const char* name;
    QList<TestParagraph> paragraphs;
};

const QList<RoundTripCase>& roundTripCases() {
    using U = QTextCharFormat;
    // Built once on the first call. The first case mixes Latin, CJK and a character outside the
    // BMP, braces and backslashes, left, centre and right tab stops, a line separator, no-break
    // space, soft hyphen, non-breaking hyphen, and empty paragraphs whose marks have sizes of
    // their own.
    static const QList<RoundTripCase> cases = {
        {"song page with every kind of formatting",
         {
             {.pieces =
                  {{"Verse 1: ", {}},
                   {"bold red",
                    {.family = "Liberation Sans", .points = 14, .foreground = Red, .bold = true}},
                   // Text starting with a space, a minus or a digit right after a
                   // control word must not merge into it.
                   {" 5 strings",
                    {.family = "DejaVu Serif", .points = 22, .foreground = Blue, .italic = true}},
                   {"-3 dB", {.points = 10, .underline = U::SingleUnderline}},
                   {"42", {.background = Yellow, .strike = true}}}},
             {.alignment = Qt::AlignHCenter,
              .pieces = {{"Příliš žluťoučký kůň úpěl ďábelské ódy",
                          {.family = "DejaVu Serif", .points = 14, .bold = true}}}},
             {.alignment = Qt::AlignRight,
              .left = 30,
              .right = 15,
              .firstLine = -10,
              .pieces = {{"日本語の歌詞 🎸 ", {}},
                         {"{braces} \\back\\slash\\",
                          {.family = "Liberation Sans",
                           .points = 10,
                           .foreground = Green,
                           .italic = true,
                           .underline = U::WaveUnderline}}}},
             {.alignment = Qt::AlignJustify,
              .tabs = {QTextOption::Tab(96, QTextOption::LeftTab),
                       QTextOption::Tab(200, QTextOption::CenterTab),
                       QTextOption::Tab(288, QTextOption::RightTab)},
              .pieces = {{"C\tG\tAm\tF", {}},
                         {"\u2028second line", {.points = 22}},
                         {" a\u00A0b\u00ADc\u2011d", {}}}},
             {.mark = {.family = "Liberation Sans", .points = 22}},
             {.pieces = {{"€ ‰ ǅ – ", {.points = 10, .underline = U::DashUnderline}},
                         {"dotted", {.underline = U::DotLine}}}},
             {.mark = {.points = 14}},
         }},
        {"one empty paragraph", {{}}},
        {"empty paragraphs around text",
         {{.mark = {.points = 22}}, {.pieces = {{"x", {}}}}, {.mark = {.points = 10}}}},
        {"last paragraph centred in a font of its own",
         {{.pieces = {{"a", {}}}},
          {.alignment = Qt::AlignHCenter,
           .pieces = {{"end", {.family = "DejaVu Serif", .points = 22}}}}}},
    };
    return cases;
}

TEST(RtfRoundTrip, DocumentsSurviveWritingAndReading) {
    for (const RoundTripCase& c : roundTripCases()) {
        SCOPED_TRACE(c.name);
        QTextDocument original;
        build(original, c.paragraphs);
        const QByteArray rtf = toRtf(original);

        QTextDocument back;
        // The target already holds text, so raw text equal to the original afterwards shows that
        // fromRtf replaces the content rather than appending to it.
        back.setPlainText("previous content");
        const RtfReadResult result = fromRtf(rtf, back);
        ASSERT_TRUE(result.ok);
        EXPECT_FALSE(result.repaired) << result.message.toStdString();
        // toRawText keeps the line separator and no-break space as they are, where toPlainText
        // would replace them.
        EXPECT_EQ(back.toRawText(), original.toRawText());
        EXPECT_EQ(paragraphsOf(back), paragraphsOf(original));
        EXPECT_EQ(runsOf(back), runsOf(original));
        // Fonts and colours are listed in the order of first use, so the RTF repeats exactly.
        EXPECT_EQ(toRtf(back), rtf);
    }
}

// Checks the output for one paragraph in a named font and red: the header, a font-table entry for
// the family, a colour table starting with an empty entry, ASCII only, and balanced braces.
TEST(RtfWriter, WritesAsciiWithHeaderAndTables) {
    QTextDocument document;
    build(document, {{.pieces = {{"Žluť {x}", {.family = "Liberation Sans", .foreground = Red}}}}});
    const QByteArray rtf = toRtf(document);

    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250\\deff0")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\fcharset238 Liberation Sans;}")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\colortbl;\\red255\\green0\\blue0;}")) << rtf.constData();
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return uchar(c) < 0x80; }));
    // Braces that are not escaped pair up, closing the document exactly at its end.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}' && --depth == 0) {
            EXPECT_EQ(i, rtf.size() - 3);
        }
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

TEST(RtfWriter, EscapesText) {
    const struct {
        QString text;
        QByteArray rtf;
    } cases[] = {
        {"a\\b", "a\\\\b"},
        {"{x}", "\\{x\\}"},
        {"x\ty", "x\\tab y"},
        {"a\u2028b", "a\\line b"},
        {"a\u00A0b", "a\\~b"},
        {"č", "\\u269\\'e8"},  // windows-1250 fallback
        {"€", "\\u8364\\'80"}, // in windows-1250 too
        {"ÿ", "\\u255?"},      // not in windows-1250
        {"日", "\\u26085?"},
        {"\uFFFD", "\\u-3?"},         // above U+7FFF: negative
        {"🎸", "\\u-10180?\\u-8264?"}, // surrogate pair
    };
    // U+FFFD is 65533, and subtracting 65536 gives -3. U+1F3B8 becomes the surrogates 0xD83C and
    // 0xDFB8, which are -10180 and -8264. The output also holds a header and tables, so only
    // containment of the fragment is checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QTextDocument document;
        document.setPlainText(c.text);
        const QByteArray rtf = toRtf(document);
        EXPECT_TRUE(rtf.contains(c.rtf)) << rtf.constData();
    }
}

} // namespace
