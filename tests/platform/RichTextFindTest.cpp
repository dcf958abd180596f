// The document search of the rich-text layer gives the hits of QTextDocument::find (the
// independent reader here): block by block, a non-breaking space matching a space, either
// letter case, starting positions inside, between and after the blocks.
#include "platform/RichText.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The reference search: turns the case sensitivity into find flags and returns the match's start,
// or -1 when nothing is found.
qsizetype qtFind(const QTextDocument& document, const QString& text, qsizetype from,
                 Qt::CaseSensitivity cs) {
    const QTextCursor found = document.find(
        text, int(from),
        cs == Qt::CaseSensitive ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags());
    return found.isNull() ? -1 : found.selectionStart();
}

} // namespace

TEST(RichTextFind, FindsWhatQtFindsFromEveryPosition) {
    QTextDocument document;
    // Three blocks, one of them empty, with brackets, non-breaking spaces and an accented capital.
    // This covers block boundaries, case folding and a non-breaking space matching a space.
    document.setPlainText(QString::fromUtf8("[C]Zvon[G]ko Hra\n\nrefrén [Am]a\u00A0b\nÉ[D]\u00A0 konec [C]"));
    // Includes strings that should miss, such as "chybí" (absent from the text), as well as single
    // characters that occur many times.
    const QStringList searched = {"[", "]", "[C]", "a b", "a\u00A0b", " ", "hra", "é", "konec [C]",
                                  "\n", "chybí"};
    // characterCount counts the final paragraph separator. The loop goes to end + 1, so positions
    // at and past the end are also compared.
    const int end = document.characterCount();
    int hits = 0;
    for (const QString& text : searched) {
        for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            for (int from = 0; from <= end + 1; ++from) {
                const qsizetype expected = qtFind(document, text, from, cs);
                EXPECT_EQ(RichText::find(document, text, from, cs), expected)
                    << qPrintable(text) << " from " << from << " cs " << int(cs);
                // Counts the positions where the reference found a hit, for the check below.
                hits += expected >= 0;
            }
        }
    }
    // The table exercises hits as well as misses.
    EXPECT_GT(hits, 100);
    // An empty search text must give -1.
    EXPECT_EQ(RichText::find(document, QString(), 0, Qt::CaseSensitive), -1);
}

namespace {

// A replacement hit by hit with QTextDocument::find, searching on after each replacement.
int replaceByQtFind(QTextDocument& document, const QString& searched, const QString& replacement,
                    Qt::CaseSensitivity cs) {
    // The next search starts at at + replacement.size(), so text just inserted is never matched
    // again. Example: "aaaa", "aa" -> "aaa": the hit at 0 gives "aaaaa", the next search from 3
    // hits at 3 and gives "aaaaaa", the search from 6 misses, and the count is 2.
    int count = 0;
    for (qsizetype at = qtFind(document, searched, 0, cs); at >= 0;
         at = qtFind(document, searched, at + replacement.size(), cs)) {
        QTextCursor cursor(&document);
        cursor.setPosition(int(at));
        // KeepAnchor selects the hit, so insertText replaces it.
        cursor.setPosition(int(at + searched.size()), QTextCursor::KeepAnchor);
        cursor.insertText(replacement);
        ++count;
    }
    return count;
}

// Lines of several formats, a line separator, non-breaking spaces and repeated, overlapping
// and adjacent marks.
void fill(QTextDocument& document) {
    // Each insertText call adds a run in its own format, and insertBlock starts a new paragraph.
    // Marks therefore fall across format boundaries and block ends.
    QTextCursor c(&document);
    QTextCharFormat plain, bold, red;
    bold.setFontWeight(QFont::Bold);
    red.setForeground(Qt::red);
    c.insertText("[[C]]Zvon", plain);
    c.insertText("[G]ko", bold);
    c.insertText(QString::fromUtf8(" Hra\u00A0hra ~~~~~"), red);
    c.insertBlock();
    // A line separator inside a block, unlike insertBlock, adds no new block.
    c.insertText(QString("aaaa<$$>") + QChar::LineSeparator + "<$$><$", plain);
    c.insertText("$>abab[", bold);
    c.insertBlock();
    c.insertText("]HRA aba", red);
}

} // namespace

TEST(RichTextFind, ReplaceAllGivesTheTextAndFormatsOfReplacingHitByHit) {
    const QList<std::pair<QString, QString>> cases = {
        {"[", ""},       {"]", ""},     {"[C]", "D"},    {"~~", ""},       {"~~", "~~~"},
        {"aa", "a"},     {"aa", "aaa"}, {"aba", "b"},    {"hra", "HRA"},   {"a b", "_"},
        {"a\u00A0b", "x"}, {"<$$>", ""}, {"$>", ""},     {"[\n]", "x"},    {"chybí", "y"},
        {"\u2028", "/"}, {"o", "oo"},   {" ", ""}};
    for (const auto& [searched, replacement] : cases) {
        for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            SCOPED_TRACE(qPrintable(searched + " -> " + replacement + " cs " +
                                    QString::number(int(cs))));
            QTextDocument actual, expected;
            fill(actual);
            fill(expected);
            // Both the hit count and the results must agree: plain text, block count and every
            // character's format.
            EXPECT_EQ(RichText::replaceAll(actual, searched, replacement, cs),
                      replaceByQtFind(expected, searched, replacement, cs));
            ASSERT_EQ(actual.toPlainText(), expected.toPlainText());
            ASSERT_EQ(actual.blockCount(), expected.blockCount());
            QTextCursor a(&actual), e(&expected);
            // QTextCursor::charFormat gives the format of the character before the cursor, so
            // positions 1 to characterCount - 1 cover every character.
            for (int at = 1; at < expected.characterCount(); ++at) {
                a.setPosition(at);
                e.setPosition(at);
                EXPECT_TRUE(a.charFormat() == e.charFormat()) << "character " << at;
            }
        }
    }
}
