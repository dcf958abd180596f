#include "database/Utf8Text.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// Whether Qt reads `bytes` without a fault into a text without noncharacters that it writes
// back into the same bytes (a leading byte-order mark is dropped, so it is not).
bool plainForQt(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.toUtf8() != bytes)
        return false;
    const QList<uint> codePoints = text.toUcs4();
    return std::none_of(codePoints.begin(), codePoints.end(),
                        [](uint c) { return QChar::isNonCharacter(c); });
}

void expectSameAsQt(const QByteArray& bytes) {
    const QString expected = QString::fromUtf8(bytes);
    const QString decoded = utf8ToString(bytes);
    ASSERT_EQ(decoded, expected) << "input " << bytes.toHex(' ').constData();
    const bool plain = isPlainUtf8(bytes);
    ASSERT_EQ(plain, plainForQt(bytes)) << "input " << bytes.toHex(' ').constData();
    if (plain) {
        ASSERT_EQ(utf16Length(bytes), expected.size()) << "input " << bytes.toHex(' ').constData();
    }
    ASSERT_EQ(isAscii(bytes),
              std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        << "input " << bytes.toHex(' ').constData();
}

} // namespace

TEST(Utf8Text, MatchesQtOnTypicalAndMalformedText) {
    const QByteArray cases[] = {
        "",
        "plain ASCII longer than eight bytes",
        "P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD", // Czech
        "\xE6\xBC\xA2\xE5\xAD\x97",                                          // CJK
        "\xF0\x9F\x98\x80 emoji",                                            // 4 bytes
        "\xEF\xBB\xBF"
        "after a byte-order mark",
        "\xEF\xBF\xBE\xEF\xBF\xBF",   // noncharacters U+FFFE, U+FFFF
        "\xC3",                       // cut short
        "ab\xE6\xBC",                 // cut short
        "\xC0\x80 \xC1\xBF",          // overlong two-byte forms
        "\xE0\x80\x80",               // overlong three-byte form
        "\xED\xA0\x80",               // an encoded surrogate
        "\xF4\x90\x80\x80",           // beyond U+10FFFF
        "\xF5\x80\x80\x80 \xFF \xFE", // bytes that never start a sequence
        "\x80 lone continuation",
        "\xC3\x28 bad continuation",
        "\xEF\xB7\x90 \xF4\x8F\xBF\xBF",              // noncharacters U+FDD0, U+10FFFF
        "\xED\x9F\xBF \xEE\x80\x80 \xF4\x8F\xBF\xBD", // the last before and first after
        "a long run of ASCII before \xC5\x99\xC3\xA1 letters that cross a block \xC5",
    };
    for (const QByteArray& bytes : cases)
        expectSameAsQt(bytes);
}

TEST(Utf8Text, MatchesQtOnEveryShortSequence) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const char bytes[] = {char(a), char(b), char(0x80 | (a ^ b) % 64)};
            expectSameAsQt(QByteArray(bytes, 2));
            expectSameAsQt(QByteArray(bytes, 3));
        }
    }
}

TEST(Utf8Text, MatchesQtOnRandomText) {
    std::mt19937 random(99);
    // The first pieces are ASCII and two-byte letters, which the fast path takes; the later
    // ones (longer sequences) and stray bytes send the text to Qt.
    const QByteArray pieces[] = {"a",
                                 "text ",
                                 "\xC5\x99",
                                 "\xC3\xA1",
                                 "\r\n",
                                 "[Ami]",
                                 "sixteen byte run",
                                 "\xE6\xBC\xA2",
                                 "\xF0\x9F\x98\x80",
                                 "\xEF\xBF\xBF"};
    for (int round = 0; round < 20000; ++round) {
        const bool onlyShortSequences = round % 2 == 0;
        const size_t kinds = onlyShortSequences ? 7 : std::size(pieces);
        QByteArray bytes;
        const int length = int(random() % 160); // long enough for several 64-byte blocks
        for (int i = 0; i < length; ++i) {
            if (!onlyShortSequences && random() % 16 == 0)
                bytes += char(random() % 256);
            else
                bytes += pieces[random() % kinds];
        }
        expectSameAsQt(bytes);
    }
}

TEST(Utf8Text, EncodesExactlyAsQt) {
    std::mt19937 random(5);
    const QString pieces[] = {QStringLiteral("a"),    QStringLiteral("plain words "),
                              QStringLiteral("ř"),    QStringLiteral("žluťoučký "),
                              QStringLiteral("\r\n"), QStringLiteral("߿"), // U+07FF
                              QStringLiteral("漢"),   QStringLiteral("😀"),
                              QString(QChar(0xD800)), QString(QChar(0xDC00))};
    for (int round = 0; round < 20000; ++round) {
        const size_t kinds = round % 2 == 0 ? 6 : std::size(pieces);
        QString text;
        const int length = int(random() % 60);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % kinds];
        QByteArray buffer(utf8Capacity(text.size()), '\0');
        const char* end = appendUtf8(buffer.data(), text);
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        const QByteArray expected = encoder.encode(text);
        ASSERT_EQ(QByteArray(buffer.constData(), end - buffer.constData()), expected)
            << qPrintable(text);
    }
}
