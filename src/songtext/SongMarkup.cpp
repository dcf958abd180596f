/*
 * Scans song text for chord marks and tags, classifies marks, strips chord indexes, tag markup and
 * reserved strings, and substitutes the $VARnn variables. The scanners resume after the end of
 * each match, so matches never overlap. tagDefinition indexes tagDefinitions by the TagKind value,
 * which ties the list order to the enum order.
 */
#include "songtext/SongMarkup.h"

namespace SongMarkup {

QList<ChordMark> chordMarks(const QString& text) {
    QList<ChordMark> marks;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(ChordOpening, from);
        if (open < 0)
            break;
        // The search starts right after "[", so a nested "[" becomes part of the name: "[a[b]"
        // gives one mark named "a[b".
        const qsizetype close = text.indexOf(ChordClosing, open + 1);
        if (close < 0)
            break;
        // Example: in "x[Am]y", open is 1 and close is 4, giving the mark {1, 5, "Am"}.
        marks.append({open, close + 1, text.mid(open + 1, close - open - 1)});
        from = close + 1;
    }
    return marks;
}

bool isNonChordMark(const QString& markText) {
    return markText == u"[(]" || markText == u"[)]" || markText == u"[-]";
}

bool isBlankMark(const QString& markText) {
    static const QStringList fixed{"[]", "[ ]", "[,]", "[ ,]", "[ , ]"};
    if (fixed.contains(markText))
        return true;
    // Past the fixed list, 4 to 8 characters means two to six characters between the brackets, and
    // each must be a blank: "[  ]" passes, while a mark with seven blanks (9 characters) fails.
    if (markText.size() < 4 || markText.size() > 8 || !markText.startsWith(u'[') ||
        !markText.endsWith(u']'))
        return false;
    for (qsizetype i = 1; i + 1 < markText.size(); ++i)
        if (markText[i] != u' ')
            return false;
    return true;
}

bool isChordMark(const QString& markText) {
    return !isNonChordMark(markText) && !isBlankMark(markText);
}

QString withoutChordIndex(const QString& chordName) {
    QString result;
    int depth = 0;
    // Braces nest through depth: "C{a{b}}x" gives "Cx". A "}" at depth 0 is kept, and an unclosed
    // "{" drops the rest: "C{2" gives "C".
    for (QChar c : chordName) {
        if (c == u'{')
            ++depth;
        else if (c == u'}' && depth > 0)
            --depth;
        else if (depth == 0)
            result += c;
    }
    return result;
}

const QList<TagDefinition>& tagDefinitions() {
    // The order must follow TagKind, because tagDefinition uses the enum value as the index; a new
    // kind needs its entry at the same position.
    static const QList<TagDefinition> definitions{
        {TagKind::Label, "<Label:", ">", "Check5"},
        {TagKind::Note1, "<Note1:", ">", "Check6"},
        {TagKind::Note2, "<Note2:", ">", "Check1"},
        {TagKind::Tab, "<Tab:", ">", "Check8"},
        {TagKind::HighLight, "<HighLight:", ">", "Check7"},
        {TagKind::Color1, "<Color1:", ">", "Check24"},
        {TagKind::Color2, "<Color2:", ">", "Check24"},
        {TagKind::Color3, "<Color3:", ">", "Check24"},
        {TagKind::Color4, "<Color4:", ">", "Check24"},
        {TagKind::Hide, "<Hide:", ">", ""},
        {TagKind::Tone, "<$", "$>", "Check12"},
        {TagKind::Picture, "<Picture:", ">", "Check9"},
        {TagKind::SongName, "<SongName:", ">", "Check3"},
        {TagKind::Artist, "<Artist:", ">", "Check4"},
    };
    return definitions;
}

const TagDefinition& tagDefinition(TagKind kind) {
    return tagDefinitions().at(static_cast<int>(kind));
}

QList<TagSpan> findTags(const QString& text, TagKind kind) {
    const TagDefinition& tag = tagDefinition(kind);
    QList<TagSpan> spans;
    qsizetype from = 0;
    while (true) {
        // After an unclosed tag the loop stops. Example: "<Label:a>b<Label:c" (18 characters)
        // gives a closed span 0..9 with content "a", then an unclosed span from 10 to 18.
        const qsizetype start = text.indexOf(tag.opening, from, Qt::CaseSensitive);
        if (start < 0)
            break;
        TagSpan span;
        span.start = start;
        span.contentStart = start + tag.opening.size();
        const qsizetype close = text.indexOf(tag.closing, span.contentStart, Qt::CaseSensitive);
        if (close < 0) {
            span.contentEnd = span.end = text.size();
            span.closed = false;
            spans.append(span);
            break;
        }
        span.contentEnd = close;
        span.end = close + tag.closing.size();
        spans.append(span);
        from = span.end;
    }
    return spans;
}

QString removeTagMarkup(const QString& text) {
    QString result = text;
    for (const TagDefinition& tag : tagDefinitions())
        result.remove(tag.opening, Qt::CaseInsensitive);
    result.remove(u'>');
    return result;
}

QString colourNamePlaceholder(int n) {
    return QStringLiteral("---ColorName%1---").arg(n);
}

QString variableName(int n) {
    // Example: n = 3 gives "$VAR03". A one-digit form such as "$VAR3" is never matched by
    // replaceVariables.
    return QStringLiteral("$VAR%1").arg(n, 2, 10, QChar(u'0'));
}

QString replaceVariables(const QString& text, const QStringList& values) {
    QString result = text;
    for (int n = 1; n <= VariableCount; ++n)
        result.replace(variableName(n), values.value(n - 1), Qt::CaseInsensitive);
    return result;
}

const QStringList& reservedStrings() {
    static const QStringList strings{"~..~", "~~", "DefaultZobrazeniAkordu", "<$$>",
                                     QString(QChar(12))};
    return strings;
}

QStringList reservedStringsIn(const QString& text) {
    QStringList found;
    for (const QString& s : reservedStrings())
        if (text.contains(s))
            found.append(s);
    return found;
}

QString withoutReservedStrings(const QString& text) {
    const QStringList& markers = reservedStrings();
    // The result so far never holds a marker, so a marker can only form at its end: each
    // character is appended and a marker it completes is dropped at once. What is left is a
    // prefix of an earlier, marker-free result.
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        result.append(ch);
        for (const QString& marker : markers)
            if (marker.back() == ch && result.endsWith(marker)) {
                result.chop(marker.size());
                break;
            }
    }
    return result;
}

const QList<QPair<QString, QString>>& transientOpenings() {
    // Each pair maps an opening that the import uses only in passing to the opening that is
    // stored, for example "<Note1XX:" to "<Note1:".
    static const QList<QPair<QString, QString>> forms{
        {"<Note1XX:", "<Note1:"},   {"<Note2XX:", "<Note2:"},   {"<Color1XX:", "<Color1:"},
        {"<Color2XX:", "<Color2:"}, {"<Color3XX:", "<Color3:"}, {"<Color4XX:", "<Color4:"}};
    return forms;
}

} // namespace SongMarkup
