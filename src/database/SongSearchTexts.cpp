#include "database/SongSearchTexts.h"

#include "platform/StringTable.h"
#include "songtext/SongMarkup.h"

#include <QSet>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SongSearch {

namespace {

// Case folding of the units below TableSize from a table made once.
class Folding {
public:
    Folding() {
        for (char16_t c = 0; c < TableSize; ++c)
            m_table[c] = QChar(c).toCaseFolded().unicode();
    }
    char16_t operator()(char16_t c) const {
        return c < TableSize ? m_table[c] : QChar(c).toCaseFolded().unicode();
    }

private:
    static constexpr char16_t TableSize = 0x180;
    char16_t m_table[TableSize];
};

const Folding& folding() {
    static const Folding instance;
    return instance;
}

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

// Strings with a shared, counted buffer: a write through any other holder copies it.
bool hasCountedBuffer(const QString& text) {
    return text.isEmpty() || text.data_ptr().isMutable();
}

} // namespace

char16_t foldedUnit(char16_t unit) {
    return folding()(unit);
}

void searchTextOf(QStringView text, QByteArray& out) {
    const Folding& fold = folding();
    out.resize(3 * text.size());
    char* const start = out.data();
    char* dst = start;
    const char16_t open = SongMarkup::ChordOpening.unicode();
    const char16_t close = SongMarkup::ChordClosing.unicode();
    bool inMark = false;
    for (const char16_t c : std::u16string_view(text.utf16(), size_t(text.size()))) {
        const bool isOpen = c == open;
        const bool isClose = c == close;
        const bool skipped = inMark | isOpen | isClose;
        inMark = (inMark | isOpen) & !isClose;
        if (skipped)
            continue;
        dst = putUnit(dst, fold(c));
    }
    out.truncate(dst - start);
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
    auto it = m_entries.find(key);
    if (it != m_entries.end() && it->source.constData() == key &&
        it->source.size() == songText.size())
        return it->text;
    searchTextOf(songText, m_scratch);
    // An exact copy: the scratch buffer is sized for the worst case.
    Entry entry{songText, QByteArray(m_scratch.constData(), m_scratch.size())};
    if (it != m_entries.end())
        *it = std::move(entry);
    else
        it = m_entries.insert(key, std::move(entry));
    return it->text;
}

void SongSearchTexts::dropStale(const StringTable& songs, int column) {
    if (m_entries.size() <= qsizetype(songs.rowCount()) + 64)
        return;
    QSet<const QChar*> current;
    current.reserve(songs.rowCount());
    for (int r = 0; r < songs.rowCount(); ++r)
        current.insert(songs.cell(column, r).constData());
    m_entries.removeIf([&current](const auto& entry) { return !current.contains(entry.key()); });
}

} // namespace SongSearch
