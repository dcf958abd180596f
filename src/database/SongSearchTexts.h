#pragma once
// The song texts as the song list search reads them: without chord marks, case-folded, and
// encoded as bytes with every UTF-16 unit on its own (1 to 3 bytes, as UTF-8 encodes a code
// point below 0x10000). No unit's bytes start inside another's, so a byte match of the folded
// search text is exactly a match of its units, and the scan reads half the bytes of UTF-16.
//
// `SongSearchTexts` keeps the search text of each song text it was asked about. An entry holds
// the very string it was made from, sharing its buffer: while it does, any write to the cell
// (an edit, undo, a replace over the database, an import, a load) must copy the buffer first,
// so a cell whose buffer is an entry's is the text the entry was made from. A changed text is
// folded again when it is next searched; nothing has to tell the cache about edits.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

class StringTable;
// Every cell of the song text column read through `of(songs, ...)` while another thread reads
// the table is a race (see StringTable): the search runs on the table's own thread.

namespace SongSearch {

// Folds one UTF-16 unit as the search does (Latin letters, all of Czech among them, from a
// table; others through QChar::toCaseFolded).
char16_t foldedUnit(char16_t unit);
// `text` folded, without chord marks (every "]" goes too, as OdeberAkordyZTextu does), in the
// unit-wise byte encoding, into `out` (reused between songs).
void searchTextOf(QStringView text, QByteArray& out);
// The same for the text whose valid UTF-8 is `utf8` (a pending cell), without decoding it into
// UTF-16 first: exactly the bytes searchTextOf() makes of the decoded text.
void searchTextOfUtf8(QByteArrayView utf8, QByteArray& out);
// `needle` folded in the same encoding; chord marks stay (they never match a song text).
QByteArray searchNeedleOf(QStringView needle);
// Whether `needle` occurs in `haystack` (a vectorised first-and-last byte scan).
bool containsBytes(QByteArrayView haystack, QByteArrayView needle);
// `text` with every unit folded.
QString foldedUnits(QStringView text);
bool hasSurrogates(QStringView text);
// A search text for cells other than song texts, matched ignoring case as
// QString::contains(needle, Qt::CaseInsensitive) does, for a needle without surrogates. Short
// cells are most of a table, and Qt's search spends most of its time on them getting ready.
class FoldedNeedle {
public:
    explicit FoldedNeedle(QStringView needle);
    bool foundIn(QStringView text) const;

private:
    static constexpr int MaxFirsts = 4;
    QString m_folded;
    char16_t m_firsts[MaxFirsts] = {};
    int m_firstCount = 0;
};

class SongSearchTexts {
public:
    // The search text of `songText`, made now unless an entry for its buffer exists. Valid
    // until the next call.
    QByteArrayView of(const QString& songText);
    // The search text of the cell; a pending cell is folded from its UTF-8 (and stays pending),
    // its entry keyed by its bytes, which the entry keeps.
    QByteArrayView of(const StringTable& songs, int column, int row);
    // Drops the entries of texts that no cell of `column` holds any more (old versions of
    // edited texts, songs removed), once there are more than a few of them.
    void dropStale(const StringTable& songs, int column);
    qsizetype size() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        QString source;       // shares the cell's buffer, which keeps the buffer unchanged
        QByteArray utf8Owner; // or shares the buffer of a pending cell's bytes
        qsizetype sourceSize = 0;
        QByteArray text;
    };
    QByteArrayView entryFor(const void* key, Entry&& made);
    QHash<const void*, Entry> m_entries;
    QByteArray m_scratch; // for strings whose buffer is not shared data (literals, raw data)
};

} // namespace SongSearch
