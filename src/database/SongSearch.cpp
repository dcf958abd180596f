/*
 * Searches the song grid in the order rows are shown, for the search field chosen in the selector.
 * CellMatcher decides one cell. A song text is compared as folded UTF-8 without chord marks,
 * either from a SongSearchTexts cache or folded anew into a reused buffer, and undecoded cells are
 * read straight from their pending bytes. find walks the shown rows from a position (and, for all
 * columns, from a column in the first row). findNext and matchingIds call find repeatedly with the
 * position moved on. findInSongText is the editor's counterpart, mapping a hit in the mark-free
 * text back to raw positions.
 */
#include "database/SongSearch.h"

#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "songtext/SongMarkup.h"

namespace SongSearch {

namespace {

constexpr int SongTextColumn = column(SongColumn::DB);

// Matches cells against the search text ignoring case: song texts through their search texts
// (folded, without chord marks), other cells with Qt's case-insensitive search (the same
// folding).
class CellMatcher {
public:
    // m_folded is the byte form compared with song texts, m_unitNeedle is the unit form compared
    // with other cells, and m_qtOnly switches other cells to Qt's own search.
    CellMatcher(const QString& needle, SongSearchTexts* texts)
        : m_needle(needle), m_folded(searchNeedleOf(needle)), m_unitNeedle(needle),
          m_qtOnly(hasSurrogates(needle)), m_texts(texts) {}

    bool matches(const StringTable& songs, int column, int gridRow) {
        if (column == SongTextColumn) {
            // A song text not read since the load is folded from its UTF-8 and stays so.
            const QByteArrayView utf8 = songs.pendingUtf8(column, gridRow);
            if (!utf8.isEmpty()) {
                if (utf8.size() < m_needle.size()) // never fewer bytes than UTF-16 units
                    return false;
                // With a cache the folded bytes are kept between searches; without one they are
                // made again into m_buffer, which is reused from call to call.
                if (m_texts)
                    return containsBytes(m_texts->of(songs, column, gridRow), m_folded);
                searchTextOfUtf8(utf8, m_buffer);
                return containsBytes(m_buffer, m_folded);
            }
        }
        const QString& text = songs.cell(column, gridRow);
        // Folding maps one unit to one unit, so a cell with fewer UTF-16 units than the needle
        // cannot hold it.
        if (text.size() < m_needle.size())
            return false;
        if (column != SongTextColumn) {
            return m_qtOnly ? text.contains(m_needle, Qt::CaseInsensitive)
                            : m_unitNeedle.foundIn(text);
        }
        if (m_texts)
            return containsBytes(m_texts->of(text), m_folded);
        searchTextOf(text, m_buffer);
        return containsBytes(m_buffer, m_folded);
    }

private:
    QString m_needle;
    QByteArray m_folded;
    FoldedNeedle m_unitNeedle;
    bool m_qtOnly; // a needle with surrogates: Qt folds pairs as one character
    SongSearchTexts* m_texts;
    QByteArray m_buffer;
};

} // namespace

QVector<FieldEntry> fieldEntries(const QVector<bool>& shownColumns) {
    // The check box captions of columns 0 to 7 in the settings window.
    constexpr int captions[] = {100001151, 100001152, 100001153, 100000247,
                                100001155, 100001156, 100001157, 100001158};
    QVector<FieldEntry> entries;
    // Only columns 0 to 7 can be picked one by one, and only when the settings show them.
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
        // The brackets and everything between them are dropped. Marks do not nest, and an opening
        // with no closing drops the rest of the text.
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
    // Qt's case-insensitive search is used here, while the grid search compares folded bytes.
    const qsizetype index = plain.indexOf(needle, qMax<qsizetype>(0, from), Qt::CaseInsensitive);
    if (index < 0)
        return {};
    const qsizetype last = index + needle.size() - 1;
    // For "a[C]bc" and the needle "ab", plain is "abc" and rawOf is {0, 4, 5, 6}; the hit at index
    // 0 ends at last = 1, so rawStart = 0 and rawEnd = 4 + 1 = 5, which spans the "[C]".
    return {index, rawOf[index], rawOf[last] + 1};
}

Hit find(const StringTable& songs, const QVector<int>& shownRows, const QString& needle,
         const Field& field, int position, int column, SongSearchTexts* texts) {
    // An empty needle, the notebook field or a negative position finds nothing.
    if (needle.isEmpty() || field.kind == Field::Notebook || position < 0)
        return {};
    // The cache is pruned before the search so that entries of replaced song texts do not pile up.
    if (texts && SongTextColumn < songs.columnCount())
        texts->dropStale(songs, SongTextColumn);
    CellMatcher matcher(needle, texts);
    const int columns = songs.columnCount();
    if (field.kind == Field::AllColumns) {
        for (int p = position; p < shownRows.size(); ++p) {
            const int row = shownRows[p];
            // Only the first row starts at `column`, with a negative column read as 0; later rows
            // start at column 0.
            for (int c = p == position ? qMax(0, column) : 0; c < columns; ++c)
                if (matcher.matches(songs, c, row))
                    return {p, row, c};
        }
        return {};
    }
    const int c = field.kind == Field::SongText ? SongTextColumn : field.column;
    // A single column outside the table finds nothing rather than reading out of range.
    if (c < 0 || c >= columns)
        return {};
    for (int p = position; p < shownRows.size(); ++p)
        if (matcher.matches(songs, c, shownRows[p]))
            return {p, shownRows[p], c};
    return {};
}

Hit findNext(const StringTable& songs, const QVector<int>& shownRows, const QString& needle,
             const Field& field, const Hit& last, SongSearchTexts* texts) {
    if (!last.isValid())
        return {};
    if (field.kind == Field::AllColumns)
        return find(songs, shownRows, needle, field, last.position, last.column + 1, texts);
    return find(songs, shownRows, needle, field, last.position + 1, 0, texts);
}

QStringList matchingIds(const StringTable& songs, const QString& needle, const Field& field) {
    QVector<int> rows;
    // Row 0 is the header; every song row is searched in table order, whatever the list shows.
    for (int r = 1; r < songs.rowCount(); ++r)
        rows << r;
    QStringList ids;
    int position = 0;
    int column = 0;
    while (true) {
        // No cache is passed, so each song text is folded afresh on every call.
        const Hit hit = find(songs, rows, needle, field, position, column);
        if (!hit.isValid())
            break;
        ids << songs.cell(0, hit.gridRow);
        position = hit.position + 1; // one ID per song
        // The next song is searched from its first column again.
        column = 0;
    }
    return ids;
}

} // namespace SongSearch
