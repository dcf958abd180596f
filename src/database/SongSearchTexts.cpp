#include "database/SongSearchTexts.h"

#include "platform/StringTable.h"
#include "songtext/SongMarkup.h"

#include <QSet>
#include <algorithm>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SongSearch {

namespace {

// Writes one unit in 1 to 3 bytes; returns the position after it.
inline char* putUnit(char* out, char16_t u) {
    if (u < 0x80) {
        *out++ = char(u);
    } else if (u < 0x800) {
        *out++ = char(0xC0 | (u >> 6));
        *out++ = char(0x80 | (u & 0x3F));
    } else {
        *out++ = char(0xE0 | (u >> 12));
        *out++ = char(0x80 | ((u >> 6) & 0x3F));
        *out++ = char(0x80 | (u & 0x3F));
    }
    return out;
}

// A folded unit's bytes in the low three bytes (first byte lowest) and their count in the top
// byte, so that folding and encoding a unit is one look-up and one four-byte store.
quint32 packedBytes(char16_t folded) {
    char bytes[3] = {};
    const qsizetype length = putUnit(bytes, folded) - bytes;
    return quint32(quint8(bytes[0])) | quint32(quint8(bytes[1])) << 8 |
           quint32(quint8(bytes[2])) << 16 | quint32(length) << 24;
}

// Case folding of the units below TableSize (Latin letters, all of Czech among them) from
// tables made once.
class Folding {
public:
    Folding() {
        for (char16_t c = 0; c < TableSize; ++c) {
            m_folded[c] = QChar(c).toCaseFolded().unicode();
            m_packed[c] = packedBytes(m_folded[c]);
        }
    }
    char16_t operator()(char16_t c) const {
        return c < TableSize ? m_folded[c] : QChar(c).toCaseFolded().unicode();
    }
    quint32 packed(char16_t c) const {
        return c < TableSize ? m_packed[c] : packedBytes(QChar(c).toCaseFolded().unicode());
    }

private:
    // Every unit of one or two UTF-8 bytes: folding from UTF-8 looks those up without a branch.
    static constexpr char16_t TableSize = 0x800;
    char16_t m_folded[TableSize];
    quint32 m_packed[TableSize];
};

const Folding& folding() {
    static const Folding instance;
    return instance;
}

bool isSurrogate(char16_t c) {
    return char16_t(c - 0xD800) < 0x800;
}

// Strings with a shared, counted buffer: a write through any other holder copies it.
bool hasCountedBuffer(const QString& text) {
    return text.isEmpty() || text.data_ptr().isMutable();
}

} // namespace

char16_t foldedUnit(char16_t unit) {
    return folding()(unit);
}

namespace {

// Writes folded units into a search text, dropping the ones inside chord marks. Branch-free on
// the marks: every unit's four bytes are stored, and its kept bytes counted only outside a mark.
struct FoldedWriter {
    explicit FoldedWriter(char* start) : dst(start) {}
    void put(char16_t c) {
        const bool isOpen = c == open;
        const bool isClose = c == close;
        const unsigned kept = !(inMark | isOpen | isClose);
        inMark = (inMark | isOpen) & !isClose;
        const quint32 packed = fold.packed(c);
        std::memcpy(dst, &packed, 4);
        dst += (packed >> 24) & (0u - kept);
    }

    const Folding& fold = folding();
    const char16_t open = SongMarkup::ChordOpening.unicode();
    const char16_t close = SongMarkup::ChordClosing.unicode();
    char* dst;
    bool inMark = false;
};

} // namespace

void searchTextOf(QStringView text, QByteArray& out) {
    // Each unit stores four bytes and keeps up to three: one byte of room past the worst case.
    out.resize(3 * text.size() + 1);
    FoldedWriter writer(out.data());
    for (const char16_t c : std::u16string_view(text.utf16(), size_t(text.size())))
        writer.put(c);
    out.truncate(writer.dst - out.constData());
}

void searchTextOfUtf8(QByteArrayView utf8, QByteArray& out) {
    // No text has more units than bytes; each unit stores four bytes and keeps up to three.
    out.resize(3 * utf8.size() + 1);
    FoldedWriter writer(out.data());
    const auto put = [&writer](char16_t c) { writer.put(c); };
    const auto* p = reinterpret_cast<const uchar*>(utf8.data());
    const uchar* const end = p + utf8.size();
    while (p < end) {
        const unsigned b0 = p[0];
        if (b0 < 0xE0) {
            // ASCII or a two-byte sequence, without a branch between them (the bytes are valid,
            // so a byte from 0x80 up here is a lead and its second byte is there).
            const unsigned two = b0 >> 7;
            const unsigned second = p[two];
            const unsigned joined = ((b0 & 0x1F) << 6) | (second & 0x3F);
            const unsigned mask = 0u - two;
            put(char16_t((joined & mask) | (b0 & ~mask)));
            p += 1 + two;
        } else if (b0 < 0xF0) {
            put(char16_t(((b0 & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F)));
            p += 3;
        } else {
            // A code point beyond U+FFFF is two units in UTF-16, each folded on its own there.
            const char32_t cp =
                ((b0 & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
            put(QChar::highSurrogate(cp));
            put(QChar::lowSurrogate(cp));
            p += 4;
        }
    }
    out.truncate(writer.dst - out.constData());
}

namespace {

// The units that fold into each unit other than themselves ('K' and the Kelvin sign into 'k').
const QHash<char16_t, QList<char16_t>>& unfoldings() {
    static const QHash<char16_t, QList<char16_t>> table = [] {
        QHash<char16_t, QList<char16_t>> t;
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            const char16_t folded = foldedUnit(char16_t(c));
            if (folded != c)
                t[folded].append(char16_t(c));
        }
        return t;
    }();
    return table;
}

} // namespace

FoldedNeedle::FoldedNeedle(QStringView needle) : m_folded(foldedUnits(needle)) {
    if (m_folded.isEmpty())
        return;
    // Every unit that folds into the needle's first unit.
    const char16_t first = m_folded.front().unicode();
    QList<char16_t> firsts = unfoldings().value(first);
    if (foldedUnit(first) == first)
        firsts.prepend(first);
    if (firsts.size() > MaxFirsts)
        return; // too many for the vector test: every place is tried
    for (const char16_t c : firsts)
        m_firsts[m_firstCount++] = c;
}

bool FoldedNeedle::foundIn(QStringView text) const {
    const qsizetype k = m_folded.size();
    const qsizetype n = text.size();
    if (k == 0)
        return true;
    if (k > n)
        return false;
    // Qt folds a surrogate pair as one character, into another pair (no character beyond
    // U+FFFF folds into one below it), so with a needle without surrogates the units of a pair
    // can take part in no match either way.
    const char16_t* t = text.utf16();
    const char16_t* f = reinterpret_cast<const char16_t*>(m_folded.utf16());
    const Folding& fold = folding();
    const auto matchesAt = [&](qsizetype i) {
        qsizetype j = 1;
        while (j < k && fold(t[i + j]) == f[j])
            ++j;
        return j == k;
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight places at a time: only those holding a unit that folds to the first are tried.
    if (m_firstCount > 0) {
        __m128i firsts[MaxFirsts];
        for (int m = 0; m < MaxFirsts; ++m)
            firsts[m] = _mm_set1_epi16(short(m_firsts[qMin(m, m_firstCount - 1)]));
        for (; i + 8 <= n - k + 1; i += 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
            __m128i hits = _mm_cmpeq_epi16(units, firsts[0]);
            for (int m = 1; m < MaxFirsts; ++m)
                hits = _mm_or_si128(hits, _mm_cmpeq_epi16(units, firsts[m]));
            unsigned mask = unsigned(_mm_movemask_epi8(hits));
            while (mask != 0) {
                const int bit = __builtin_ctz(mask);
                if (matchesAt(i + bit / 2))
                    return true;
                mask &= ~(3u << bit);
            }
        }
    }
#endif
    for (; i + k <= n; ++i) {
        if (fold(t[i]) == f[0] && matchesAt(i))
            return true;
    }
    return false;
}

QString foldedUnits(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    for (const char16_t c : std::u16string_view(text.utf16(), size_t(text.size())))
        *dst++ = foldedUnit(c);
    return out;
}

bool hasSurrogates(QStringView text) {
    return std::any_of(text.utf16(), text.utf16() + text.size(), isSurrogate);
}

QByteArray searchNeedleOf(QStringView needle) {
    QByteArray out(3 * needle.size(), Qt::Uninitialized);
    char* dst = out.data();
    for (const char16_t c : std::u16string_view(needle.utf16(), size_t(needle.size())))
        dst = putUnit(dst, foldedUnit(c));
    out.truncate(dst - out.constData());
    return out;
}

bool containsBytes(QByteArrayView haystack, QByteArrayView needle) {
    const qsizetype n = haystack.size();
    const qsizetype k = needle.size();
    if (k == 0)
        return true;
    if (k > n)
        return false;
    const char* h = haystack.data();
    const char* p = needle.data();
    if (k == 1)
        return std::memchr(h, p[0], size_t(n)) != nullptr;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen candidate places at a time: those where the needle's first and last bytes both
    // match are compared in full.
    const __m128i first = _mm_set1_epi8(p[0]);
    const __m128i last = _mm_set1_epi8(p[k - 1]);
    for (; i + k - 1 + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i + k - 1));
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            if (std::memcmp(h + i + bit + 1, p + 1, size_t(k - 2)) == 0)
                return true;
            mask &= mask - 1;
        }
    }
#endif
    const std::string_view rest(h + i, size_t(n - i));
    return rest.find(std::string_view(p, size_t(k))) != std::string_view::npos;
}

QByteArrayView SongSearchTexts::of(const QString& songText) {
    if (!hasCountedBuffer(songText)) {
        searchTextOf(songText, m_scratch);
        return m_scratch;
    }
    const QChar* key = songText.constData();
    auto it = m_entries.constFind(key);
    if (it != m_entries.constEnd() && it->source.constData() == key &&
        it->sourceSize == songText.size())
        return it->text;
    searchTextOf(songText, m_scratch);
    return entryFor(key, Entry{songText, {}, songText.size(), {}});
}

QByteArrayView SongSearchTexts::of(const StringTable& songs, int column, int row) {
    const QByteArrayView utf8 = songs.pendingUtf8(column, row);
    if (utf8.isEmpty())
        return of(songs.cell(column, row));
    // The entry keeps the buffer, so these bytes stay as they are while it lives.
    const void* key = utf8.data();
    auto it = m_entries.constFind(key);
    if (it != m_entries.constEnd() && !it->utf8Owner.isNull() && it->sourceSize == utf8.size())
        return it->text;
    searchTextOfUtf8(utf8, m_scratch);
    return entryFor(key, Entry{{}, songs.pendingBuffer(), utf8.size(), {}});
}

// Keeps a copy of the search text just made in the scratch buffer as the entry of `key`.
QByteArrayView SongSearchTexts::entryFor(const void* key, Entry&& made) {
    // An exact copy: the scratch buffer is sized for the worst case.
    made.text = QByteArray(m_scratch.constData(), m_scratch.size());
    auto it = m_entries.insert(key, std::move(made));
    return it->text;
}

void SongSearchTexts::dropStale(const StringTable& songs, int column) {
    if (m_entries.size() <= qsizetype(songs.rowCount()) + 64)
        return;
    QSet<const void*> current;
    current.reserve(songs.rowCount());
    for (int r = 0; r < songs.rowCount(); ++r) {
        // A pending cell stays pending: its entry is keyed by its bytes.
        const QByteArrayView utf8 = songs.pendingUtf8(column, r);
        current.insert(utf8.isEmpty() ? static_cast<const void*>(songs.cell(column, r).constData())
                                      : static_cast<const void*>(utf8.data()));
    }
    m_entries.removeIf([&current](const auto& entry) { return !current.contains(entry.key()); });
}

} // namespace SongSearch
