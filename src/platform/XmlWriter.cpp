/*
 * Builds an XML document as text in m_text, in the order the calls come, and saves it as UTF-8.
 * Every piece of text passes through allowedText: directly in cdataSection, and through escaped
 * for characters, textElement and attribute values. startElement pushes each name onto m_open and
 * endElement pops the innermost one for its end tag, while emptyElement, textElement and
 * cdataElement close themselves and never touch that stack.
 */
#include "platform/XmlWriter.h"

#include <QSaveFile>

namespace {

// True for the code points XML 1.0 permits: tab, LF, CR, U+0020–U+D7FF, U+E000–U+FFFD and
// U+10000–U+10FFFF.
bool allowed(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

QString attributeText(const XmlWriter::Attributes& attributes) {
    QString text;
    // Each value is escaped as an attribute, so a double quote inside it cannot end the quoted
    // value.
    for (const auto& [name, value] : attributes)
        text += u' ' + name + QStringLiteral("=\"") + XmlWriter::escaped(value, true) + u'"';
    return text;
}

} // namespace

QString XmlWriter::allowedText(const QString& text) {
    // Most texts hold nothing to drop: they are returned without a copy.
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // The scan is coarse: any unit from U+D800 up stops it, whether allowed or not, and the
        // slow path below sorts each one out with allowed().
        if (c < 0x20 ? !(c == 0x9 || c == 0xA || c == 0xD) : (c >= 0xD800 || c == 0xFFFE))
            break;
    }
    if (i == n)
        return text;
    // Example: for "a\x01b" the scan stops at i = 1, result starts as "a", the 0x01 is dropped and
    // "b" appended, giving "ab".
    QString result = text.left(i);
    result.reserve(n);
    while (i < n) {
        const QChar c = text[i];
        // A high surrogate followed by a low one encodes a code point in U+10000–U+10FFFF, which
        // is always permitted, so the pair is copied whole; any unpaired surrogate falls through
        // to the next check and is dropped.
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            result += c;
            result += text[i + 1];
            i += 2;
            continue;
        }
        if (!c.isSurrogate() && allowed(c.unicode()))
            result += c;
        ++i;
    }
    return result;
}

QString XmlWriter::escaped(const QString& text, bool attribute) {
    const QString clean = allowedText(text);
    QString result;
    result.reserve(clean.size() + 16);
    for (const QChar c : clean) {
        switch (c.unicode()) {
        case u'&':
            result += QStringLiteral("&amp;");
            break;
        case u'<':
            result += QStringLiteral("&lt;");
            break;
        case u'>':
            result += QStringLiteral("&gt;");
            break;
        case u'"':
            result += attribute ? QStringLiteral("&quot;") : QStringLiteral("\"");
            break;
        case u'\n':
        case u'\r':
        case u'\t':
            // Attribute values lose raw line breaks and tabs to normalisation.
            if (attribute)
                result += QStringLiteral("&#%1;").arg(c.unicode());
            else
                result += c;
            break;
        default:
            result += c;
        }
    }
    return result;
}

QString XmlWriter::cdataSection(const QString& text) {
    QString body = allowedText(text);
    // "]]>" would close the section: the "]]" stays in one section, the ">" opens the next.
    body.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
    // Example: "a]]>b" becomes "<![CDATA[a]]]]><![CDATA[>b]]>".
    return QStringLiteral("<![CDATA[") + body + QStringLiteral("]]>");
}

void XmlWriter::declaration(bool standalone) {
    m_text += standalone
                  ? QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>")
                  : QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
}

void XmlWriter::startElement(const QString& name, const Attributes& attributes) {
    m_text += u'<' + name + attributeText(attributes) + u'>';
    m_open.append(name);
}

void XmlWriter::endElement() {
    // With no open element the call writes nothing, rather than an unmatched end tag.
    if (m_open.isEmpty())
        return;
    m_text += QStringLiteral("</") + m_open.takeLast() + u'>';
}

void XmlWriter::emptyElement(const QString& name, const Attributes& attributes) {
    m_text += u'<' + name + attributeText(attributes) + QStringLiteral("/>");
}

void XmlWriter::textElement(const QString& name, const QString& value) {
    m_text += u'<' + name + u'>' + escaped(value) + QStringLiteral("</") + name + u'>';
}

void XmlWriter::cdataElement(const QString& name, const QString& value) {
    m_text += u'<' + name + u'>' + cdataSection(value) + QStringLiteral("</") + name + u'>';
}

void XmlWriter::characters(const QString& text) {
    m_text += escaped(text);
}

void XmlWriter::cdata(const QString& text) {
    m_text += cdataSection(text);
}

void XmlWriter::lineBreak() {
    m_text += QStringLiteral("\r\n");
}

bool XmlWriter::save(const QString& path, QString* error) const {
    QSaveFile file(path);
    const QByteArray bytes = toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any existing file as it was; if open fails, the write and the commit are
    // skipped.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
