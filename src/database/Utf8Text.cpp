#include "database/Utf8Text.h"

#include <QStringEncoder>
#include <array>

// Song texts are mostly ASCII with Czech letters (two-byte sequences) in between. On processors
// with SSSE3 (every x86-64 processor of the last fifteen years) text made of just these is
// converted here, sixteen bytes at a time; anything else (longer sequences, surrogates,
// malformed input, a leading byte-order mark) and every other processor use Qt's converters,
// so results always equal Qt's.

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define LYRAVOX_UTF8_BLOCKS 1
#include <tmmintrin.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(LYRAVOX_UTF8_BLOCKS)

bool hasBlockInstructions() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}

// Byte shuffles for PSHUFB, one per 8-bit lane mask, with the length of what each keeps.
struct ShuffleTable {
    alignas(16) std::array<std::array<quint8, 16>, 256> shuffles{};
    std::array<quint8, 256> lengths{};
};

// Keeps the 16-bit lanes whose bit in the mask is clear, packed to the front: squeezes out the
// units decoded from continuation bytes.
constexpr ShuffleTable keepClearLanes() {
    ShuffleTable table;
    for (int mask = 0; mask < 256; ++mask) {
        int at = 0;
        for (int lane = 0; lane < 8; ++lane) {
            if (mask & (1 << lane))
                continue;
            table.shuffles[mask][at++] = quint8(2 * lane);
            table.shuffles[mask][at++] = quint8(2 * lane + 1);
        }
        table.lengths[mask] = quint8(at / 2); // in units
        while (at < 16)
            table.shuffles[mask][at++] = 0x80;
    }
    return table;
}

// From eight (first byte, second byte) pairs keeps every first byte and the second bytes of
// the lanes whose bit is set: one or two UTF-8 bytes per unit.
constexpr ShuffleTable keepSecondBytesOf() {
    ShuffleTable table;
    for (int mask = 0; mask < 256; ++mask) {
        int at = 0;
        for (int lane = 0; lane < 8; ++lane) {
            table.shuffles[mask][at++] = quint8(2 * lane);
            if (mask & (1 << lane))
                table.shuffles[mask][at++] = quint8(2 * lane + 1);
        }
        table.lengths[mask] = quint8(at); // in bytes
        while (at < 16)
            table.shuffles[mask][at++] = 0x80;
    }
    return table;
}

constexpr ShuffleTable DecodeShuffles = keepClearLanes();
constexpr ShuffleTable EncodeShuffles = keepSecondBytesOf();

__m128i loadBytes(const void* at) {
    return _mm_loadu_si128(static_cast<const __m128i*>(at));
}
void storeBytes(void* at, __m128i value) {
    _mm_storeu_si128(static_cast<__m128i*>(at), value);
}

// Decodes ASCII and two-byte sequences without branching on the data, for the last bytes of a
// text. Returns the units written, or -1 when the bytes hold anything else.
qsizetype decodeTail(const uchar* in, const uchar* end, char16_t* out) {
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

// Sixteen bytes at a time: each byte is widened and each lead joined with its next byte in
// vector registers, then the units of continuation bytes are squeezed out by a shuffle.
// Returns the units written, or -1 when the text holds anything but ASCII and two-byte
// sequences. `out` has room for one unit per byte.
__attribute__((target("ssse3"))) qsizetype decodeBlocks(const uchar* in, const uchar* end,
                                                        char16_t* out) {
    char16_t* const start = out;
    const __m128i zero = _mm_setzero_si128();
    // One byte past the block is read (a lead's second byte), hence 17.
    while (end - in >= 17) {
        const __m128i bytes = loadBytes(in);
        const unsigned highBits = unsigned(_mm_movemask_epi8(bytes));
        if (highBits == 0) {
            storeBytes(out, _mm_unpacklo_epi8(bytes, zero));
            storeBytes(out + 8, _mm_unpackhi_epi8(bytes, zero));
            in += 16;
            out += 16;
            continue;
        }
        const __m128i longLeads = _mm_subs_epu8(bytes, _mm_set1_epi8(char(0xDF)));
        const __m128i overlongLeads = _mm_cmpeq_epi8(
            _mm_and_si128(bytes, _mm_set1_epi8(char(0xFE))), _mm_set1_epi8(char(0xC0)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(longLeads, zero)) != 0xFFFF ||
            _mm_movemask_epi8(overlongLeads) != 0)
            return -1;
        const __m128i continuations = _mm_cmpeq_epi8(
            _mm_and_si128(bytes, _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80)));
        const unsigned continuationBits = unsigned(_mm_movemask_epi8(continuations));
        const unsigned leadBits = highBits & ~continuationBits;
        if (continuationBits != ((leadBits << 1) & 0xFFFF))
            return -1;
        // A lead in the last byte takes its second byte from the next block.
        const unsigned lastIsLead = leadBits >> 15;
        if (lastIsLead && (in[16] & 0xC0) != 0x80)
            return -1;

        const __m128i next = loadBytes(in + 1);
        const __m128i leads = _mm_andnot_si128(continuations, _mm_cmplt_epi8(bytes, zero));
        const __m128i halves[2][3] = {
            {_mm_unpacklo_epi8(bytes, zero), _mm_unpacklo_epi8(next, zero),
             _mm_unpacklo_epi8(leads, leads)},
            {_mm_unpackhi_epi8(bytes, zero), _mm_unpackhi_epi8(next, zero),
             _mm_unpackhi_epi8(leads, leads)},
        };
        for (int half = 0; half < 2; ++half) {
            const __m128i byte16 = halves[half][0];
            const __m128i lead16 = halves[half][2];
            const __m128i joined =
                _mm_or_si128(_mm_slli_epi16(_mm_and_si128(byte16, _mm_set1_epi16(0x1F)), 6),
                             _mm_and_si128(halves[half][1], _mm_set1_epi16(0x3F)));
            const __m128i units =
                _mm_or_si128(_mm_and_si128(lead16, joined), _mm_andnot_si128(lead16, byte16));
            const unsigned mask = (continuationBits >> (8 * half)) & 0xFF;
            const __m128i shuffle = _mm_load_si128(
                reinterpret_cast<const __m128i*>(DecodeShuffles.shuffles[mask].data()));
            storeBytes(out, _mm_shuffle_epi8(units, shuffle));
            out += DecodeShuffles.lengths[mask];
        }
        in += 16 + lastIsLead;
    }
    const qsizetype rest = decodeTail(in, end, out);
    return rest < 0 ? -1 : (out - start) + rest;
}

// Eight units at a time: each unit's one or two UTF-8 bytes are formed in vector registers and
// packed together by a shuffle. Stops at the first unit from U+0800 up and returns it; `*out`
// is advanced past the bytes written.
__attribute__((target("ssse3"))) const char16_t* encodeBlocks(const char16_t* in,
                                                              const char16_t* end, char** out) {
    auto* o = reinterpret_cast<uchar*>(*out);
    const __m128i zero = _mm_setzero_si128();
    for (; end - in >= 8; in += 8) {
        const __m128i units = loadBytes(in);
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
        const __m128i pairs = _mm_or_si128(firsts, _mm_slli_epi16(seconds, 8));
        const __m128i shuffle = _mm_load_si128(
            reinterpret_cast<const __m128i*>(EncodeShuffles.shuffles[twoByteLanes].data()));
        storeBytes(o, _mm_shuffle_epi8(pairs, shuffle));
        o += EncodeShuffles.lengths[twoByteLanes];
    }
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

#endif

} // namespace

// Three bytes per unit is the most UTF-8 needs; the block encoder's sixteen-byte stores stay
// within what the units before and in the current block could need.
qsizetype utf8Capacity(qsizetype units) {
    return 3 * units;
}

char* appendUtf8(char* out, QStringView text) {
    const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* end = in + text.size();
#if defined(LYRAVOX_UTF8_BLOCKS)
    if (hasBlockInstructions()) {
        in = encodeBlocks(in, end, &out);
        if (in == end)
            return out;
    }
#endif
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    return encoder.appendToBuffer(out, QStringView(in, end));
}

QString utf8ToString(QByteArrayView bytes) {
#if defined(LYRAVOX_UTF8_BLOCKS)
    // Qt drops a leading byte-order mark; leaving such text to Qt keeps the results equal.
    if (hasBlockInstructions() && !bytes.startsWith("\xEF\xBB\xBF")) {
        // No text has more UTF-16 units than UTF-8 bytes, and the block decoder writes only
        // below the units of the bytes it has consumed plus the current block.
        QString text(bytes.size(), Qt::Uninitialized);
        const auto* in = reinterpret_cast<const uchar*>(bytes.data());
        const qsizetype units =
            decodeBlocks(in, in + bytes.size(), reinterpret_cast<char16_t*>(text.data()));
        if (units >= 0) {
            text.truncate(units);
            return text;
        }
    }
#endif
    return QString::fromUtf8(bytes);
}

namespace {

// The length of the plain UTF-8 sequence at `p` (before `end`), or 0 when it is not one (see
// isPlainUtf8).
qsizetype plainSequence(const uchar* p, const uchar* end) {
    const unsigned b0 = p[0];
    if (b0 < 0x80)
        return 1;
    const qsizetype left = end - p;
    const auto continuation = [](unsigned b) { return (b & 0xC0) == 0x80; };
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return left >= 2 && continuation(p[1]) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (left < 3)
            return 0;
        const unsigned b1 = p[1];
        const unsigned low = b0 == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        const unsigned high = b0 == 0xED ? 0x9F : 0xBF; // no surrogates
        if (b1 < low || b1 > high || !continuation(p[2]))
            return 0;
        const unsigned cp = ((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (p[2] & 0x3F);
        const bool nonCharacter = (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
        return nonCharacter ? 0 : 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (left < 4)
            return 0;
        const unsigned b1 = p[1];
        const unsigned low = b0 == 0xF0 ? 0x90 : 0x80;  // no overlong forms
        const unsigned high = b0 == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
        if (b1 < low || b1 > high || !continuation(p[2]) || !continuation(p[3]))
            return 0;
        const unsigned cp =
            ((b0 & 0x07) << 18) | ((b1 & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
        return (cp & 0xFFFE) == 0xFFFE ? 0 : 4;
    }
    return 0;
}

} // namespace

namespace {

// Checks sequences one by one from `*p` until at least `until`, advancing `*p`; false at the
// first sequence that is not plain.
bool plainSequencesUpTo(const uchar** p, const uchar* until, const uchar* end) {
    while (*p < until) {
        const qsizetype length = plainSequence(*p, end);
        if (length == 0)
            return false;
        *p += length;
    }
    return true;
}

} // namespace

bool isPlainUtf8(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = p + bytes.size();
    // Whether the byte before `p` is a lead whose second byte is at `p`.
    quint64 carry = 0;
#if defined(__SSE2__)
    // Sixty-four bytes at a time while they hold only ASCII and two-byte sequences, without a
    // branch on the bytes: a bit per byte for continuations, leads and bytes of longer or
    // overlong sequences; every continuation must follow a lead and every lead be followed by
    // one. A block holding anything else is checked sequence by sequence.
    const __m128i zero = _mm_setzero_si128();
    while (end - p >= 64) {
        quint64 high = 0;
        quint64 continuations = 0;
        quint64 bad = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            const __m128i continuation = _mm_cmpeq_epi8(
                _mm_and_si128(block, _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80)));
            const __m128i upToTwoBytes =
                _mm_cmpeq_epi8(_mm_subs_epu8(block, _mm_set1_epi8(char(0xDF))), zero);
            const __m128i overlongLead = _mm_cmpeq_epi8(
                _mm_and_si128(block, _mm_set1_epi8(char(0xFE))), _mm_set1_epi8(char(0xC0)));
            high |= quint64(unsigned(_mm_movemask_epi8(block))) << (16 * k);
            continuations |= quint64(unsigned(_mm_movemask_epi8(continuation))) << (16 * k);
            bad |= quint64(unsigned(_mm_movemask_epi8(overlongLead)) |
                           (~unsigned(_mm_movemask_epi8(upToTwoBytes)) & 0xFFFF))
                   << (16 * k);
        }
        const quint64 leads = high & ~continuations;
        if ((bad | (continuations ^ ((leads << 1) | carry))) != 0) {
            const uchar* const next = p + 64;
            p -= carry;
            if (!plainSequencesUpTo(&p, next, end))
                return false;
            carry = 0;
            continue;
        }
        carry = leads >> 63;
        p += 64;
    }
#endif
    p -= carry;
    return plainSequencesUpTo(&p, end, end);
}

bool isAscii(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = p + bytes.size();
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        if (_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))) != 0)
            return false;
    }
#endif
    for (; p < end; ++p) {
        if (*p >= 0x80)
            return false;
    }
    return true;
}

qsizetype utf16Length(QByteArrayView bytes) {
    // One unit per byte that starts a sequence, two for four-byte sequences.
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = p + bytes.size();
    qsizetype units = 0;
#if defined(__SSE2__)
    // Continuations and four-byte leads are counted per byte lane (a compare gives -1 where it
    // holds), the lanes summed every 255 blocks at most, before a lane could overflow.
    const __m128i zero = _mm_setzero_si128();
    while (end - p >= 16) {
        const qsizetype blocks = qMin<qsizetype>((end - p) / 16, 255);
        __m128i continuations = zero;
        __m128i fourByteLeads = zero;
        for (qsizetype i = 0; i < blocks; ++i, p += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            continuations = _mm_sub_epi8(
                continuations, _mm_cmpeq_epi8(_mm_and_si128(block, _mm_set1_epi8(char(0xC0))),
                                              _mm_set1_epi8(char(0x80))));
            fourByteLeads = _mm_sub_epi8(
                fourByteLeads, _mm_cmpeq_epi8(_mm_and_si128(block, _mm_set1_epi8(char(0xF8))),
                                              _mm_set1_epi8(char(0xF0))));
        }
        const auto laneSum = [&zero](__m128i counts) {
            const __m128i sums = _mm_sad_epu8(counts, zero);
            return qsizetype(_mm_cvtsi128_si32(sums)) +
                   qsizetype(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
        };
        units += 16 * blocks - laneSum(continuations) + laneSum(fourByteLeads);
    }
#endif
    for (; p < end; ++p)
        units += ((*p & 0xC0) != 0x80) + ((*p & 0xF8) == 0xF0);
    return units;
}
