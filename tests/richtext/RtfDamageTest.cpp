// Damaged and hostile RTF: every read ends promptly with an error or a best-effort document,
// and a document read from damaged RTF writes and reads back unchanged.
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "richtext/DocumentRuns.h"
#include "support/Mutations.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Hex escapes only: cutting the data anywhere leaves a prefix of the text (a cut \u number
// would stand for another character).
const char* const Sample =
    R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fnil\fcharset238 Arial;}{\f1\froman\fcharset0 Times;}})"
    "\r\n"
    R"({\colortbl;\red255\green0\blue0;}{\*\generator Test 1.0}{\info{\title N\'e1zev}})"
    "\r\n"
    R"(\pard\qc\f0\fs28\b P\'f8\'edli\'9a \'9elu\'9dou\'e8k\'fd\b0\par)"
    "\r\n"
    R"(\pard\li720\tx1440\cf1 k\'f9\'f2\tab {\i \'fap\'ecl}\line \'ef\'e1belsk\'e9 \'f3dy\par)"
    "\r\n"
    R"({\pict\wmetafile8 0a0b0c0d}\f1\fs20 \{braces\} and \\backslashes\\\par)"
    "\r\n"
    R"(\pard\qr end})"
    "\r\n";

// The sample with Unicode escapes, binary data and special characters for the fuzzer to break.
const QByteArray FuzzSeed = QByteArray(Sample).replace(
    "end}", R"(\uc1\u-10180?\u-8264?\u269? {\pict\bin4 {}\}x\~y\-z\_{\*\x skip}\highlight1 end})");

// Checks what must hold for any document the reader builds.
void expectSaneDocument(const QTextDocument& document) {
    // Every run the reader produces must have a point size between 1 and 1638 and a family name of
    // at most 256 characters, however large or small the RTF parameters were.
    for (const TextRun& run : runsOf(document)) {
        EXPECT_GE(run.points, 1);
        EXPECT_LE(run.points, 1638);
        EXPECT_LE(run.family.size(), 256);
    }
    // The tab-stop bound is checked on the block format directly, so a hostile run of \tx words
    // cannot grow one paragraph's tab list without limit.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        EXPECT_LE(block.blockFormat().tabPositions().size(), 64);
}

// Each input lacks the "{\rtf" opening, so the read must fail with a message and must not touch
// the document's earlier text.
TEST(RtfDamage, DataThatIsNotRtfLeavesTheDocumentAlone) {
    for (const QByteArray& data : {QByteArray(), QByteArray("hello"), QByteArray("{\\rt"),
                                   QByteArray("\\rtf1 x}"), QByteArray("{\\pict\\rtf1}")}) {
        SCOPED_TRACE(data.toStdString());
        QTextDocument document;
        document.setPlainText("kept");
        const RtfReadResult result = fromRtf(data, document);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.message.isEmpty());
        EXPECT_EQ(document.toPlainText(), "kept");
    }
}

TEST(RtfDamage, TruncatedDataGivesAPrefixOfTheText) {
    const QByteArray full(Sample);
    QTextDocument whole;
    ASSERT_TRUE(fromRtf(full, whole).ok);
    const QString wholeText = whole.toRawText();
    ASSERT_TRUE(wholeText.endsWith("end"));
    // Sample ends with "end}" and CR LF, so closed is the size minus 2. Every prefix shorter than
    // that lacks the final brace and must be reported as repaired, while the full data and the
    // prefix with only the CR are not.
    const qsizetype closed = full.lastIndexOf('}') + 1;
    for (qsizetype length = 0; length <= full.size(); ++length) {
        SCOPED_TRACE(full.left(length).toStdString());
        QTextDocument document;
        const RtfReadResult result = fromRtf(full.left(length), document);
        // The shortest prefix the reader accepts is "{\rtf", 5 bytes; anything shorter is not RTF
        // at all.
        if (length < 5) {
            EXPECT_FALSE(result.ok);
            continue;
        }
        ASSERT_TRUE(result.ok);
        // A prefix that cuts inside a multi-byte escape must lose that character rather than
        // decode it wrongly, which is why Sample uses only hex escapes.
        EXPECT_EQ(result.repaired, length < closed) << result.message.toStdString();
        // A cut \par keyword may still end a paragraph.
        QString text = document.toRawText();
        while (text.endsWith(QChar::ParagraphSeparator))
            text.chop(1);
        EXPECT_TRUE(wholeText.startsWith(text)) << text.toStdString();
    }
}

// Each case must still read, be flagged as repaired with a message, and keep just the text shown:
// text after the document's closing brace is dropped, and a brace that closes the document early
// inside the font table leaves no text.
TEST(RtfDamage, UnbalancedBraces) {
    const struct {
        const char* name;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"extra closing brace", "{\\rtf1 a}} b", "a"},
        {"missing closing braces", "{\\rtf1 {\\b a", "a"},
        {"closing braces only", "{\\rtf1 }}}}", ""},
        {"document closed inside the font table", "{\\rtf1 {\\fonttbl{\\f0 Arial;}}}x}", ""},
        {"unclosed skipped destination", "{\\rtf1 a{\\*\\generator b", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        const RtfReadResult result = fromRtf(c.rtf, document);
        ASSERT_TRUE(result.ok);
        EXPECT_TRUE(result.repaired);
        EXPECT_FALSE(result.message.isEmpty());
        EXPECT_EQ(document.toRawText(), c.text);
    }
    // Whitespace and NULs after the document are not damage.
    QTextDocument document;
    // The explicit length of 13 is needed because the literal's embedded NULs would otherwise end
    // the byte array at "{\rtf1 a}\r\n".
    const RtfReadResult result = fromRtf(QByteArray("{\\rtf1 a}\r\n\0\0", 13), document);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.repaired) << result.message.toStdString();
}

// With n = 100000, each case nests or repeats deeply enough that a reader recursing per group or
// doing quadratic work would overflow or exceed the 10-second limit. "A group for every character"
// makes 25000 pairs, so 50000 groups.
TEST(RtfDamage, DeepNestingAndLongInputsReadPromptly) {
    const int n = 100000;
    const struct {
        const char* name;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"balanced", "{\\rtf1 " + QByteArray(n, '{') + "deep" + QByteArray(n, '}') + " tail}",
         "deep tail"},
        {"never closed", "{\\rtf1 " + QByteArray(n, '{') + "deep", "deep"},
        {"inside a skipped destination",
         "{\\rtf1 {\\*\\x" + QByteArray(n, '{') + "hidden" + QByteArray(n, '}') + "}shown}",
         "shown"},
        {"a group for every character",
         "{\\rtf1 " + QByteArray("{\\b x}{\\i y}").repeated(n / 4) + "}",
         QString("xy").repeated(n / 4)},
        {"a paragraph for every character",
         "{\\rtf1 " + QByteArray("x\\par ").repeated(n / 4) + "}",
         QString("x\u2029").repeated(n / 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        QElapsedTimer timer;
        timer.start();
        const RtfReadResult result = fromRtf(c.rtf, document);
        EXPECT_LT(timer.elapsed(), 10000);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(document.toRawText(), c.text);
    }
}

TEST(RtfDamage, HostileParameters) {
    const struct {
        const char* name;
        QByteArray body;
        QString text;
    } cases[] = {
        {"huge font size", "\\fs99999999999999 a", "a"},
        {"tiny font size", "\\fs1 a", "a"},
        {"extreme indents", "\\li-2147483648\\ri2147483647\\fi99999999\\sb-5 a", "a"},
        {"huge unicode skip", "\\uc99999 \\u269 abc", "č"},
        {"negative unicode skip", "\\uc-3 \\u269 abc", "čabc"},
        {"binary longer than the data", "a\\bin99999999 bcd", "a"},
        {"negative binary length", "a\\bin-5 b", "ab"},
        {"unknown code page", "\\ansicpg99999 \\'e8", "è"},
        {"negative code page", "\\ansicpg-1 \\'e8", "è"},
        {"Unicode numbers out of range", "\\uc0\\u99999999 a\\u-99999 b", "ab"},
        {"control characters", "\\uc0\\u0 \\u13 \\u8233 a\\u65532 \\u64976 b", "\u2028ab"},
        {"thousands of tab stops", QByteArray("\\tx1").repeated(10000) + " a", "a"},
        {"missing tables", "\\f2147483647\\cf-1\\highlight99999\\cb2147483647 a", "a"},
        {"long control word", "\\" + QByteArray(100000, 'a') + " x", "x"},
        {"long parameter", "\\fs" + QByteArray(100000, '9') + " x", "x"},
        {"cut escapes", "x\\'4", "x"},
        {"many colour table entries", "{\\colortbl" + QByteArray(100000, ';') + "}x", "x"},
        {"many fonts", "{\\fonttbl" + QByteArray("{\\f1 A;}").repeated(20000) + "}\\f1 x", "x"},
        {"long font name", "{\\fonttbl{\\f0 " + QByteArray(100000, 'A') + ";}}x", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        // Each body is wrapped in a header and a closing brace, so any failure comes from the
        // parameters alone.
        const RtfReadResult result = fromRtf("{\\rtf1 " + c.body + "}", document);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(document.toRawText(), c.text);
        // Beyond the text, the clamped sizes, names and tab counts are checked for every hostile
        // case.
        expectSaneDocument(document);
    }
}

// The fixed seed 7 makes every run draw the same 500 inputs, so a failure can be reproduced.
TEST(RtfDamage, RandomBytesNeverCrash) {
    QRandomGenerator random(7);
    // The backslash appears three times in the escaped literal, so it is drawn more often than
    // other syntax characters.
    const QByteArray syntax = "{}\\\\\\'*;-0123456789 abfiqu";
    for (int i = 0; i < 500; ++i) {
        // Lengths range from 0 to 1999 bytes, and every byte is overwritten below, so
        // uninitialized storage is never read.
        QByteArray bytes(random.bounded(2000), Qt::Uninitialized);
        for (char& c : bytes) {
            // A coin flip picks either an RTF syntax character or an arbitrary byte, so inputs
            // hold control words often enough to reach deep reader paths.
            c = random.bounded(2) ? syntax[random.bounded(int(syntax.size()))]
                                  : char(random.bounded(256));
        }
        QTextDocument document;
        // With the header prepended the data always counts as RTF, so the read must succeed
        // however broken the rest is.
        const RtfReadResult withHeader = fromRtf("{\\rtf1" + bytes, document);
        ASSERT_TRUE(withHeader.ok);
        expectSaneDocument(document);
        // Without the header the bytes are not RTF unless they happen to start like it.
        const RtfReadResult bare = fromRtf(bytes, document);
        // trimmed() drops leading whitespace before the check, matching the reader, which skips
        // whitespace before the opening brace.
        EXPECT_EQ(bare.ok, bytes.trimmed().startsWith("{\\rtf"));
    }
}

// A document built from any damaged input must be something the writer can express exactly:
// writing it and reading it back must need no repair and must give the same text, paragraph
// layouts and runs.
TEST(RtfDamage, MutatedDocumentsRewriteUnchanged) {
    QRandomGenerator random(20261212);
    const QList<QByteArray> tokens = {"{",        "}",       "\\",     "\\par ", "\\u",
                                      "\\'",      "\\bin3 ", "\\*",    "\\uc2 ", "\\f1 ",
                                      "\\plain ", "\\pard ", "\\cf1 ", "\\line "};
    // Six bytes is the length of "{\rtf1", passed to mutated as the part to keep.
    const int header = 6; // "{\rtf1" stays, so every mutation is still meant as RTF
    for (int i = 0; i < 3000; ++i) {
        const QByteArray bytes = mutated(random, FuzzSeed, header, tokens);
        SCOPED_TRACE(bytes.toStdString());
        QTextDocument direct;
        ASSERT_TRUE(fromRtf(bytes, direct).ok);
        expectSaneDocument(direct);

        QTextDocument again;
        // The second read parses the writer's output, not the damaged bytes, so any repair
        // reported here would point at the writer.
        const RtfReadResult reread = fromRtf(toRtf(direct), again);
        ASSERT_TRUE(reread.ok);
        ASSERT_FALSE(reread.repaired) << reread.message.toStdString();
        ASSERT_EQ(again.toRawText(), direct.toRawText());
        ASSERT_EQ(paragraphsOf(again), paragraphsOf(direct));
        ASSERT_EQ(runsOf(again), runsOf(direct));
    }
}

} // namespace
