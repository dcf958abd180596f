// Bytes that open with a byte-order mark are decoded by it and lose it; other bytes are left to
// the caller's own rule.
#include "platform/RichText.h"

#include <QByteArrayView>
#include <gtest/gtest.h>

namespace {

// One row of the table: a label printed on failure, the input bytes and the expected result. An
// empty optional means the decoder declined because there is no mark at the start.
struct MarkCase {
    const char* name;
    QByteArray bytes;
    std::optional<QString> text;
};

// Non-ASCII text, so decoding with the wrong one of the three marks gives a different string
// instead of passing by chance.
const QString Word = QString::fromUtf8("Žluťoučký kůň");

// Writes each QChar as two bytes in the chosen order, independent of the decoder under test.
// Example: 'A' (0x0041) gives 00 41 big-endian and 41 00 little-endian.
QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1}
                           : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

} // namespace

TEST(ByteOrderMark, DecidesTheEncodingAndIsDropped) {
    const MarkCase cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF" + Word.toUtf8(), Word},
        {"UTF-16 LE mark", QByteArray("\xFF\xFE") + utf16(Word, false), Word},
        {"UTF-16 BE mark", QByteArray("\xFE\xFF") + utf16(Word, true), Word},
        {"a mark alone", "\xEF\xBB\xBF", QString()},
        {"UTF-8 without a mark", Word.toUtf8(), std::nullopt},
        {"a cut UTF-8 mark", "\xEF\xBB", std::nullopt},
        {"a mark not at the start", "x\xEF\xBB\xBFy", std::nullopt},
        {"no bytes", QByteArray(), std::nullopt},
    };
    // "a mark alone" expects an empty but present QString, which must stay distinct from
    // std::nullopt.
    for (const MarkCase& c : cases)
        EXPECT_EQ(RichText::decodeByteOrderMarked(QByteArrayView(c.bytes)), c.text) << c.name;
}
