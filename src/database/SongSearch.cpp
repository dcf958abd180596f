#include "database/SongSearch.h"

#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "songtext/SongMarkup.h"

#include <string_view>

namespace SongSearch {

namespace {

constexpr int SongTextColumn = column(SongColumn::DB);

// Case folding of one character; the Latin letters (all of Czech among them) from a table.
class Folding {
public:
    Folding() {
        for (char16_t c = 0; c < TableSize; ++c)
            m_table[c] = QChar(c).toCaseFolded().unicode();
    }
    char16_t operator()(char16_t c) const {
        return c < TableSize ? m_table[c] : QChar(c).toCaseFolded().unicode();
    }
    QString operator()(QStringView text) const {
        QString out(text.size(), Qt::Uninitialized);
        char16_t* dst = reinterpret_cast<char16_t*>(out.data());
        for (const char16_t c : std::u16string_view(text.utf16(), size_t(text.size())))
            *dst++ = (*this)(c);
        return out;
    }

private:
    static constexpr char16_t TableSize = 0x180;
    char16_t m_table[TableSize];
};

const Folding& folding() {
    static const Folding instance;
    return instance;
}

// The song text without chord marks (as OdeberAkordyZTextu gives it: every "]" goes too) and
// case-folded, written into `out`, which is reused between songs so a search of ten thousand
// songs allocates once. Branch-free on the marks: every character is written and kept only
// outside a mark.
void foldedWithoutChords(QStringView text, QString& out) {
    const Folding& fold = folding();
    out.resize(text.size());
    char16_t* const start = reinterpret_cast<char16_t*>(out.data());
    char16_t* dst = start;
    const char16_t open = SongMarkup::ChordOpening.unicode();
    const char16_t close = SongMarkup::ChordClosing.unicode();
    bool inMark = false;
    for (const char16_t c : std::u16string_view(text.utf16(), size_t(text.size()))) {
        const bool isOpen = c == open;
        const bool isClose = c == close;
        *dst = fold(c);
        dst += !(inMark | isOpen | isClose);
        inMark = (inMark | isOpen) & !isClose;
    }
    out.truncate(dst - start);
}

// Matches cells against the search text ignoring case: song texts by folding both sides,
// other cells with Qt's case-insensitive search (the same folding).
class CellMatcher {
public:
    explicit CellMatcher(const QString& needle) : m_needle(needle), m_folded(folding()(needle)) {}

    bool matches(const StringTable& songs, int column, int gridRow) {
        const QString& text = songs.cell(column, gridRow);
        if (text.size() < m_needle.size())
            return false;
        if (column != SongTextColumn)
            return text.contains(m_needle, Qt::CaseInsensitive);
        foldedWithoutChords(text, m_buffer);
        return m_buffer.contains(m_folded, Qt::CaseSensitive);
    }

private:
    QString m_needle;
    QString m_folded;
    QString m_buffer;
};

} // namespace

QVector<FieldEntry> fieldEntries(const QVector<bool>& shownColumns) {
    // The check box captions of columns 0 to 7 in the settings window.
    constexpr int captions[] = {100001151, 100001152, 100001153, 100000247,
                                100001155, 100001156, 100001157, 100001158};
    QVector<FieldEntry> entries;
    for (int c = 0; c < 8; ++c)
        if (shownColumns.value(c))
            entries.append({captions[c], {Field::Column, c}});
    entries.append({100001159, {Field::SongText, SongTextColumn}});
    entries.append({100001160, {Field::AllColumns, -1}});
    entries.append({100001161, {Field::Notebook, -1}});
    return entries;
}

TextHit findInSongText(const QString& songText, const QString& needle, qsizetype from) {
    if (needle.isEmpty())
        return {};
    // Raw position of every character of the searchable text, and one past the end.
    QString plain;
    plain.reserve(songText.size());
    QVector<qsizetype> rawOf;
    rawOf.reserve(songText.size() + 1);
    bool inMark = false;
    for (qsizetype i = 0; i < songText.size(); ++i) {
        const QChar c = songText[i];
        if (c == SongMarkup::ChordOpening) {
            inMark = true;
        } else if (c == SongMarkup::ChordClosing) {
            inMark = false;
        } else if (!inMark) {
            plain += c;
            rawOf.append(i);
        }
    }
    rawOf.append(songText.size());
    const qsizetype index = plain.indexOf(needle, qMax<qsizetype>(0, from), Qt::CaseInsensitive);
    if (index < 0)
        return {};
    const qsizetype last = index + needle.size() - 1;
    return {index, rawOf[index], rawOf[last] + 1};
}

Hit find(const StringTable& songs, const QVector<int>& shownRows, const QString& needle,
         const Field& field, int position, int column) {
    if (needle.isEmpty() || field.kind == Field::Notebook || position < 0)
        return {};
    CellMatcher matcher(needle);
    const int columns = songs.columnCount();
    if (field.kind == Field::AllColumns) {
        for (int p = position; p < shownRows.size(); ++p) {
            const int row = shownRows[p];
            for (int c = p == position ? qMax(0, column) : 0; c < columns; ++c)
                if (matcher.matches(songs, c, row))
                    return {p, row, c};
        }
        return {};
    }
    const int c = field.kind == Field::SongText ? SongTextColumn : field.column;
    if (c < 0 || c >= columns)
        return {};
    for (int p = position; p < shownRows.size(); ++p)
        if (matcher.matches(songs, c, shownRows[p]))
            return {p, shownRows[p], c};
    return {};
}

Hit findNext(const StringTable& songs, const QVector<int>& shownRows, const QString& needle,
             const Field& field, const Hit& last) {
    if (!last.isValid())
        return {};
    if (field.kind == Field::AllColumns)
        return find(songs, shownRows, needle, field, last.position, last.column + 1);
    return find(songs, shownRows, needle, field, last.position + 1);
}

QStringList matchingIds(const StringTable& songs, const QString& needle, const Field& field) {
    QVector<int> rows;
    for (int r = 1; r < songs.rowCount(); ++r)
        rows << r;
    QStringList ids;
    int position = 0;
    int column = 0;
    while (true) {
        const Hit hit = find(songs, rows, needle, field, position, column);
        if (!hit.isValid())
            break;
        ids << songs.cell(0, hit.gridRow);
        position = hit.position + 1; // one ID per song
        column = 0;
    }
    return ids;
}

} // namespace SongSearch
