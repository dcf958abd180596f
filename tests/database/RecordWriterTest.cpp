/*
 * Checks which value type RecordWriter picks for texts and integers, and how it frames records, by
 * comparing its bytes with streams built by StreamBytes. The bytes are compared as spaced hex so
 * that a failure shows the differing byte. Each helper writes a single property on a fresh writer
 * and take() returns the bytes.
 */
#include "database/RecordWriter.h"

#include "database/StreamBytes.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// A property written outside any record, so the bytes are only the name, the type byte and the
// payload.
QByteArray writtenText(const QString& text) {
    RecordWriter writer;
    writer.writeText("P", text);
    return writer.take();
}

QByteArray writtenInteger(qint32 value) {
    RecordWriter writer;
    writer.writeInteger("P", value);
    return writer.take();
}

struct TextCase {
    const char* label;
    QString text;
    QByteArray expected; // property name "P", type byte and payload
};

// Builds a WString payload: one little-endian 16-bit unit per QChar. A surrogate pair therefore
// gives two units, which is why the emoji case has length 2.
QByteArray utf16le(const QString& text) {
    StreamBytes bytes;
    for (QChar c : text)
        bytes.le<quint16>(c.unicode());
    return bytes;
}

// The cases fit this rule. ASCII-only text is a String up to 255 bytes and an LString beyond that.
// Other text becomes a UTF8String when its UTF-8 form is shorter than its UTF-16 form, and a
// WString otherwise. For example, "aЖ" is 3 UTF-8 bytes against 4 UTF-16 bytes, while "Жук" ties
// at 6 and the emoji at 4, so both stay WString. The WString length counts 16-bit units; the other
// lengths count bytes.
std::vector<TextCase> textCases() {
    const QString czech = QStringLiteral("Příliš žluťoučký kůň");
    const QByteArray czechUtf8 = czech.toUtf8();
    const QString cjk = QStringLiteral("漢字");
    const QString cyrillic = QStringLiteral("Жук");
    const QString emoji = QStringLiteral("😀");
    const QString ascii255(255, u'a');
    const QString ascii300(300, u'b');
    return {
        {"Czech diacritics: UTF8String", czech,
         StreamBytes().name("P").byte(20).le<qint32>(czechUtf8.size()).raw(czechUtf8)},
        {"short ASCII: String", QStringLiteral("Ahoj"),
         StreamBytes().name("P").byte(6).shortString("Ahoj")},
        {"255 ASCII bytes: still String", ascii255,
         StreamBytes().name("P").byte(6).shortString(ascii255.toLatin1())},
        {"300 ASCII bytes: LString", ascii300,
         StreamBytes().name("P").byte(12).le<qint32>(300).raw(ascii300.toLatin1())},
        {"CJK only: WString", cjk,
         StreamBytes().name("P").byte(18).le<qint32>(2).raw(utf16le(cjk))},
        {"two-byte letters only: WString", cyrillic,
         StreamBytes().name("P").byte(18).le<qint32>(3).raw(utf16le(cyrillic))},
        {"one ASCII letter tips two-byte text to UTF8String", QStringLiteral("aЖ"),
         StreamBytes().name("P").byte(20).le<qint32>(3).raw("a\xD0\x96")},
        {"surrogate pair: WString", emoji,
         StreamBytes().name("P").byte(18).le<qint32>(2).raw(utf16le(emoji))},
        {"CR LF stays ASCII", QStringLiteral("a\r\nb"),
         StreamBytes().name("P").byte(6).shortString("a\r\nb")},
    };
}

} // namespace

TEST(RecordWriter, ChoosesTheTextTypeByTheEncodedForm) {
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(writtenText(c.text).toHex(' '), c.expected.toHex(' '));
    }
}

TEST(RecordWriter, LeavesEmptyTextOut) {
    RecordWriter writer;
    // A null text and an empty text both write nothing, not even the property name, so size()
    // stays 0.
    writer.writeText("Cell", QString());
    writer.writeText("Cell", QStringLiteral(""));
    EXPECT_EQ(writer.size(), 0);
}

TEST(RecordWriter, ChoosesTheSmallestIntegerType) {
    constexpr qint32 min32 = std::numeric_limits<qint32>::min();
    constexpr qint32 max32 = std::numeric_limits<qint32>::max();
    const struct {
        qint32 value;
        QByteArray expected;
    } cases[] = {
        {0, StreamBytes().name("P").byte(2).byte(0)},
        {-128, StreamBytes().name("P").byte(2).byte(0x80)},
        {127, StreamBytes().name("P").byte(2).byte(0x7F)},
        {-129, StreamBytes().name("P").byte(3).le<qint16>(-129)},
        {128, StreamBytes().name("P").byte(3).le<qint16>(128)},
        {-32768, StreamBytes().name("P").byte(3).le<qint16>(-32768)},
        {32767, StreamBytes().name("P").byte(3).le<qint16>(32767)},
        {-32769, StreamBytes().name("P").byte(4).le<qint32>(-32769)},
        {32768, StreamBytes().name("P").byte(4).le<qint32>(32768)},
        {min32, StreamBytes().name("P").byte(4).le<qint32>(min32)},
        {max32, StreamBytes().name("P").byte(4).le<qint32>(max32)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(writtenInteger(c.value).toHex(' '), c.expected.toHex(' '));
    }
}

TEST(RecordWriter, FramesRecordsAndBooleans) {
    RecordWriter writer(4); // smaller than the output: the buffer must grow
    writer.beginRecord("TGridCellIO");
    writer.writeBool("HasProp", false);
    writer.writeBool("FullGrid", true);
    writer.endRecord();
    const QByteArray expected = StreamBytes()
                                    .record("TGridCellIO")
                                    .boolean("HasProp", false)
                                    .boolean("FullGrid", true)
                                    .end();
    // record and end frame the two booleans, which StreamBytes builds independently of the writer.
    EXPECT_EQ(writer.take().toHex(' '), expected.toHex(' '));
    EXPECT_EQ(writer.size(), 0);
    // take() leaves the writer empty, so a second call returns no bytes.
    EXPECT_TRUE(writer.take().isEmpty());
}
