/*
 * Removes, brackets and deletes chord marks ("[" up to the next "]") in song text, and runs the
 * checks on a shown song. bracketChordNames wraps the source's names longest first: it replaces
 * names over 3 characters throughout, then runs NahradZavorky for lengths 3, 2 and 1. Each shorter
 * pass skips a match that directly follows "[". The two command functions first ask a Yes/No
 * question with MujMessageDlg and change nothing unless the answer is Yes. checkSongText gathers
 * the failing checks in a fixed order, so SongTextCheck::shownNotice reports the last of them.
 */
#include "songtext/SongTextOperations.h"

#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QHash>
#include <QTextCursor>
#include <QTextDocument>

// An unclosed "[" drops the rest of the text, and a "]" is always dropped; "[Am]la" gives "la".
QString OdeberAkordyZTextu(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool inMark = false;
    for (QChar c : text) {
        if (c == u'[')
            inMark = true;
        else if (c == u']')
            inMark = false;
        else if (!inMark)
            result += c;
    }
    return result;
}

// A name missing from the table gets an empty string, so nothing blocks it.
QString blockingLetters(QChar name) {
    static const QHash<QChar, QString> letters{
        {u'C', QStringLiteral("aioyeěščřžýáíéúólmů")}, {u'D', QStringLiteral("aioyeuěáíéůúýóvřlr")},
        {u'E', QStringLiteral("dhbgjklmpnsvtrz")},     {u'F', QStringLiteral("aioyeuěáíéůúýló")},
        {u'G', QStringLiteral("aioyeuěáíéůúýró")},     {u'A', QStringLiteral("dghbjklmnsptvrfz")},
        {u'H', QStringLiteral("aioyeuěáíéůúýlrnmó")},  {u'B', QStringLiteral("aioyeuěáíéůúýlrzó")},
    };
    return letters.value(name);
}

// Example with names {"C"} and text "Cesta C dur": the first C is followed by "e", which is in
// blockingLetters('C'), so it stays; the second is followed by a space and becomes "[C]".
QString NahradZavorky(const QString& text, int n, const QStringList& names) {
    QString result = text;
    for (const QString& name : names) {
        if (name.size() != n)
            continue;
        // Names of 2 characters are blocked only by a following "i", and names of 3 are never
        // blocked.
        const QString blocking = n == 1 ? blockingLetters(name[0]) : QString();
        qsizetype count = 0;
        // 0-based form of "while the position is at most the length plus twice the count".
        for (qsizetype pos = 0; pos < result.size() + 2 * count;) {
            const bool matches =
                QStringView(result).mid(pos, n) == name && (pos == 0 || result[pos - 1] != u'[');
            bool blocked = false;
            // A match at the very end of the text is never blocked.
            if (matches && pos + n < result.size()) {
                const QChar next = result[pos + n];
                blocked = (n == 2 && next == u'i') || (n == 1 && blocking.contains(next));
            }
            if (matches && !blocked) {
                // "]" goes in first, so pos + n still points just past the name when "[" is
                // inserted.
                result.insert(pos + n, u']');
                result.insert(pos, u'[');
                ++count;
                // Steps over the new "[" and the name's first character.
                pos += 2;
            } else {
                ++pos;
            }
        }
    }
    return result;
}

// A name that is bracketed first hides every shorter name that starts at the same position.
QString bracketChordNames(const QString& text, const ChordNameSource& source) {
    const QStringList names = source.chordNames();
    QString result = text;
    for (const QString& name : names)
        if (name.size() > 3)
            result.replace(name, "[" + name + "]", Qt::CaseSensitive);
    for (int n = 3; n >= 1; --n)
        result = NahradZavorky(result, n, names);
    // A text already holding "[Cmaj7]" becomes "[[Cmaj7]]" after the replace above, and these two
    // replaces bring it back to "[Cmaj7]".
    result.replace(QStringLiteral("[["), QStringLiteral("["));
    result.replace(QStringLiteral("]]"), QStringLiteral("]"));
    return result;
}

std::optional<QString> bracketChordNamesCommand(const QString& selectedText,
                                                const ChordNameSource& source) {
    // Any answer other than Yes returns nothing and leaves the selection to the caller unchanged.
    if (MujMessageDlg(NM(100000162), NM(100001592), MsgType::Confirmation,
                      MsgButton::Yes | MsgButton::No, MsgResult::Yes) != MsgResult::Yes)
        return std::nullopt;
    return bracketChordNames(selectedText, source);
}

QString RychleNahrazeni(const QString& searched, const QString& replacement, const QString& text) {
    // An empty search string returns the text unchanged.
    if (searched.isEmpty())
        return text;
    QString result = text;
    return result.replace(searched, replacement, Qt::CaseSensitive);
}

// Spans do not nest, and an opening without a later closing keeps the rest as is; with "[" and
// "]", "a[b]c[d" gives "ac[d".
QString smazatVTextu(const QString& opening, const QString& closing, const QString& text) {
    if (opening.isEmpty() || closing.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(opening, from);
        // The closing is searched only after the opening's end, so with equal markers the two
        // never overlap.
        const qsizetype close = open < 0 ? -1 : text.indexOf(closing, open + opening.size());
        if (close < 0)
            break;
        result += QStringView(text).mid(from, open - from);
        from = close + closing.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

// Example: a selection 10..16 over "x[Am]y" gives the span 11..15, so end drops to 12 and the new
// selection covers "xy". A span that ends past the selection stops the search, and spans after it
// stay.
void SmazatVMemo(const QString& opening, const QString& closing, QTextCursor& selection) {
    if (!selection.hasSelection() || opening.isEmpty() || closing.isEmpty())
        return;
    QTextDocument* document = selection.document();
    const int start = selection.selectionStart();
    int end = selection.selectionEnd();
    QList<QPair<int, int>> spans;
    int from = start;
    while (true) {
        const QTextCursor open = document->find(opening, from, QTextDocument::FindCaseSensitively);
        if (open.isNull() || open.selectionEnd() > end)
            break;
        const QTextCursor close =
            document->find(closing, open.selectionEnd(), QTextDocument::FindCaseSensitively);
        if (close.isNull() || close.selectionEnd() > end)
            break;
        spans.append({open.selectionStart(), close.selectionEnd()});
        from = close.selectionEnd();
    }
    QTextCursor edit(document);
    edit.beginEditBlock();
    // Deleting from the last span backwards keeps the stored positions of the earlier spans valid,
    // and the edit block makes all deletions one undo step.
    for (auto it = spans.crbegin(); it != spans.crend(); ++it) {
        edit.setPosition(it->first);
        edit.setPosition(it->second, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
        end -= it->second - it->first;
    }
    edit.endEditBlock();
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);
}

bool removeChordsFromSelectionCommand(QTextCursor& selection) {
    // Returns true after a Yes even when SmazatVMemo removed nothing.
    if (MujMessageDlg(NM(100001511), NM(100001512), MsgType::Confirmation,
                      MsgButton::Yes | MsgButton::No, MsgResult::Yes) != MsgResult::Yes)
        return false;
    SmazatVMemo(QStringLiteral("["), QStringLiteral("]"), selection);
    return true;
}

// "a\r\nb" with index 1: at the "\r" the loop skips the "\n", so lineStart becomes 3, and at i ==
// size it returns "b". Two separators in a row other than CR LF give an empty line.
QString VratSpravnyTextProLine(const QString& text, int lineIndex) {
    if (lineIndex < 0)
        return {};
    int line = 0;
    qsizetype lineStart = 0;
    // The loop runs to i == size, so the last line counts without a trailing separator.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool atEnd = i == text.size();
        const QChar c = atEnd ? QChar() : text[i];
        if (atEnd || c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
            c == QChar::LineSeparator) {
            if (line == lineIndex)
                return text.mid(lineStart, i - lineStart);
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            lineStart = i + 1;
        }
    }
    return {};
}

bool hasOldRepeatSigns(const QString& text) {
    return text.contains(QStringLiteral("/:")) || text.contains(QStringLiteral(":/"));
}

bool hasStraySlash(const QString& text) {
    // A span opened by "[" or "<Tab" ends at the next "]" or ">", whichever comes first.
    bool protectedSpan = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'[' || QStringView(text).mid(i, 4) == u"<Tab")
            protectedSpan = true;
        else if (c == u']' || c == u'>')
            protectedSpan = false;
        else if (c == u'/' && !protectedSpan) {
            const bool repeatOpen = i + 1 < text.size() && text[i + 1] == u':';
            const bool repeatClose = i > 0 && text[i - 1] == u':';
            if (!repeatOpen && !repeatClose)
                return true;
        }
    }
    return false;
}

bool hasBadChordStart(const QString& text) {
    static const QString bad = QStringLiteral("{}[]* ?!@#$%^&+=:;\"_<>\\.,|§¨~0123456789");
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'[' && bad.contains(text[i + 1]))
            return true;
    // "[(" alone is allowed; only "[()" is reported.
    return text.contains(QStringLiteral("[()"));
}

SongTextCheck checkSongText(const QString& text) {
    SongTextCheck check;
    // Only the counts are compared, so "]a[" counts as balanced.
    check.bracketsBalanced = text.count(u'[') == text.count(u']');
    if (hasOldRepeatSigns(text))
        check.notices.append(SongTextNotice::OldRepeatSigns);
    if (hasStraySlash(text))
        check.notices.append(SongTextNotice::StraySlash);
    if (hasBadChordStart(text))
        check.notices.append(SongTextNotice::BadChordStart);
    return check;
}

QString bracketFailureText(const QString& name, const QString& artist) {
    // Joins name, artist and the Brackets notice with " - ".
    return name + " - " + artist + " - " + NM(SongTextNotice::Brackets);
}
