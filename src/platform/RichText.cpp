/*
 * Converts between pixels and twips, maps font charset numbers to code pages, and turns bytes of a
 * code page into text. Named code pages go to QStringDecoder, while 1250, 1252 and any page the
 * decoder lacks use the built-in tables, indexed by byte minus 0x80. It also recognises
 * byte-order-marked Unicode and encodes single characters back into 1250.
 */
#include "platform/RichText.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace {

// Bytes 0x80..0xFF; U+FFFD marks the bytes the code page leaves undefined.
constexpr char16_t Windows1250[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Bytes 0x80..0x9F; from 0xA0 on windows-1252 equals Latin-1.
constexpr char16_t Windows1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Bytes below 0x80 and from 0xA0 upward are returned unchanged as their own code point. Only the
// 32 bytes between come from the table; for example, byte 0x85 reads Windows1252[5].
char16_t windows1252(uchar byte) {
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    return Windows1252[byte - 0x80];
}

// The code pages handed to QStringDecoder, by the names its ICU backend knows. Anything else is
// refused so that damaged input never sends arbitrary names to the converter.
const char* decoderName(int codePage) {
    // 1250, 1252 and 0 get no name here, so decodeCodePage always uses its own tables for them.
    switch (codePage) {
    case 437:
        return "cp437";
    case 850:
        return "cp850";
    case 852:
        return "cp852";
    case 866:
        return "cp866";
    case 874:
        return "windows-874";
    case 932:
        return "windows-932";
    case 936:
        return "windows-936";
    case 949:
        return "windows-949";
    case 950:
        return "windows-950";
    case 1251:
        return "windows-1251";
    case 1253:
        return "windows-1253";
    case 1254:
        return "windows-1254";
    case 1255:
        return "windows-1255";
    case 1256:
        return "windows-1256";
    case 1257:
        return "windows-1257";
    case 1258:
        return "windows-1258";
    case 10000:
        return "macintosh";
    default:
        return nullptr;
    }
}

} // namespace

namespace RichText {

int pixelsToTwips(qreal pixels) {
    // Bounded well inside int so that absurd margins cannot overflow.
    const double twips = std::clamp(double(pixels) * TwipsPerPixel, -1.0e9, 1.0e9);
    // lround rounds halves away from zero, so a product of 2.5 gives 3 and -2.5 gives -3.
    return int(std::lround(twips));
}

qreal twipsToPixels(int twips) {
    return qreal(twips) / TwipsPerPixel;
}

int codePageOfCharset(int charset) {
    switch (charset) {
    case 0:
        return 1252; // ANSI
    case 77:
        return 10000; // Mac Roman
    case 128:
        return 932; // Shift-JIS
    case 129:
        return 949; // Hangul
    case 134:
        return 936; // GB2312
    case 136:
        return 950; // Big5
    case 161:
        return 1253; // Greek
    case 162:
        return 1254; // Turkish
    case 163:
        return 1258; // Vietnamese
    case 177:
        return 1255; // Hebrew
    case 178:
        return 1256; // Arabic
    case 186:
        return 1257; // Baltic
    case 204:
        return 1251; // Cyrillic
    case 222:
        return 874; // Thai
    case 238:
        return 1250; // Central European
    case 254:
        return 437; // PC 437
    case 255:
        return 850; // OEM
    default:
        // 0 is no code page. decodeCodePage then finds no decoder name and falls back to the 1252
        // table.
        return 0; // DEFAULT (1), SYMBOL (2) and unknown charsets
    }
}

bool isMultiByteCodePage(int codePage) {
    // These four are exactly the multi-byte pages in decoderName's list. The other pages there map
    // one byte to one character.
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

QString decodeCodePage(int codePage, QByteArrayView bytes) {
    if (const char* name = decoderName(codePage)) {
        // Stateless keeps no state between calls, so each decode stands alone. An invalid decoder,
        // whose name the backend lacks, falls through to the table path.
        QStringDecoder decoder(name, QStringDecoder::Flag::Stateless);
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    // Each byte yields exactly one character, so the text is sized to the byte count and filled in
    // place. For 1250, bytes below 0x80 still go through windows1252, which returns them
    // unchanged.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const uchar byte = uchar(c);
        *out++ =
            QChar(codePage == 1250 && byte >= 0x80 ? Windows1250[byte - 0x80] : windows1252(byte));
    }
    return text;
}

std::optional<QString> decodeByteOrderMarked(QByteArrayView bytes) {
    // The three-byte UTF-8 mark is skipped before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // The decoder reads the mark, takes the byte order from it and drops it.
        QStringDecoder utf16(QStringDecoder::Utf16);
        return QString(utf16(bytes));
    }
    // With no recognised mark, the caller must choose another decoding.
    return std::nullopt;
}

uchar toWindows1250(QChar character) {
    const char16_t c = character.unicode();
    if (c < 0x80)
        return uchar(c);
    // The reverse map is built once, on the first call, from the table's defined entries. Code
    // points with no byte in the page return 0.
    static const QHash<char16_t, uchar> bytes = [] {
        QHash<char16_t, uchar> map;
        for (int i = 0; i < 128; ++i) {
            if (Windows1250[i] != 0xFFFD)
                map.insert(Windows1250[i], uchar(0x80 + i));
        }
        return map;
    }();
    return bytes.value(c, 0);
}

} // namespace RichText
