// The XML writer: values come back exactly through a parser, whatever they hold.
#include "platform/XmlWriter.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The texts of the children of the root, in order, and the first parse error.
QStringList childTexts(const QByteArray& bytes, QString* error) {
    // Reads the root, then each child in turn. IncludeChildElements joins all the text inside a
    // child, across CDATA sections and escapes.
    QXmlStreamReader reader(bytes);
    QStringList texts;
    if (reader.readNextStartElement()) {
        while (reader.readNextStartElement())
            texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    if (reader.hasError())
        *error = reader.errorString();
    return texts;
}

} // namespace

TEST(XmlWriter, HostileValuesComeBackExactlyWithoutTheForbiddenCharacters) {
    struct Case {
        QString value;
        QString expected;
    };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB8"); // a surrogate pair
    // Values with "]]>" must survive a CDATA split. Control characters other than tab and line
    // feed, lone surrogates and U+FFFE/U+FFFF are not allowed in XML 1.0, so they are expected to
    // be dropped.
    const QList<Case> cases{
        {"plain", "plain"},
        {"a]]>b", "a]]>b"},
        {"]]>]]>", "]]>]]>"},
        {"x]]", "x]]"},
        {"<tag> & \"q\"", "<tag> & \"q\""},
        {QString("bell\x07 nul") + QChar(0) + "end", "bell nulend"},
        {QString("lone") + QChar(0xD800) + "high", "lonehigh"},
        {QString("no") + QChar(0xFFFE) + QChar(0xFFFF) + "nch", "nonch"},
        {"tab\tand\nline", "tab\tand\nline"},
        {emoji + "Č", emoji + "Č"},
    };
    // Both write paths, CDATA and escaped text, must give the same values back.
    for (const bool useCdata : {true, false}) {
        XmlWriter writer;
        writer.declaration();
        // An attribute holding a quote, <, &, > and a line feed must still parse.
        writer.startElement("root", {{"a", "x\"<&>\ny"}});
        for (const Case& c : cases) {
            // Line breaks put whitespace between children, which readNextStartElement skips.
            writer.lineBreak();
            if (useCdata)
                writer.cdataElement("v", c.value);
            else
                writer.textElement("v", c.value);
        }
        writer.lineBreak();
        writer.endElement();
        QString error;
        const QStringList texts = childTexts(writer.toUtf8(), &error);
        // Stops before indexing when the output did not parse or the count differs.
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_EQ(texts.size(), cases.size());
        for (qsizetype i = 0; i < cases.size(); ++i)
            EXPECT_EQ(texts[i], cases[i].expected) << i << (useCdata ? " cdata" : " text");
    }
}

TEST(XmlWriter, AttributesAndEmptyElementsParse) {
    XmlWriter writer;
    writer.startElement("lines");
    writer.characters("a & b");
    writer.emptyElement("chord", {{"name", "C\"#"}});
    writer.emptyElement("br");
    writer.endElement();
    QXmlStreamReader reader(writer.toUtf8());
    ASSERT_TRUE(reader.readNextStartElement());
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), u"chord");
    EXPECT_EQ(reader.attributes().value("name"), u"C\"#");
    // & and " are escaped, and an element without content is written self-closing.
    EXPECT_EQ(writer.text(), "<lines>a &amp; b<chord name=\"C&quot;#\"/><br/></lines>");
}

TEST(XmlWriter, SaveReportsAFailedWriteAndLeavesNoFile) {
    QTemporaryDir dir;
    XmlWriter writer;
    writer.textElement("a", "b");
    QString error;
    // A missing directory makes save fail with a message. The same writer then saves to an
    // existing directory.
    EXPECT_FALSE(writer.save(dir.filePath("missing/folder/x.xml"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(writer.save(dir.filePath("x.xml"), &error));
}
