#include "platform/RtfReader.h"

#include "platform/RichText.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// The stack holds at most this many groups plus the outermost state. Braces beyond that are only
// counted.
constexpr size_t MaxGroupDepth = 1000;
constexpr int MaxTabStops = 64;
// Twip lengths are clamped to plus or minus this value, and picture goal sizes to 0 up to it.
constexpr int MaxTwips = 31680; // 22 inches, the widest page word processors accept
constexpr int MaxFontNameLength = 256;
constexpr int MaxUnicodeSkip = 16;
// Names are cut to one character past this length, so an overlong word matches no keyword.
constexpr size_t MaxWordLength = 32; // longer control words exist in no RTF version
// Picture data beyond 64 MiB is dropped, whether it comes as hex or as binary.
constexpr qsizetype MaxPictureBytes = 64 * 1024 * 1024;
constexpr int MaxPictureScale = 1000; // per cent

// End marks the end of the input. A backslash that is the input's last byte also yields End.
enum class TokenType { End, GroupStart, GroupEnd, Word, Symbol, Hex, Text };

// One lexical element of RTF.
struct Token {
    TokenType type = TokenType::End;
    std::string_view text = {}; // the control word's name, or the text run
    int parameter = 0;
    bool hasParameter = false;
    uchar value = 0; // the control symbol, or the byte of \'hh
};

// Bytes that end a text run: RTF syntax, and source line breaks and NULs, which carry no meaning.
bool endsText(char c) {
    return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n' || c == '\0';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives the value of a hexadecimal digit in either case, or -1 for any other byte.
int hexDigit(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Splits RTF into group braces, control words and symbols, hex bytes and text runs.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view data) : m_data(data) {}

    Token next();
    // Steps over the binary data that follows \binN and gives it.
    std::string_view take(int count) {
        // A negative count takes nothing, and a count past the end takes only what is left, so
        // m_pos never passes the data's end.
        const size_t length = std::min(size_t(std::max(count, 0)), m_data.size() - m_pos);
        const std::string_view taken = m_data.substr(m_pos, length);
        m_pos += length;
        return taken;
    }
    // True when only spaces, tabs, line breaks and NULs remain. read uses it to detect data after
    // the document's closing brace.
    bool onlyWhitespaceLeft() const;

private:
    Token control();

    std::string_view m_data;
    size_t m_pos = 0;
};

// Skips line breaks and NULs and returns each brace or control as one token. Any other byte starts
// a text run that lasts up to the next byte for which endsText holds, so spaces and tabs stay
// inside runs.
Token Tokenizer::next() {
    while (m_pos < m_data.size()) {
        switch (m_data[m_pos]) {
        case '\r':
        case '\n':
        case '\0':
            ++m_pos;
            continue;
        case '{':
            ++m_pos;
            return {TokenType::GroupStart};
        case '}':
            ++m_pos;
            return {TokenType::GroupEnd};
        case '\\':
            return control();
        default:
            break;
        }
        const size_t start = m_pos;
        while (m_pos < m_data.size() && !endsText(m_data[m_pos]))
            ++m_pos;
        return {TokenType::Text, m_data.substr(start, m_pos - start)};
    }
    return {};
}

// Called with m_pos on a backslash. A letter starts a control word: its name, an optional signed
// decimal parameter and one space delimiter are consumed. Any other byte is a control symbol,
// except that \' followed by two hex digits becomes a Hex token.
Token Tokenizer::control() {
    ++m_pos; // the backslash
    if (m_pos >= m_data.size())
        return {};
    const char c = m_data[m_pos];
    if (isLetter(c)) {
        const size_t start = m_pos;
        while (m_pos < m_data.size() && isLetter(m_data[m_pos]))
            ++m_pos;
        Token token{TokenType::Word,
                    m_data.substr(start, std::min(m_pos - start, MaxWordLength + 1))};
        // A minus sign counts only when a digit follows it. In "\b-x" the minus stays in the text.
        const bool negative =
            m_pos + 1 < m_data.size() && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1]);
        if (negative)
            ++m_pos;
        if (m_pos < m_data.size() && isDigit(m_data[m_pos])) {
            qint64 value = 0;
            for (; m_pos < m_data.size() && isDigit(m_data[m_pos]); ++m_pos)
                value = std::min<qint64>(value * 10 + (m_data[m_pos] - '0'), qint64(INT_MAX) + 1);
            token.hasParameter = true;
            token.parameter = int(std::clamp<qint64>(negative ? -value : value, INT_MIN, INT_MAX));
        }
        if (m_pos < m_data.size() && m_data[m_pos] == ' ')
            ++m_pos; // the delimiter belongs to the control word
        return token;
    }
    ++m_pos;
    if (c == '\'') {
        // Example: \'e9 gives the byte 0xE9. A lone \'e followed by a non-hex byte loses its one
        // digit.
        const int high = m_pos < m_data.size() ? hexDigit(m_data[m_pos]) : -1;
        const int low = m_pos + 1 < m_data.size() ? hexDigit(m_data[m_pos + 1]) : -1;
        if (high >= 0 && low >= 0) {
            m_pos += 2;
            return {TokenType::Hex, {}, 0, false, uchar(high * 16 + low)};
        }
        if (high >= 0)
            ++m_pos; // half a byte is dropped with its escape
    }
    // A malformed \' stays a symbol that nothing handles.
    return {TokenType::Symbol, {}, 0, false, uchar(c)};
}

bool Tokenizer::onlyWhitespaceLeft() const {
    return std::all_of(m_data.begin() + m_pos, m_data.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
    });
}

// Font names keep printable characters only: breaks, objects and invisible marks name no font.
bool isFontNameCharacter(QChar c) {
    return c.isPrint() && c != QChar::LineSeparator && c != QChar::ParagraphSeparator &&
           c != QChar::ObjectReplacementCharacter;
}

// Character formatting in effect; fonts and colours are table indexes.
struct CharState {
    // -1 means the \deff font, which is looked up when a run is flushed, so the default font
    // applies even to runs read before \deff changes.
    int font = -1; // the default font (\deff)
    // 24 half-points is 12 pt, and \fs without a positive parameter restores it.
    int halfPoints = 24;
    int foreground = -1; // automatic
    int background = -1; // none
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;

    // Equality decides whether new text joins the pending run or the run is inserted first.
    bool operator==(const CharState&) const = default;
};

// Paragraph formatting in effect; lengths in twips.
struct ParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int firstLine = 0;
    int before = 0;
    int after = 0;
    bool pageBreakBefore = false;
    // A \tqr, \tqc or \tqdec applies only to the next \tx, which resets it to a left tab.
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    QList<QTextOption::Tab> tabs;
};

enum class Destination { Body, FontTable, ColorTable, Picture, Skipped };

// What a group may change; RTF restores it when the group ends.
struct GroupState {
    Destination destination = Destination::Body;
    int unicodeSkip = 1;       // fallback characters after \uN
    bool shapePicture = false; // inside "\*\shppict": its picture is the one to show
    CharState chars;
    ParagraphState paragraph;
};

// A font of the font table.
struct FontEntry {
    QString name;
    int codePage = 0; // 0: the document's
};

// What a control word does.
enum class Kw {
    DocumentCodePage,
    AnsiCodePage,
    DefaultFont,
    DefaultTab,
    UnicodeSkip,
    Unicode,
    FontTable,
    ColorTable,
    Skip,
    Picture,
    ShapePicture,
    PictureType,
    PictureGoalWidth,
    PictureGoalHeight,
    PictureScaleX,
    PictureScaleY,
    Font,
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    Paragraph,
    Character,
    Page,
    ParagraphDefault,
    Align,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    TabType,
    TabPosition,
    PageBreakBefore,
    Plain,
    Bold,
    Italic,
    Underline,
    Strike,
    Vertical,
    Hidden,
    FontSize,
    Foreground,
    Background,
};

// A control word the reader acts on, with the value it stands for.
struct Keyword {
    Kw kind;
    // The word's fixed meaning: a code page, a character, an alignment, a tab type, a vertical
    // alignment, an underline style or a picture type. Words that take their RTF parameter leave
    // it 0.
    int value = 0;
};

// The table is built once, on first use. Its keys view string literals, so they stay valid for the
// program's life.
const std::unordered_map<std::string_view, Keyword>& keywords() {
    using U = QTextCharFormat;
    static const std::unordered_map<std::string_view, Keyword> table = [] {
        std::unordered_map<std::string_view, Keyword> t = {
            {"ansi", {Kw::DocumentCodePage, 1252}},
            {"mac", {Kw::DocumentCodePage, 10000}},
            {"pc", {Kw::DocumentCodePage, 437}},
            {"pca", {Kw::DocumentCodePage, 850}},
            {"ansicpg", {Kw::AnsiCodePage}},
            {"deff", {Kw::DefaultFont}},
            {"deftab", {Kw::DefaultTab}},
            {"uc", {Kw::UnicodeSkip}},
            {"u", {Kw::Unicode}},
            {"fonttbl", {Kw::FontTable}},
            {"colortbl", {Kw::ColorTable}},
            {"pict", {Kw::Picture}},
            {"shppict", {Kw::ShapePicture}},
            // The picture formats Qt decodes; any other leaves the picture out.
            {"pngblip", {Kw::PictureType, 1}},
            {"jpegblip", {Kw::PictureType, 2}},
            {"wmetafile", {Kw::PictureType, 0}},
            {"emfblip", {Kw::PictureType, 0}},
            {"macpict", {Kw::PictureType, 0}},
            {"dibitmap", {Kw::PictureType, 0}},
            {"wbitmap", {Kw::PictureType, 0}},
            {"pmmetafile", {Kw::PictureType, 0}},
            {"picwgoal", {Kw::PictureGoalWidth}},
            {"pichgoal", {Kw::PictureGoalHeight}},
            {"picscalex", {Kw::PictureScaleX}},
            {"picscaley", {Kw::PictureScaleY}},
            {"f", {Kw::Font}},
            {"fcharset", {Kw::FontCharset}},
            {"cpg", {Kw::FontCodePage}},
            {"red", {Kw::Red}},
            {"green", {Kw::Green}},
            {"blue", {Kw::Blue}},
            {"par", {Kw::Paragraph}},
            {"sect", {Kw::Paragraph}},
            {"row", {Kw::Paragraph}},
            {"nestrow", {Kw::Paragraph}},
            {"page", {Kw::Page}},
            // Table cells become tab-separated text.
            {"tab", {Kw::Character, '\t'}},
            {"cell", {Kw::Character, '\t'}},
            {"nestcell", {Kw::Character, '\t'}},
            {"line", {Kw::Character, 0x2028}},
            {"emdash", {Kw::Character, 0x2014}},
            {"endash", {Kw::Character, 0x2013}},
            {"emspace", {Kw::Character, 0x2003}},
            {"enspace", {Kw::Character, 0x2002}},
            {"qmspace", {Kw::Character, 0x2005}},
            {"bullet", {Kw::Character, 0x2022}},
            {"lquote", {Kw::Character, 0x2018}},
            {"rquote", {Kw::Character, 0x2019}},
            {"ldblquote", {Kw::Character, 0x201C}},
            {"rdblquote", {Kw::Character, 0x201D}},
            {"zwbo", {Kw::Character, 0x200B}},
            {"zwnj", {Kw::Character, 0x200C}},
            {"zwj", {Kw::Character, 0x200D}},
            {"ltrmark", {Kw::Character, 0x200E}},
            {"rtlmark", {Kw::Character, 0x200F}},
            {"zwnbo", {Kw::Character, 0xFEFF}},
            {"pard", {Kw::ParagraphDefault}},
            {"ql", {Kw::Align, Qt::AlignLeft}},
            {"qc", {Kw::Align, Qt::AlignHCenter}},
            {"qr", {Kw::Align, Qt::AlignRight}},
            {"qj", {Kw::Align, Qt::AlignJustify}},
            {"qd", {Kw::Align, Qt::AlignJustify}},
            {"li", {Kw::LeftIndent}},
            {"lin", {Kw::LeftIndent}},
            {"ri", {Kw::RightIndent}},
            {"rin", {Kw::RightIndent}},
            {"fi", {Kw::FirstIndent}},
            {"sb", {Kw::SpaceBefore}},
            {"sa", {Kw::SpaceAfter}},
            {"tqr", {Kw::TabType, QTextOption::RightTab}},
            {"tqc", {Kw::TabType, QTextOption::CenterTab}},
            {"tqdec", {Kw::TabType, QTextOption::DelimiterTab}},
            {"tx", {Kw::TabPosition}},
            {"pagebb", {Kw::PageBreakBefore}},
            {"plain", {Kw::Plain}},
            {"b", {Kw::Bold}},
            {"i", {Kw::Italic}},
            {"strike", {Kw::Strike}},
            {"striked", {Kw::Strike}},
            {"super", {Kw::Vertical, U::AlignSuperScript}},
            {"sub", {Kw::Vertical, U::AlignSubScript}},
            {"nosupersub", {Kw::Vertical, U::AlignNormal}},
            {"v", {Kw::Hidden}},
            {"fs", {Kw::FontSize}},
            {"cf", {Kw::Foreground}},
            {"cb", {Kw::Background}},
            {"highlight", {Kw::Background}},
            {"chcbpat", {Kw::Background}},
            // Qt has fewer underline styles than RTF: double and thick lines become the
            // nearest single one.
            {"ul", {Kw::Underline, U::SingleUnderline}},
            {"ulnone", {Kw::Underline, U::NoUnderline}},
            {"ulw", {Kw::Underline, U::SingleUnderline}},
            {"uldb", {Kw::Underline, U::SingleUnderline}},
            {"ulth", {Kw::Underline, U::SingleUnderline}},
            {"uld", {Kw::Underline, U::DotLine}},
            {"ulthd", {Kw::Underline, U::DotLine}},
            {"uldash", {Kw::Underline, U::DashUnderline}},
            {"ulldash", {Kw::Underline, U::DashUnderline}},
            {"ulthdash", {Kw::Underline, U::DashUnderline}},
            {"ulthldash", {Kw::Underline, U::DashUnderline}},
            {"uldashd", {Kw::Underline, U::DashDotLine}},
            {"ulthdashd", {Kw::Underline, U::DashDotLine}},
            {"uldashdd", {Kw::Underline, U::DashDotDotLine}},
            {"ulthdashdd", {Kw::Underline, U::DashDotDotLine}},
            {"ulwave", {Kw::Underline, U::WaveUnderline}},
            {"ulhwave", {Kw::Underline, U::WaveUnderline}},
            {"ululdbwave", {Kw::Underline, U::WaveUnderline}},
        };
        // Destinations whose content is not document text.
        for (const char* skipped :
             {"stylesheet", "info",       "blipuid",    "header",    "headerl",
              "headerr",    "headerf",    "footer",     "footerl",   "footerr",
              "footerf",    "footnote",   "annotation", "listtable", "listoverridetable",
              "revtbl",     "rsidtbl",    "xe",         "tc",        "txe",
              "pn",         "nonshppict", "fldinst",    "ftnsep",    "ftnsepc",
              "ftncn",      "aftnsep",    "aftnsepc",   "aftncn",    "objdata",
              "objclass",   "themedata",  "datastore",  "generator", "filetbl",
              "private",    "template",   "bkmkstart",  "bkmkend",   "atnid",
              "atnauthor",  "fchars",     "lchars",     "pgdsctbl",  "latentstyles",
              "panose",     "falt",       "fontemb",    "fontfile",  "colorschememapping"})
            t.emplace(skipped, Keyword{Kw::Skip});
        return t;
    }();
    return table;
}

// Builds the document from the tokens. RTF's group state lives on an explicit stack, so deep
// nesting costs memory up to a fixed limit and never recursion.
class Parser {
public:
    explicit Parser(QTextDocument& document) : m_document(document) {}
    RtfReadResult read(std::string_view data);

private:
    // The stack is never empty during read: the outermost state stays below the document's group.
    GroupState& state() { return m_stack.back(); }
    const GroupState& state() const { return m_stack.back(); }

    void groupStart();
    bool groupEnd();
    void controlWord(const Token& token);
    void fontTableWord(Kw kind, const Token& token);
    void bodyWord(Kw kind, int value, const Token& token);
    void controlSymbol(uchar symbol);
    void byte(char byte);
    void unicode(int number);
    void characters(QStringView text);
    void bodyText(QStringView text);
    void flushBytes();
    void flushText();
    void endParagraph();
    void finishParagraph(const ParagraphState& paragraph);
    void finishDocument();
    void finishFont();
    void finishColor();
    void pictureData(std::string_view data, bool binary);
    void finishPicture();
    void note(const QString& problem);

    int codePage() const;
    QColor color(int index) const;
    QTextCharFormat charFormat(const CharState& chars) const;
    QTextBlockFormat blockFormat(const ParagraphState& paragraph) const;

    QTextDocument& m_document;
    QTextCursor m_cursor;
    std::vector<GroupState> m_stack;
    size_t m_overflow = 0; // groups opened beyond MaxGroupDepth
    int m_skip = 0;        // fallback characters of the last \uN still to skip
    int m_documentCodePage = 1252;
    // The \deff number, used for runs that have no \f.
    int m_defaultFont = 0;
    // Fonts by number. A number that appears again replaces the earlier entry.
    QHash<int, FontEntry> m_fonts;
    QList<QColor> m_colors; // an invalid colour stands for "automatic"

    // The font table entry being read.
    int m_fontNumber = -1;
    // Characters join the name only while m_fontNumber holds an entry's number, and it is -1
    // between entries.
    QString m_fontName;
    int m_fontCodePage = 0;
    bool m_fontHasCodePage = false; // \cpg overrides the charset's code page

    // The colour table entry being read.
    int m_rgb[3] = {0, 0, 0};
    // Whether \red, \green or \blue came since the last ';'. An entry with none stands for
    // automatic.
    bool m_colorHasComponents = false;

    // Bytes of text and \'hh waiting to be decoded together (a character of a multi-byte code
    // page may span two of them).
    QByteArray m_bytes;
    // The code page of m_bytes. A byte under another code page makes the waiting bytes decode
    // first.
    int m_bytesCodePage = 0;

    // Body text waiting to be inserted, and its formatting.
    QString m_text;
    CharState m_textChars;
    // Whether the open paragraph has text or a picture. \page ends a paragraph only when this is
    // set, and the last paragraph takes m_textParagraph only when this is set.
    bool m_paragraphHasText = false;
    ParagraphState m_textParagraph; // in effect when text was last added to the paragraph
    bool m_pageBreak = false;       // a \page was seen: the next paragraph starts a page

    // The picture being read: its format (0 unknown, 1 PNG, 2 JPEG), data and shown size.
    struct Picture {
        int type = 0;
        QByteArray data;
        // 0 means no digit is waiting. A waiting digit is stored with 0x10 set, so a waiting digit
        // 0 still differs from none.
        char half = 0;                     // a hex digit waiting for its partner
        int goalWidth = 0, goalHeight = 0; // twips
        // Kept within 1 and MaxPictureScale, so \picscale never shrinks a picture to nothing.
        int scaleX = 100, scaleY = 100;    // per cent
    } m_picture;
    // Numbers the resource names, so they are unique within one read.
    int m_pictureCount = 0;

    // Distinct problems, joined into the result's message.
    QStringList m_problems;
};

// Clears the document and fills it inside one edit block with undo off. It restores the undo
// setting afterwards and marks the document unmodified. The result says whether the data was RTF,
// whether problems were noted, and what they were.
RtfReadResult Parser::read(std::string_view data) {
    // A UTF-8 byte-order mark and leading whitespace may precede the opening brace.
    size_t start = data.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (start < data.size() && (data[start] == ' ' || data[start] == '\t' ||
                                   data[start] == '\r' || data[start] == '\n'))
        ++start;
    if (!data.substr(start).starts_with("{\\rtf"))
        return {false, false,
                QStringLiteral("The data is not RTF: it does not start with {\\rtf.")};

    const bool undo = m_document.isUndoRedoEnabled();
    m_document.setUndoRedoEnabled(false);
    m_document.clear();
    m_cursor = QTextCursor(&m_document);
    m_cursor.beginEditBlock();
    m_stack.reserve(MaxGroupDepth + 1);
    // This outermost state makes groupEnd's test work: the document's group closes when the stack
    // holds two states, the outermost and the document's.
    m_stack.emplace_back(); // outside the document's group

    Tokenizer tokens(data.substr(start));
    bool done = false;
    while (!done) {
        Token token = tokens.next();
        if (token.type == TokenType::End)
            break;
        // Any token other than a text run or a \'hh byte decodes the waiting bytes, so a control
        // word between two bytes splits them. Runs and \'hh bytes stay together, so a multi-byte
        // character may span both.
        if (token.type != TokenType::Text && token.type != TokenType::Hex)
            flushBytes();
        if (token.type == TokenType::Word && token.text == "bin") {
            // Binary data may contain braces and backslashes: it is stepped over, and kept
            // only as a picture's data.
            const std::string_view binary = tokens.take(token.hasParameter ? token.parameter : 0);
            if (state().destination == Destination::Picture)
                pictureData(binary, true);
            continue;
        }
        // Readers that understand \uN skip the fallback characters after it; a brace ends
        // the fallback early.
        if (m_skip > 0) {
            if (token.type == TokenType::Text) {
                const size_t skipped = std::min(size_t(m_skip), token.text.size());
                token.text.remove_prefix(skipped);
                m_skip -= int(skipped);
                if (token.text.empty())
                    continue;
            } else if (token.type == TokenType::GroupStart || token.type == TokenType::GroupEnd) {
                m_skip = 0;
            } else {
                // Any other token (a control word, a symbol or a \'hh byte) counts as one fallback
                // character and is dropped.
                --m_skip;
                continue;
            }
        }
        switch (token.type) {
        case TokenType::GroupStart:
            groupStart();
            break;
        case TokenType::GroupEnd:
            // Closing the document's group stops reading. The tokens after it are only checked for
            // being whitespace.
            done = groupEnd();
            break;
        case TokenType::Word:
            controlWord(token);
            break;
        case TokenType::Symbol:
            controlSymbol(token.value);
            break;
        case TokenType::Hex:
            byte(char(token.value));
            break;
        case TokenType::Text:
            // Inside a picture, text is its hex data. Elsewhere each byte waits to be decoded with
            // the code page in effect.
            if (state().destination == Destination::Picture)
                pictureData(token.text, false);
            else
                for (const char c : token.text)
                    byte(c);
            break;
        case TokenType::End:
            break;
        }
    }
    // Input that ends before the document's group closes keeps what was read: waiting bytes and
    // the last paragraph are finished. For "{\rtf1 {\b x" the stack holds three states, so 2 open
    // groups are noted.
    if (!done) {
        flushBytes();
        note(QStringLiteral("the data ends inside %1 open groups")
                 .arg(m_stack.size() - 1 + m_overflow));
        finishDocument();
    } else if (!tokens.onlyWhitespaceLeft()) {
        note(QStringLiteral("data after the end of the document was ignored"));
    }
    m_cursor.endEditBlock();
    m_document.setUndoRedoEnabled(undo);
    m_document.setModified(false);
    // The first field is true for any input that began with {\rtf, even when problems were noted.
    return {true, !m_problems.isEmpty(), m_problems.join(QStringLiteral("; "))};
}

// Each brace copies the current state, so a group starts with its parent's destination and
// formatting, and its changes are gone when it is popped.
void Parser::groupStart() {
    if (m_stack.size() > MaxGroupDepth) {
        // Braces past the limit leave the stack as it is. Their content runs in the deepest
        // group's state, and their closing braces only lower m_overflow.
        if (m_overflow++ == 0)
            note(QStringLiteral("groups nested deeper than %1 levels were flattened")
                     .arg(MaxGroupDepth));
        return;
    }
    GroupState copy = m_stack.back();
    m_stack.push_back(std::move(copy));
}

// True when the group that ends is the document's own.
bool Parser::groupEnd() {
    if (m_overflow > 0) {
        --m_overflow;
        return false;
    }
    // At two states (the outermost and the document's) this brace closes the document.
    if (m_stack.size() <= 2) {
        finishDocument();
        return true;
    }
    const Destination ending = state().destination;
    m_stack.pop_back();
    // An entry is committed only when the ending group leaves its destination. In "{\fonttbl{\f0
    // Arial;}{\f1 Times}}" the inner groups end inside the table, and only the table's end commits
    // the last entry, which has no ';'.
    if (ending == Destination::FontTable && state().destination != Destination::FontTable)
        finishFont();
    // A last colour without a closing ';' is kept only if it has components.
    if (ending == Destination::ColorTable && state().destination != Destination::ColorTable &&
        m_colorHasComponents)
        finishColor();
    if (ending == Destination::Picture && state().destination != Destination::Picture)
        finishPicture();
    return false;
}

// Unknown words are ignored. Words that set document-wide state or open a destination act in any
// destination. Every other word depends on the current group's destination.
void Parser::controlWord(const Token& token) {
    const auto found = keywords().find(token.text);
    if (found == keywords().end())
        return;
    const auto [kind, value] = found->second;
    const int parameter = token.parameter;
    GroupState& group = state();
    // Words about the whole document and the ones that open destinations act anywhere.
    switch (kind) {
    case Kw::DocumentCodePage:
        m_documentCodePage = value;
        return;
    case Kw::AnsiCodePage:
        // A code page outside 1..65535 leaves the document's code page unchanged.
        if (parameter > 0 && parameter < 65536)
            m_documentCodePage = parameter;
        return;
    case Kw::DefaultFont:
        m_defaultFont = parameter;
        return;
    case Kw::DefaultTab:
        if (parameter > 0) {
            QTextOption option = m_document.defaultTextOption();
            // Example: \deftab720 is half an inch, and at 1440 twips and 96 pixels to the inch
            // that is 48 pixels between default tab stops.
            option.setTabStopDistance(RichText::twipsToPixels(std::min(parameter, MaxTwips)));
            m_document.setDefaultTextOption(option);
        }
        return;
    case Kw::UnicodeSkip:
        group.unicodeSkip = token.hasParameter ? std::clamp(parameter, 0, MaxUnicodeSkip) : 1;
        return;
    case Kw::Unicode:
        if (token.hasParameter)
            unicode(parameter);
        return;
    case Kw::FontTable:
        group.destination = Destination::FontTable;
        // Resetting the number keeps the table's text from naming a font before its first \f.
        m_fontNumber = -1;
        return;
    case Kw::ColorTable:
        group.destination = Destination::ColorTable;
        // A new colour table replaces any earlier one, and indexes count from its first entry.
        m_colors.clear();
        m_colorHasComponents = false;
        return;
    case Kw::Skip:
        group.destination = Destination::Skipped;
        return;
    case Kw::ShapePicture:
        // Only a shape picture in the text shows; "\*" has already marked its group skipped.
        group.shapePicture =
            m_stack.size() >= 2 && m_stack[m_stack.size() - 2].destination == Destination::Body;
        return;
    case Kw::Picture:
        // A picture shows in the text, or as the picture of a "\*\shppict" group; the
        // stand-in of "\nonshppict" and pictures of other destinations are skipped.
        if (group.destination == Destination::Body || group.shapePicture) {
            group.destination = Destination::Picture;
            // Each picture starts with no data, an unknown type and 100 per cent scale.
            m_picture = Picture();
        } else {
            group.destination = Destination::Skipped;
        }
        return;
    default:
        break;
    }
    switch (group.destination) {
    case Destination::Body:
        bodyWord(kind, value, token);
        break;
    case Destination::FontTable:
        fontTableWord(kind, token);
        break;
    case Destination::ColorTable:
        if (kind == Kw::Red || kind == Kw::Green || kind == Kw::Blue) {
            // \green200 writes m_rgb[1] through the consecutive order of Kw, and components are
            // clamped to 0..255.
            m_rgb[int(kind) - int(Kw::Red)] = std::clamp(parameter, 0, 255);
            m_colorHasComponents = true;
        }
        break;
    case Destination::Picture:
        switch (kind) {
        case Kw::PictureType:
            m_picture.type = value;
            break;
        case Kw::PictureGoalWidth:
            // A goal of 0 leaves the picture at its pixel size.
            m_picture.goalWidth = std::clamp(parameter, 0, MaxTwips);
            break;
        case Kw::PictureGoalHeight:
            m_picture.goalHeight = std::clamp(parameter, 0, MaxTwips);
            break;
        case Kw::PictureScaleX:
            m_picture.scaleX = std::clamp(parameter, 1, MaxPictureScale);
            break;
        case Kw::PictureScaleY:
            m_picture.scaleY = std::clamp(parameter, 1, MaxPictureScale);
            break;
        default:
            break;
        }
        break;
    case Destination::Skipped:
        break;
    }
}

// An \f first commits the entry being read, so entries may follow each other without ';' or their
// own group. \cpg overrides the charset's code page whichever of the two comes first.
void Parser::fontTableWord(Kw kind, const Token& token) {
    switch (kind) {
    case Kw::Font:
        finishFont();
        // An \f without a number leaves the entry number at -1, so that entry's name is dropped.
        if (token.hasParameter)
            m_fontNumber = token.parameter;
        m_fontCodePage = 0;
        m_fontHasCodePage = false;
        break;
    case Kw::FontCharset:
        if (!m_fontHasCodePage)
            m_fontCodePage = RichText::codePageOfCharset(token.parameter);
        break;
    case Kw::FontCodePage:
        if (token.parameter > 0 && token.parameter < 65536) {
            m_fontCodePage = token.parameter;
            m_fontHasCodePage = true;
        }
        break;
    default:
        break;
    }
}

// Applies a word to the group's character or paragraph state, or emits characters and paragraph
// breaks. A toggle such as \b is on without a parameter or with any non-zero one, so \b0 turns it
// off.
void Parser::bodyWord(Kw kind, int value, const Token& token) {
    const int parameter = token.parameter;
    const bool on = !token.hasParameter || parameter != 0;
    // Lengths are clamped to 22 inches either way. Spacing and tab positions are also kept
    // non-negative.
    const int twips = std::clamp(parameter, -MaxTwips, MaxTwips);
    CharState& chars = state().chars;
    ParagraphState& paragraph = state().paragraph;
    switch (kind) {
    case Kw::Paragraph:
        endParagraph();
        break;
    case Kw::Character: {
        const QChar c{char16_t(value)};
        characters(QStringView(&c, 1));
        break;
    }
    case Kw::Page:
        // A \page right after \par adds no empty paragraph: the break goes to the paragraph that
        // follows.
        if (m_paragraphHasText)
            endParagraph();
        m_pageBreak = true;
        break;
    case Kw::ParagraphDefault:
        // \pard resets paragraph formatting, tab stops included, but not character formatting.
        paragraph = ParagraphState();
        break;
    case Kw::Align:
        paragraph.alignment = Qt::Alignment(value);
        break;
    case Kw::LeftIndent:
        paragraph.left = twips;
        break;
    case Kw::RightIndent:
        paragraph.right = twips;
        break;
    case Kw::FirstIndent:
        paragraph.firstLine = twips;
        break;
    case Kw::SpaceBefore:
        paragraph.before = std::max(twips, 0);
        break;
    case Kw::SpaceAfter:
        paragraph.after = std::max(twips, 0);
        break;
    case Kw::TabType:
        paragraph.nextTabType = QTextOption::TabType(value);
        break;
    case Kw::TabPosition:
        // Tab stops past 64 are dropped. A \tx without a position only resets the pending tab
        // type.
        if (token.hasParameter && paragraph.tabs.size() < MaxTabStops) {
            const QChar delimiter =
                paragraph.nextTabType == QTextOption::DelimiterTab ? u'.' : QChar();
            paragraph.tabs.append(QTextOption::Tab(RichText::twipsToPixels(std::max(twips, 0)),
                                                   paragraph.nextTabType, delimiter));
        }
        paragraph.nextTabType = QTextOption::LeftTab;
        break;
    case Kw::PageBreakBefore:
        paragraph.pageBreakBefore = on;
        break;
    case Kw::Plain:
        chars = CharState();
        break;
    case Kw::Font:
        if (token.hasParameter)
            chars.font = parameter;
        break;
    case Kw::FontSize:
        chars.halfPoints =
            token.hasParameter && parameter > 0 ? std::clamp(parameter, 2, 3276) : 24;
        break;
    case Kw::Foreground:
        // Indexes are kept as given and looked up when a run is flushed. An index outside the
        // table, or an entry without components, sets no colour.
        chars.foreground = parameter;
        break;
    case Kw::Background:
        chars.background = parameter;
        break;
    case Kw::Bold:
        chars.bold = on;
        break;
    case Kw::Italic:
        chars.italic = on;
        break;
    case Kw::Strike:
        chars.strike = on;
        break;
    case Kw::Hidden:
        chars.hidden = on;
        break;
    case Kw::Vertical:
        chars.vertical = QTextCharFormat::VerticalAlignment(value);
        break;
    case Kw::Underline:
        chars.underline =
            on ? QTextCharFormat::UnderlineStyle(value) : QTextCharFormat::NoUnderline;
        break;
    default:
        break;
    }
}

// \\, \{ and \} are literal characters. \~, \- and \_ become a no-break space, a soft hyphen and a
// non-breaking hyphen.
void Parser::controlSymbol(uchar symbol) {
    switch (symbol) {
    case '\\':
    case '{':
    case '}': {
        const QChar c = QLatin1Char(char(symbol));
        characters(QStringView(&c, 1));
        break;
    }
    case '~':
        characters(u"\u00A0");
        break;
    case '-':
        characters(u"\u00AD");
        break;
    case '_':
        characters(u"\u2011");
        break;
    case '\r':
    case '\n':
        // A backslash before a line break in the source means \par.
        if (state().destination == Destination::Body)
            endParagraph();
        break;
    case '*':
        // A destination word that follows in the same group, such as \fonttbl, still sets its own
        // destination over this one.
        state().destination = Destination::Skipped;
        break;
    default:
        break;
    }
}

// The code page is taken per byte from the font in effect. When it changes, the bytes so far are
// decoded with their own page first.
void Parser::byte(char byte) {
    const int page = codePage();
    if (!m_bytes.isEmpty() && page != m_bytesCodePage)
        flushBytes();
    m_bytesCodePage = page;
    m_bytes += byte;
}

void Parser::unicode(int number) {
    // \u takes a signed 16-bit number: negative values stand for U+8000..U+FFFF.
    if (number < 0)
        number += 0x10000;
    if (number >= 0 && number <= 0xFFFF) {
        const QChar c{char16_t(number)};
        characters(QStringView(&c, 1));
    }
    // The fallback skip starts even when no character was inserted.
    m_skip = state().unicodeSkip;
}

// Routes decoded text by destination. Body text goes to bodyText, and font names and colour
// entries each end at ';'. Pictures and skipped groups drop the text.
void Parser::characters(QStringView text) {
    switch (state().destination) {
    case Destination::Body:
        bodyText(text);
        break;
    case Destination::FontTable:
        for (const QChar c : text) {
            if (c == u';')
                finishFont();
            else if (m_fontNumber >= 0 && m_fontName.size() < MaxFontNameLength &&
                     isFontNameCharacter(c))
                m_fontName += c;
        }
        break;
    case Destination::ColorTable:
        for (const QChar c : text) {
            if (c == u';')
                finishColor();
        }
        break;
    case Destination::Picture:
    case Destination::Skipped:
        break;
    }
}

void Parser::bodyText(QStringView text) {
    const GroupState& group = state();
    // Hidden text (\v) is dropped.
    if (group.chars.hidden)
        return;
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Control characters carry no text; Qt reserves U+FDD0..U+FDEF for its frame markers
        // and U+FFFC for objects, and would read U+2029 as a new block.
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u < 0xA0) || (u >= 0xFDD0 && u <= 0xFDEF) ||
            u == 0xFFFC)
            continue;
        // U+2029 becomes a line break within the block instead of a new block.
        clean += u == 0x2029 ? QChar(QChar::LineSeparator) : c;
    }
    if (clean.isEmpty())
        return;
    // A run holds one character format, so text with other formatting first inserts the pending
    // run.
    if (!m_text.isEmpty() && !(m_textChars == group.chars))
        flushText();
    if (m_text.isEmpty())
        m_textChars = group.chars;
    m_text += clean;
    m_paragraphHasText = true;
    // Remembered so that the last paragraph, which has no \par, keeps the formatting its text had.
    m_textParagraph = group.paragraph;
}

// Decoded text goes through characters, so it lands in the current destination like any other
// text.
void Parser::flushBytes() {
    if (m_bytes.isEmpty())
        return;
    const QString text = RichText::decodeCodePage(m_bytesCodePage, m_bytes);
    m_bytes.clear();
    characters(text);
}

void Parser::flushText() {
    if (m_text.isEmpty())
        return;
    // Halves of surrogate pairs that lost their partner become U+FFFD.
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        if (m_text[i].isHighSurrogate() && i + 1 < m_text.size() && m_text[i + 1].isLowSurrogate())
            ++i;
        else if (m_text[i].isSurrogate())
            m_text[i] = QChar::ReplacementCharacter;
    }
    m_cursor.insertText(m_text, charFormat(m_textChars));
    m_text.clear();
}

void Parser::endParagraph() {
    // RTF gives a paragraph the formatting in effect at its \par.
    finishParagraph(state().paragraph);
    m_cursor.insertBlock();
    m_paragraphHasText = false;
}

// Formats the block the cursor is in, which holds the text flushed just before.
void Parser::finishParagraph(const ParagraphState& paragraph) {
    flushText();
    QTextBlockFormat format = blockFormat(paragraph);
    // A pending \page applies to this paragraph only and is cleared.
    if (std::exchange(m_pageBreak, false))
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    m_cursor.setBlockFormat(format);
    // The paragraph mark's formatting gives an empty paragraph its height.
    m_cursor.setBlockCharFormat(charFormat(state().chars));
}

void Parser::finishDocument() {
    // The last paragraph has no \par: it keeps the formatting its text was written with, even
    // when a group around that text has ended since.
    finishParagraph(m_paragraphHasText ? m_textParagraph : state().paragraph);
}

// Entries with a number are stored with trimmed names. An entry whose name is empty still records
// its code page, and charFormat sets no family for it.
void Parser::finishFont() {
    if (m_fontNumber >= 0)
        m_fonts.insert(m_fontNumber, FontEntry{m_fontName.trimmed(), m_fontCodePage});
    m_fontNumber = -1;
    m_fontName.clear();
}

void Parser::finishColor() {
    // Components return to 0 after each entry, so "\red255;" gives pure red.
    m_colors.append(m_colorHasComponents ? QColor(m_rgb[0], m_rgb[1], m_rgb[2]) : QColor());
    m_rgb[0] = m_rgb[1] = m_rgb[2] = 0;
    m_colorHasComponents = false;
}

void Parser::pictureData(std::string_view data, bool binary) {
    QByteArray& bytes = m_picture.data;
    if (binary) {
        // Binary data that would pass the limit is dropped whole, while hex data is cut at the
        // limit.
        if (bytes.size() + qsizetype(data.size()) <= MaxPictureBytes)
            bytes.append(data.data(), qsizetype(data.size()));
        return;
    }
    // Hex digits, two to a byte; spaces and other characters between them mean nothing.
    for (const char c : data) {
        const int digit = hexDigit(c);
        if (digit < 0)
            continue;
        if (m_picture.half == 0) {
            m_picture.half = char(0x10 | digit);
        } else {
            if (bytes.size() < MaxPictureBytes)
                bytes.append(char(((m_picture.half & 0x0F) << 4) | digit));
            m_picture.half = 0;
        }
    }
}

void Parser::finishPicture() {
    // The picture state is reset whether or not the picture is shown.
    const Picture picture = std::exchange(m_picture, Picture());
    if (picture.type == 0 || picture.data.isEmpty())
        return; // a format Qt cannot show: the picture is left out
    // groupEnd has already popped the picture's group, so state() here is the group around it: the
    // body, or a "\*\shppict" group.
    if ((state().destination != Destination::Body && !state().shapePicture) || state().chars.hidden)
        return;
    // Type 2 is JPEG.
    const QImage image = QImage::fromData(picture.data, picture.type == 1 ? "PNG" : "JPG");
    if (image.isNull())
        return; // undecodable picture data is left out like an unknown format
    flushText();
    const QString name = QStringLiteral("rtf-picture-%1").arg(++m_pictureCount);
    m_document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.merge(charFormat(state().chars));
    format.setName(name);
    // The goal size is the size shown; without one the picture shows at its pixel size.
    const qreal width =
        picture.goalWidth > 0 ? RichText::twipsToPixels(picture.goalWidth) : qreal(image.width());
    const qreal height = picture.goalHeight > 0 ? RichText::twipsToPixels(picture.goalHeight)
                                                : qreal(image.height());
    format.setWidth(width * picture.scaleX / 100.0);
    format.setHeight(height * picture.scaleY / 100.0);
    m_cursor.insertImage(format);
    // A picture counts as paragraph content, just like text.
    m_paragraphHasText = true;
    m_textParagraph = state().paragraph;
}

void Parser::note(const QString& problem) {
    if (!m_problems.contains(problem))
        m_problems << problem;
}

// Inside the font table, the entry's own code page decodes its name. Elsewhere the current font's
// code page applies, and 0 (no charset, or a font not in the table) falls back to the document's.
int Parser::codePage() const {
    int page = 0;
    if (state().destination == Destination::FontTable) {
        page = m_fontCodePage;
    } else {
        const int font = state().chars.font < 0 ? m_defaultFont : state().chars.font;
        const auto found = m_fonts.constFind(font);
        if (found != m_fonts.cend())
            page = found->codePage;
    }
    return page ? page : m_documentCodePage;
}

QColor Parser::color(int index) const {
    return index >= 0 && index < m_colors.size() ? m_colors[index] : QColor();
}

// Every property is set from the state, so a run's format never depends on earlier runs. A font
// with no name leaves the family unset.
QTextCharFormat Parser::charFormat(const CharState& chars) const {
    QTextCharFormat format;
    const auto font = m_fonts.constFind(chars.font < 0 ? m_defaultFont : chars.font);
    if (font != m_fonts.cend() && !font->name.isEmpty())
        format.setFontFamilies({font->name});
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setUnderlineStyle(chars.underline);
    format.setFontStrikeOut(chars.strike);
    format.setVerticalAlignment(chars.vertical);
    if (const QColor foreground = color(chars.foreground); foreground.isValid())
        format.setForeground(foreground);
    if (const QColor background = color(chars.background); background.isValid())
        format.setBackground(background);
    return format;
}

// A zero length leaves its property unset.
QTextBlockFormat Parser::blockFormat(const ParagraphState& paragraph) const {
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    if (paragraph.left)
        format.setLeftMargin(RichText::twipsToPixels(paragraph.left));
    if (paragraph.right)
        format.setRightMargin(RichText::twipsToPixels(paragraph.right));
    if (paragraph.firstLine)
        format.setTextIndent(RichText::twipsToPixels(paragraph.firstLine));
    if (paragraph.before)
        format.setTopMargin(RichText::twipsToPixels(paragraph.before));
    if (paragraph.after)
        format.setBottomMargin(RichText::twipsToPixels(paragraph.after));
    if (!paragraph.tabs.isEmpty())
        format.setTabPositions(paragraph.tabs);
    if (paragraph.pageBreakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

} // namespace

// Each call uses a fresh parser. The document's previous content is cleared only when the data
// starts like RTF.
RtfReadResult fromRtf(const QByteArray& rtf, QTextDocument& document) {
    return Parser(document).read(std::string_view(rtf.constData(), size_t(rtf.size())));
}
