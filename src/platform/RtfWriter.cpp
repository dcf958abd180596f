#include "platform/RtfWriter.h"

#include "platform/RichText.h"
#include "platform/RtfPicture.h"

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The character formatting RTF expresses, resolved against the document's default font; fonts
// and colours are indexes into the tables being collected.
struct RunFormat {
    int font = 0;
    int halfPoints = 24;
    int foreground = 0; // 0: automatic colour
    int background = 0; // 0: none
    bool bold = false;
    bool italic = false;
    bool strike = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;

    bool operator==(const RunFormat&) const = default;
};

// Writes the body first while collecting fonts and colours, then puts the tables before it.
class Writer {
public:
    explicit Writer(const QTextDocument& document) : m_document(document) {
        m_fonts << document.defaultFont().family(); // \deff0
    }
    QByteArray write();

private:
    void header();
    void paragraph(const QTextBlock& block);
    void paragraphFormat(const QTextBlockFormat& format);
    void runFormat(const RunFormat& format);
    RunFormat resolve(const QTextCharFormat& format);
    int fontIndex(const QString& family);
    int colorIndex(const QBrush& brush);

    void word(const char* name);
    void word(const char* name, int parameter);
    void text(QStringView text);
    void unicode(char16_t unit, uchar fallback);
    void plain(char c);
    void picture(const QTextImageFormat& format);

    const QTextDocument& m_document;
    QStringList m_fonts;
    QList<QRgb> m_colors; // index 0, the automatic colour, is implicit
    QByteArray m_out;
    bool m_needDelimiter = false;
    std::optional<RunFormat> m_run; // the formatting in effect within the current paragraph
};

QByteArray Writer::write() {
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        paragraph(block);
        // RTF ends paragraphs with \par; the last one ends with the document.
        if (block != m_document.lastBlock()) {
            word("par");
            m_out += "\r\n";
            m_needDelimiter = false;
        }
    }
    const QByteArray body = std::exchange(m_out, QByteArray());
    header();
    m_out += body;
    m_out += "}\r\n";
    return m_out;
}

void Writer::header() {
    m_out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1";
    word("deftab", RichText::pixelsToTwips(m_document.defaultTextOption().tabStopDistance()));
    m_out += "\r\n{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out += "{";
        word("f", i);
        word("fnil");
        word("fcharset", 238);
        // A font name ends at ";", so the name cannot contain one.
        text(QString(m_fonts[i]).remove(u';'));
        m_out += ";}";
        m_needDelimiter = false;
    }
    m_out += "}\r\n{\\colortbl;";
    for (const QRgb rgb : std::as_const(m_colors)) {
        word("red", qRed(rgb));
        word("green", qGreen(rgb));
        word("blue", qBlue(rgb));
        m_out += ';';
        m_needDelimiter = false;
    }
    m_out += "}\r\n";
}

void Writer::paragraph(const QTextBlock& block) {
    paragraphFormat(block.blockFormat());
    m_run.reset();
    bool empty = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid() || fragment.length() == 0)
            continue;
        runFormat(resolve(fragment.charFormat()));
        if (fragment.charFormat().isImageFormat())
            for (qsizetype i = 0; i < fragment.length(); ++i)
                picture(fragment.charFormat().toImageFormat());
        else
            text(fragment.text());
        empty = false;
    }
    // An empty paragraph keeps its height through the format of its paragraph mark.
    if (empty)
        runFormat(resolve(block.charFormat()));
}

void Writer::picture(const QTextImageFormat& format) {
    const QVariant resource =
        m_document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    const QImage image = resource.value<QImage>();
    if (image.isNull())
        return; // a picture without its pixels has nothing to show
    // The picture keeps the size it is shown at in the document.
    const qreal width = format.width() > 0 ? format.width() : image.width();
    const qreal height = format.height() > 0 ? format.height() : image.height();
    RtfPicture::Size size;
    size.picwgoal = RichText::pixelsToTwips(width);
    size.pichgoal = RichText::pixelsToTwips(height);
    m_out += RtfPicture::pictGroup(image, size, RtfPicture::Encoding::Png);
    m_needDelimiter = false;
}

void Writer::paragraphFormat(const QTextBlockFormat& format) {
    word("pard");
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        word("qc");
    else if (alignment & Qt::AlignJustify)
        word("qj");
    else if (alignment & Qt::AlignRight)
        word("qr");
    else
        word("ql");
    // Qt's indent level counts in steps of the document's indent width.
    const qreal left = format.leftMargin() + format.indent() * m_document.indentWidth();
    const std::pair<const char*, qreal> lengths[] = {{"li", left},
                                                     {"ri", format.rightMargin()},
                                                     {"fi", format.textIndent()},
                                                     {"sb", format.topMargin()},
                                                     {"sa", format.bottomMargin()}};
    for (const auto& [name, pixels] : lengths) {
        if (const int twips = RichText::pixelsToTwips(pixels))
            word(name, twips);
    }
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        word("pagebb");
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        switch (tab.type) {
        case QTextOption::RightTab:
            word("tqr");
            break;
        case QTextOption::CenterTab:
            word("tqc");
            break;
        case QTextOption::DelimiterTab:
            word("tqdec");
            break;
        case QTextOption::LeftTab:
            break;
        }
        word("tx", RichText::pixelsToTwips(tab.position));
    }
}

void Writer::runFormat(const RunFormat& format) {
    if (m_run == format)
        return;
    m_run = format;
    // \plain resets the character formatting, so only what differs from it follows.
    word("plain");
    word("f", format.font);
    word("fs", format.halfPoints);
    if (format.foreground)
        word("cf", format.foreground);
    if (format.background)
        word("highlight", format.background);
    if (format.bold)
        word("b");
    if (format.italic)
        word("i");
    if (format.strike)
        word("strike");
    switch (format.underline) {
    case QTextCharFormat::SingleUnderline:
        word("ul");
        break;
    case QTextCharFormat::DashUnderline:
        word("uldash");
        break;
    case QTextCharFormat::DotLine:
        word("uld");
        break;
    case QTextCharFormat::DashDotLine:
        word("uldashd");
        break;
    case QTextCharFormat::DashDotDotLine:
        word("uldashdd");
        break;
    case QTextCharFormat::WaveUnderline:
        word("ulwave");
        break;
    case QTextCharFormat::NoUnderline:
    case QTextCharFormat::SpellCheckUnderline:
        break; // spell-check marks are not content
    }
    if (format.vertical == QTextCharFormat::AlignSuperScript)
        word("super");
    else if (format.vertical == QTextCharFormat::AlignSubScript)
        word("sub");
}

RunFormat Writer::resolve(const QTextCharFormat& format) {
    const QFont font = format.font().resolve(m_document.defaultFont());
    RunFormat run;
    run.font = fontIndex(font.family());
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    run.halfPoints = points > 0 ? std::clamp(int(std::lround(points * 2)), 2, 3276) : 24;
    run.foreground = colorIndex(format.foreground());
    run.background = colorIndex(format.background());
    run.bold = font.bold();
    run.italic = font.italic();
    run.strike = font.strikeOut();
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        run.underline = format.underlineStyle();
    else if (font.underline())
        run.underline = QTextCharFormat::SingleUnderline;
    run.vertical = format.verticalAlignment();
    return run;
}

int Writer::fontIndex(const QString& family) {
    const int index = int(m_fonts.indexOf(family));
    if (index >= 0)
        return index;
    m_fonts << family;
    return int(m_fonts.size() - 1);
}

int Writer::colorIndex(const QBrush& brush) {
    if (brush.style() == Qt::NoBrush)
        return 0;
    const QRgb rgb = brush.color().rgb() | 0xFF000000u;
    const int index = int(m_colors.indexOf(rgb));
    if (index >= 0)
        return index + 1;
    m_colors << rgb;
    return int(m_colors.size());
}

void Writer::word(const char* name) {
    m_out += '\\';
    m_out += name;
    m_needDelimiter = true;
}

void Writer::word(const char* name, int parameter) {
    word(name);
    m_out += QByteArray::number(parameter);
}

void Writer::plain(char c) {
    // A letter, digit, space or minus right after a control word would be read as part of it,
    // and some readers (unrtf) drop a run that starts with punctuation glued to the word: a
    // space, which every reader takes as the word's end, always comes between.
    if (m_needDelimiter)
        m_out += ' ';
    m_out += c;
    m_needDelimiter = false;
}

void Writer::unicode(char16_t unit, uchar fallback) {
    // \u takes a signed 16-bit number; the fallback is what readers without Unicode show.
    word("u", int(qint16(unit)));
    if (fallback >= 0x80) {
        m_out += "\\'";
        m_out += QByteArray::number(fallback, 16);
    } else {
        m_out += char(fallback);
    }
    m_needDelimiter = false;
}

void Writer::text(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'\\':
            m_out += "\\\\";
            m_needDelimiter = false;
            continue;
        case u'{':
            m_out += "\\{";
            m_needDelimiter = false;
            continue;
        case u'}':
            m_out += "\\}";
            m_needDelimiter = false;
            continue;
        case u'\t':
            word("tab");
            continue;
        case 0x2028:
            word("line");
            continue;
        case 0x00A0:
            m_out += "\\~";
            m_needDelimiter = false;
            continue;
        case 0x00AD:
            m_out += "\\-";
            m_needDelimiter = false;
            continue;
        case 0x2011:
            m_out += "\\_";
            m_needDelimiter = false;
            continue;
        case 0xFFFC:
            continue; // an image or other object: not written
        default:
            break;
        }
        if (c >= 0x20 && c < 0x7F) {
            plain(char(c));
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            unicode(c, '?');
            unicode(text[++i].unicode(), '?');
        } else if (QChar::isSurrogate(c)) {
            unicode(0xFFFD, '?');
        } else if (c >= 0xA0 && !(c >= 0xFDD0 && c <= 0xFDEF)) {
            // Control characters and Qt's internal frame markers carry no text.
            const uchar fallback = RichText::toWindows1250(QChar(c));
            unicode(c, fallback ? fallback : uchar('?'));
        }
    }
}

} // namespace

QByteArray toRtf(const QTextDocument& document) {
    return Writer(document).write();
}
