/*
 * Tests the binary record reader three ways: it round-trips text written by RecordWriter, reads
 * byte streams built by hand with StreamBytes, and checks that each listed value type can be
 * skipped and that damage is reported with the file name and offset. A reader is driven by calling
 * beginRecord, then nextProperty followed by one read or skip per property, until nextProperty
 * returns false. After its first fault the reader stops: later calls fail, remaining() drops to
 * zero and the first error text is kept.
 */
#include "database/RecordReader.h"

#include "database/RecordWriter.h"
#include "database/StreamBytes.h"

#include <gtest/gtest.h>

namespace {

// Reads one record, skipping every value; returns the reader for inspection.
RecordReader skimRecord(const QByteArray& bytes) {
    // Every error text in the damage test expects this fixed file name.
    RecordReader reader(bytes, QStringLiteral("fixture.db2"));
    QByteArrayView className;
    QByteArrayView name;
    if (reader.beginRecord(&className)) {
        // Stops at the first value that cannot be skipped, so a damaged stream leaves the reader
        // in its failed state for the caller to inspect.
        while (reader.nextProperty(&name) && reader.skipValue()) {
        }
    }
    return reader;
}

} // namespace

TEST(RecordReader, ReadsBackEveryTextTheWriterProduces) {
    // These texts lead the writer to each of its four text types: short ASCII, Czech diacritics,
    // 300 ASCII characters past the short-string limit, CJK, Cyrillic, a surrogate pair, and CR
    // LF.
    const QString texts[] = {
        QStringLiteral("Ahoj"),
        QStringLiteral("Příliš žluťoučký kůň úpěl"),
        QString(300, u'x'),
        QStringLiteral("漢字かな"),
        QStringLiteral("Жук"),
        QStringLiteral("😀 a [Ami]"),
        QStringLiteral("line\r\nline\r\n"),
    };
    RecordWriter writer;
    writer.beginRecord("T");
    for (const QString& text : texts)
        writer.writeText("P", text);
    writer.endRecord();
    const QByteArray bytes = writer.take();

    RecordReader reader(bytes, "mem");
    QByteArrayView className;
    QByteArrayView name;
    ASSERT_TRUE(reader.beginRecord(&className));
    EXPECT_EQ(className, "T");
    for (const QString& text : texts) {
        ASSERT_TRUE(reader.nextProperty(&name));
        QString read;
        ASSERT_TRUE(reader.readText(&read)) << qPrintable(reader.errorText());
        EXPECT_EQ(read, text);
    }
    // nextProperty returning false after the last text, together with remaining() at 0, shows that
    // the record's closing bytes were consumed too.
    EXPECT_FALSE(reader.nextProperty(&name));
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(reader.remaining(), 0);
}

TEST(RecordReader, ReadsIntegersOfEveryWidthAndEightBitText) {
    // Type bytes are written directly where StreamBytes has no helper: 19 with an eight-byte
    // integer, and 6 and 12 carrying 8-bit text with a one-byte and a four-byte length.
    const QByteArray bytes = StreamBytes()
                                 .record("T")
                                 .int8("a", -5)
                                 .int16("b", -300)
                                 .int32("c", 70000)
                                 .name("d")
                                 .byte(19)
                                 .le<qint64>(-5'000'000'000LL)
                                 .name("e")
                                 .byte(6)
                                 .shortString("caf\xE9")
                                 .name("f")
                                 .byte(12)
                                 .le<qint32>(2)
                                 .raw("\xE1z")
                                 .end();
    RecordReader reader(bytes, "mem");
    QByteArrayView className;
    QByteArrayView name;
    ASSERT_TRUE(reader.beginRecord(&className));
    // readInteger widens every stored width to qint64, so one loop checks the four widths;
    // -5'000'000'000 fits only the eight-byte form.
    for (qint64 expected : {-5LL, -300LL, 70000LL, -5'000'000'000LL}) {
        qint64 value = 0;
        ASSERT_TRUE(reader.nextProperty(&name));
        ASSERT_TRUE(reader.readInteger(&value));
        EXPECT_EQ(value, expected);
    }
    // The single bytes 0xE9 and 0xE1 read back as é and á, so 8-bit text is decoded one byte per
    // character and not as UTF-8.
    for (const QString& expected : {QStringLiteral("café"), QStringLiteral("áz")}) {
        QString text;
        ASSERT_TRUE(reader.nextProperty(&name));
        ASSERT_TRUE(reader.readText(&text));
        EXPECT_EQ(text, expected);
    }
    EXPECT_FALSE(reader.nextProperty(&name));
    EXPECT_FALSE(reader.failed());
}

TEST(RecordReader, SkipsEveryValueTypeByItsLayout) {
    // Each value begins with its type byte, as its label names it. Sets end with an empty name,
    // and lists and collections end with a 0 byte. A collection item may carry an Int8 order value
    // before its opening list byte.
    const struct {
        const char* label;
        QByteArray value;
    } cases[] = {
        {"null", StreamBytes().byte(0)},
        {"nil", StreamBytes().byte(13)},
        {"false", StreamBytes().byte(8)},
        {"true", StreamBytes().byte(9)},
        {"Int8", StreamBytes().byte(2).byte(0xFF)},
        {"Int16", StreamBytes().byte(3).le<qint16>(1)},
        {"Int32", StreamBytes().byte(4).le<qint32>(1)},
        {"Int64", StreamBytes().byte(19).le<qint64>(1)},
        {"extended", StreamBytes().byte(5).raw(QByteArray(10, '\x7F'))},
        {"single", StreamBytes().byte(15).le<float>(1.5f)},
        {"double", StreamBytes().byte(21).le<double>(2.5)},
        {"currency", StreamBytes().byte(16).le<qint64>(10000)},
        {"date", StreamBytes().byte(17).le<double>(45000.5)},
        {"identifier", StreamBytes().byte(7).shortString("clWhite")},
        {"String", StreamBytes().byte(6).shortString("x")},
        {"LString", StreamBytes().byte(12).le<qint32>(3).raw("abc")},
        {"UTF8String", StreamBytes().byte(20).le<qint32>(2).raw("\xC3\xA1")},
        {"WString", StreamBytes().byte(18).le<qint32>(1).le<quint16>(0x6F22)},
        {"binary", StreamBytes().byte(10).le<qint32>(4).raw(QByteArray("\0\x01\0\x02", 4))},
        {"set", StreamBytes().byte(11).shortString("fsBold").shortString("fsItalic").byte(0)},
        {"empty set", StreamBytes().byte(11).byte(0)},
        {"list", StreamBytes().byte(1).byte(2).byte(5).byte(6).shortString("x").byte(0)},
        {"nested list", StreamBytes().byte(1).byte(1).byte(9).byte(0).byte(13).byte(0)},
        {"collection",
         StreamBytes()
             .byte(14)
             .byte(2)
             .byte(7) // item with an order value
             .byte(1)
             .name("Caption")
             .byte(6)
             .shortString("A")
             .name("Width")
             .byte(2)
             .byte(64)
             .byte(0)
             .byte(1)
             .name("Items")
             .byte(1)
             .byte(9)
             .byte(0)
             .byte(0) // item without one
             .byte(0)},
        {"empty collection", StreamBytes().byte(14).byte(0)},
    };
    // If a skip consumed too many or too few bytes, the next property would not be named B or its
    // text would not read as "after", so these checks pin the length of each layout.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The value sits between property A and a text property B, so the skip has to land exactly
        // on B.
        const QByteArray bytes =
            StreamBytes().record("T").name("A").raw(c.value).text("B", "after").end();
        RecordReader reader(bytes, "mem");
        QByteArrayView className;
        QByteArrayView name;
        QString text;
        ASSERT_TRUE(reader.beginRecord(&className));
        ASSERT_TRUE(reader.nextProperty(&name));
        ASSERT_TRUE(reader.skipValue()) << qPrintable(reader.errorText());
        ASSERT_TRUE(reader.nextProperty(&name));
        EXPECT_EQ(name, "B");
        ASSERT_TRUE(reader.readText(&text));
        EXPECT_EQ(text, "after");
        EXPECT_FALSE(reader.nextProperty(&name));
        EXPECT_FALSE(reader.failed());
    }
}

TEST(RecordReader, ReportsDamageWithFileAndOffset) {
    // The record prefix and name "A" take nine bytes, so a bad type byte is reported at 9 and a
    // bad four-byte length, which follows it, at 10.
    const StreamBytes record = StreamBytes().record("T").name("A"); // value starts at offset 9
    StreamBytes deepLists = StreamBytes(record);
    // Forty list openings and 41 closing zeros. The reader faults at offset 41, which is the 33rd
    // opening byte (41 - 9 = 32 bytes in), so it accepts fewer nesting levels than are written
    // here.
    for (int i = 0; i < 40; ++i)
        deepLists.byte(1);
    for (int i = 0; i < 41; ++i)
        deepLists.byte(0);
    // In the length cases the remaining bytes are what follows the length field: "abc" plus the
    // two bytes end() appends make 5. A wide string of 0x40000000 characters at two bytes each
    // needs 2147483648 bytes, more than a qint32 holds, and the message shows it in full. For the
    // collection item, type 14 at 9 and an Int8 order value at 10 and 11 leave byte 6 at 12, where
    // a list byte must be. For children, record("T") ends at 7, the 0 there closes the properties
    // and the 1 at 8 would open a child.
    const struct {
        const char* label;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"wrong signature", StreamBytes().raw("TPF1").shortString("T").byte(0).end(),
         "at offset 0: the record does not start with TPF0"},
        {"class name cut short", StreamBytes().raw("TPF0").byte(5).raw("TG"),
         "at offset 5: unexpected end of data"},
        {"unknown value type", StreamBytes(record).byte(22).end(),
         "at offset 9: unknown value type 22"},
        {"length beyond the data", StreamBytes(record).byte(20).le<qint32>(1000).raw("abc").end(),
         "at offset 10: length 1000 exceeds the 5 bytes that remain"},
        {"negative length", StreamBytes(record).byte(12).le<qint32>(-1).end(),
         "at offset 10: negative length -1"},
        {"wide string beyond the data", StreamBytes(record).byte(18).le<qint32>(0x40000000).end(),
         "at offset 10: length 2147483648 exceeds the 2 bytes that remain"},
        {"nesting too deep", deepLists, "at offset 41: values nested too deeply"},
        {"collection item without a list", StreamBytes(record).byte(14).byte(2).byte(1).byte(6),
         "at offset 12: a collection item does not start with a list"},
        {"record with children", StreamBytes().record("T").byte(0).byte(1),
         "at offset 8: the record has children"},
        {"truncated value", StreamBytes(record).byte(4).raw("\x01\x02"),
         "at offset 10: unexpected end of data"},
    };
    // skimRecord stops at the first failing call, so the error text checked is always the first
    // fault's.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const RecordReader reader = skimRecord(c.bytes);
        ASSERT_TRUE(reader.failed());
        EXPECT_EQ(reader.errorText(), "Error reading file fixture.db2 " + c.expected);
    }
}

TEST(RecordReader, RefusesAValueOfTheWrongKindAndStopsAfterAFault) {
    // The record prefix plus the name "Cell" put the Int8 type byte at offset 12.
    const QByteArray bytes = StreamBytes().record("T").int8("Cell", 1).text("Next", "x").end();
    RecordReader reader(bytes, "mem");
    QByteArrayView className;
    QByteArrayView name;
    QString text;
    bool flag = false;
    ASSERT_TRUE(reader.beginRecord(&className));
    ASSERT_TRUE(reader.nextProperty(&name));
    // readText refuses an Int8 value and does not convert it to text.
    EXPECT_FALSE(reader.readText(&text));
    EXPECT_EQ(reader.errorText(),
              "Error reading file mem at offset 12: expected a text value, found value type 2");
    // Once failed, nothing reads and the first error stays.
    EXPECT_FALSE(reader.nextProperty(&name));
    EXPECT_FALSE(reader.readBool(&flag));
    EXPECT_FALSE(reader.skipValue());
    // A failed reader reports nothing left, so loops that test remaining() end as well.
    EXPECT_EQ(reader.remaining(), 0);
    EXPECT_TRUE(reader.errorText().contains("offset 12"));
}
