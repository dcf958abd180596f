#include "database/Utf8Text.h"

#include <QStringEncoder>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Song texts are mostly ASCII with Czech letters (two-byte sequences) in between. Text made of
// just these is converted here; anything else (longer sequences, surrogates, malformed input, a
// leading byte-order mark) goes to Qt's converters, so results always equal Qt's.

namespace {

// Decodes ASCII and two-byte sequences without branching on the data, so that the frequent
// switches between the two cost no mispredictions. Returns the units written, or -1 when the
// text holds anything else.
qsizetype decodeShort(const uchar* in, const uchar* end, char16_t* out) {
    qsizetype pos = 0;
    unsigned previous = 0;
    unsigned previousIsLead = 0;
    unsigned bad = 0;
    for (; in < end; ++in) {
        const unsigned byte = *in;
        const unsigned isContinuation = (byte & 0xC0) == 0x80;
        bad |= (isContinuation ^ previousIsLead) | (byte > 0xDF) | ((byte & 0xFE) == 0xC0);
        // A continuation replaces the unit its lead wrote with the joined code point.
        const unsigned joined = isContinuation & previousIsLead;
        const unsigned mask = 0u - joined;
        const unsigned code = ((previous & 0x1F) << 6) | (byte & 0x3F);
        out[pos - joined] = char16_t((byte & ~mask) | (code & mask));
        pos += 1 - joined;
        previous = byte;
        previousIsLead = byte - 0xC2u < 0x1Eu;
    }
    return bad | previousIsLead ? -1 : pos;
}

#if defined(__SSE2__)

// Calls `store(lane, value)` for the eight 16-bit lanes of `vector` in order, unrolled.
template <typename Store> void storeEachLane(__m128i vector, Store store) {
    [&]<int... lane>(std::integer_sequence<int, lane...>) {
        (store(lane, quint16(_mm_extract_epi16(vector, lane))), ...);
    }
    (std::make_integer_sequence<int, 8>());
}

// Sixteen bytes at a time: every byte is widened and every lead joined with its next byte in
// vector registers, then the units of the continuation bytes are squeezed out. Stops at the first
// block holding anything but ASCII and two-byte sequences.
qsizetype decodeBlocks(const uchar* in, const uchar* end, char16_t* out) {
    char16_t* const start = out;
    const __m128i zero = _mm_setzero_si128();
    const auto load = [](const void* at) {
        return _mm_loadu_si128(static_cast<const __m128i*>(at));
    };
    const auto store = [](void* at, __m128i value) {
        _mm_storeu_si128(static_cast<__m128i*>(at), value);
    };
    // One byte past the block is read (a lead's second byte), hence 17.
    while (end - in >= 17) {
        const __m128i bytes = load(in);
        const unsigned high = unsigned(_mm_movemask_epi8(bytes));
        if (high == 0) {
            store(out, _mm_unpacklo_epi8(bytes, zero));
            store(out + 8, _mm_unpackhi_epi8(bytes, zero));
            in += 16;
            out += 16;
            continue;
        }
        const __m128i longLead = _mm_subs_epu8(bytes, _mm_set1_epi8(char(0xDF))); // > 0xDF
        const __m128i overlong = _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(char(0xFE))),
                                                _mm_set1_epi8(char(0xC0)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(longLead, zero)) != 0xFFFF ||
            _mm_movemask_epi8(overlong) != 0)
            break;
        const __m128i continuations = _mm_cmpeq_epi8(
            _mm_and_si128(bytes, _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80)));
        const unsigned continuationBits = unsigned(_mm_movemask_epi8(continuations));
        const unsigned leadBits = high & ~continuationBits;
        if (continuationBits != ((leadBits << 1) & 0xFFFF))
            return -1;
        // A lead in the last byte takes its second byte from the next block.
        const unsigned lastIsLead = leadBits >> 15;
        if (lastIsLead && (in[16] & 0xC0) != 0x80)
            return -1;

        const __m128i next = load(in + 1);
        const __m128i leads = _mm_andnot_si128(continuations, _mm_cmplt_epi8(bytes, zero));
        __m128i low = zero;
        __m128i high16 = zero;
        for (int half = 0; half < 2; ++half) {
            const __m128i byte16 =
                half ? _mm_unpackhi_epi8(bytes, zero) : _mm_unpacklo_epi8(bytes, zero);
            const __m128i next16 =
                half ? _mm_unpackhi_epi8(next, zero) : _mm_unpacklo_epi8(next, zero);
            const __m128i lead16 =
                half ? _mm_unpackhi_epi8(leads, leads) : _mm_unpacklo_epi8(leads, leads);
            const __m128i joined =
                _mm_or_si128(_mm_slli_epi16(_mm_and_si128(byte16, _mm_set1_epi16(0x1F)), 6),
                             _mm_and_si128(next16, _mm_set1_epi16(0x3F)));
            (half ? high16 : low) =
                _mm_or_si128(_mm_and_si128(lead16, joined), _mm_andnot_si128(lead16, byte16));
        }
        // Every byte stores its unit; the position advances except after a continuation byte,
        // whose unit is then overwritten, so no branch depends on the text.
        qsizetype at = 0;
        storeEachLane(low, [&](int lane, quint16 unit) {
            out[at] = char16_t(unit);
            at += 1 - ((continuationBits >> lane) & 1);
        });
        storeEachLane(high16, [&](int lane, quint16 unit) {
            out[at] = char16_t(unit);
            at += 1 - ((continuationBits >> (lane + 8)) & 1);
        });
        out += at;
        in += 16 + lastIsLead;
    }
    const qsizetype rest = decodeShort(in, end, out);
    return rest < 0 ? -1 : (out - start) + rest;
}

#else

qsizetype decodeBlocks(const uchar* in, const uchar* end, char16_t* out) {
    return decodeShort(in, end, out);
}

#endif

// Encodes units below U+0800 (one or two bytes each). Returns where the input stops being such
// units; `*out` is advanced past the bytes written.
const char16_t* encodeShort(const char16_t* in, const char16_t* end, char** out) {
    auto* o = reinterpret_cast<uchar*>(*out);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Eight units at a time, widened or narrowed in vector registers; a block of ASCII is
    // stored at once.
    for (; end - in >= 8; in += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i beyondTwoBytes = _mm_and_si128(units, _mm_set1_epi16(short(0xF800)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(beyondTwoBytes, zero)) != 0xFFFF)
            break;
        const __m128i ascii =
            _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(short(0xFF80))), zero);
        const unsigned twoByteLanes =
            ~unsigned(_mm_movemask_epi8(_mm_packs_epi16(ascii, ascii))) & 0xFF;
        if (twoByteLanes == 0) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(units, units));
            o += 8;
            continue;
        }
        const __m128i leadBytes = _mm_or_si128(_mm_srli_epi16(units, 6), _mm_set1_epi16(0xC0));
        const __m128i firsts =
            _mm_or_si128(_mm_and_si128(ascii, units), _mm_andnot_si128(ascii, leadBytes));
        const __m128i seconds =
            _mm_or_si128(_mm_and_si128(units, _mm_set1_epi16(0x3F)), _mm_set1_epi16(0x80));
        // Every unit stores its two bytes as one 16-bit word; the position advances by one
        // byte for ASCII and two otherwise, so no branch depends on the text.
        const __m128i words = _mm_or_si128(firsts, _mm_slli_epi16(seconds, 8));
        qsizetype at = 0;
        storeEachLane(words, [&](int lane, quint16 word) {
            std::memcpy(o + at, &word, 2);
            at += 1 + ((twoByteLanes >> lane) & 1);
        });
        o += at;
    }
#endif
    for (; in < end; ++in) {
        const unsigned unit = *in;
        if (unit < 0x80) {
            *o++ = uchar(unit);
        } else if (unit < 0x800) {
            *o++ = uchar(0xC0 | (unit >> 6));
            *o++ = uchar(0x80 | (unit & 0x3F));
        } else {
            break;
        }
    }
    *out = reinterpret_cast<char*>(o);
    return in;
}

} // namespace

// Three bytes per unit is the most UTF-8 needs, and the block encoder never writes past what
// the units before the current block plus the block itself could need.
qsizetype utf8Capacity(qsizetype units) {
    return 3 * units;
}

char* appendUtf8(char* out, QStringView text) {
    const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* end = in + text.size();
    in = encodeShort(in, end, &out);
    if (in == end)
        return out;
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    return encoder.appendToBuffer(out, QStringView(in, end));
}

QString utf8ToString(QByteArrayView bytes) {
    // Qt drops a leading byte-order mark; leaving such text to Qt keeps the results equal.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    // No text has more UTF-16 units than UTF-8 bytes; the block decoder writes only below the
    // units of the bytes it has consumed plus the current block.
    QString text(bytes.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype units =
        decodeBlocks(in, in + bytes.size(), reinterpret_cast<char16_t*>(text.data()));
    if (units < 0)
        return QString::fromUtf8(bytes);
    text.truncate(units);
    return text;
}
