// The document search of the rich-text layer gives the hits of QTextDocument::find (the
// independent reader here): block by block, a non-breaking space matching a space, either
// letter case, starting positions inside, between and after the blocks.
#include "platform/RichText.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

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
    document.setPlainText(QString::fromUtf8("[C]Zvon[G]ko Hra\n\nrefrén [Am]a\u00A0b\nÉ[D]\u00A0 konec [C]"));
    const QStringList searched = {"[", "]", "[C]", "a b", "a\u00A0b", " ", "hra", "é", "konec [C]",
                                  "\n", "chybí"};
    const int end = document.characterCount();
    int hits = 0;
    for (const QString& text : searched) {
        for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            for (int from = 0; from <= end + 1; ++from) {
                const qsizetype expected = qtFind(document, text, from, cs);
                EXPECT_EQ(RichText::find(document, text, from, cs), expected)
                    << qPrintable(text) << " from " << from << " cs " << int(cs);
                hits += expected >= 0;
            }
        }
    }
    // The table exercises hits as well as misses.
    EXPECT_GT(hits, 100);
    EXPECT_EQ(RichText::find(document, QString(), 0, Qt::CaseSensitive), -1);
}
