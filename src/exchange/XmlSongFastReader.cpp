#include "exchange/XmlSongFastReader.h"

#include <cstring>

namespace XmlSongFastReader {

namespace {

using XmlSongFields::FieldCount;
using XmlSongFields::SongValues;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Element names of the layout: ASCII letters, digits, "_", "-" and "." (no prefix, no
// characters beyond ASCII; a document with other names goes to QXmlStreamReader).
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Eight bytes at once: whether all of them are printable ASCII (0x20..0x7F).
bool printableAscii(quint64 eight) {
    constexpr quint64 high = 0x8080808080808080ULL;
    constexpr quint64 toSpace = 0x6060606060606060ULL; // below 0x80, +0x60 sets the high bit
    return (eight & high) == 0 && ((eight + toSpace) & high) == high; // from 0x20 on
}

// Appends the UTF-8 `piece` to `text` as UTF-16 with XML's line-end handling (CR LF and a lone CR
// become LF); false when it is no valid UTF-8 or holds a character XML 1.0 does not allow (only
// tab, LF, CR, U+0020..U+D7FF, U+E000..U+FFFD and U+10000..U+10FFFF are allowed). Checking,
// decoding and the line ends take one pass.
bool appendText(QByteArrayView piece, QString* text) {
    const qsizetype old = text->size();
    text->resize(old + piece.size()); // never more UTF-16 units than UTF-8 bytes
    char16_t* const begin = reinterpret_cast<char16_t*>(text->data());
    char16_t* out = begin + old;
    const auto* s = reinterpret_cast<const uchar*>(piece.data());
    const uchar* const end = s + piece.size();
    while (s < end) {
        if (end - s >= 8) {
            quint64 eight;
            std::memcpy(&eight, s, 8);
            if (printableAscii(eight)) {
                for (int i = 0; i < 8; ++i)
                    out[i] = s[i];
                s += 8;
                out += 8;
                continue;
            }
        }
        const uchar c = *s;
        if (c >= 0x20 && c < 0x80) {
            *out++ = c;
            ++s;
            continue;
        }
        if (c < 0x20) {
            if (c == '\r') {
                *out++ = u'\n';
                ++s;
                if (s < end && *s == '\n')
                    ++s;
                continue;
            }
            if (c != '\t' && c != '\n')
                return false;
            *out++ = c;
            ++s;
            continue;
        }
        const auto continuation = [&](qsizetype i) { return (s[i] & 0xC0) == 0x80; };
        if (c < 0xC2) // a continuation byte or an overlong form
            return false;
        if (c < 0xE0) {
            if (end - s < 2 || !continuation(1))
                return false;
            *out++ = char16_t((c & 0x1F) << 6 | (s[1] & 0x3F));
            s += 2;
            continue;
        }
        if (c < 0xF0) {
            if (end - s < 3 || !continuation(1) || !continuation(2))
                return false;
            const char32_t code =
                char32_t(c & 0x0F) << 12 | char32_t(s[1] & 0x3F) << 6 | char32_t(s[2] & 0x3F);
            if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF) || code >= 0xFFFE)
                return false;
            *out++ = char16_t(code);
            s += 3;
            continue;
        }
        if (c < 0xF5) {
            if (end - s < 4 || !continuation(1) || !continuation(2) || !continuation(3))
                return false;
            const char32_t code = char32_t(c & 0x07) << 18 | char32_t(s[1] & 0x3F) << 12 |
                                  char32_t(s[2] & 0x3F) << 6 | char32_t(s[3] & 0x3F);
            if (code < 0x10000 || code > 0x10FFFF)
                return false;
            *out++ = QChar::highSurrogate(code);
            *out++ = QChar::lowSurrogate(code);
            s += 4;
            continue;
        }
        return false;
    }
    text->truncate(out - begin);
    return true;
}

// Where the first "]]>" of `text` starts, or -1. Looks for the ">", which song texts hold far more
// rarely than "]" (chords are in square brackets).
qsizetype sectionEnd(QByteArrayView text) {
    if (text.size() < 3)
        return -1;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin + 2;
    while (at < end) {
        const auto* close = static_cast<const char*>(std::memchr(at, '>', end - at));
        if (!close)
            return -1;
        if (close[-1] == ']' && close[-2] == ']')
            return close - 2 - begin;
        at = close + 1;
    }
    return -1;
}

// Plain text with its five predefined entities replaced; nothing for any other "&".
std::optional<QByteArray> predefinedEntities(QByteArrayView text) {
    static const struct {
        QByteArrayView reference;
        char character;
    } entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    QByteArray result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf('&'); at >= 0; at = text.indexOf('&', from)) {
        result += text.sliced(from, at - from);
        const QByteArrayView rest = text.sliced(at);
        bool known = false;
        for (const auto& entity : entities) {
            if (rest.startsWith(entity.reference)) {
                result += entity.character;
                from = at + entity.reference.size();
                known = true;
                break;
            }
        }
        if (!known)
            return std::nullopt;
    }
    result += text.sliced(from);
    return result;
}

class Reader {
public:
    Reader(QByteArrayView body, const XmlElementNames& names)
        : m_begin(body.data()), m_at(body.data()), m_end(body.data() + body.size()),
          m_songName(names.song), m_fields(names) {}

    std::optional<Songs> read(const std::atomic_bool* abort,
                              const std::function<void(int)>& progress) {
        if (!declaration())
            return std::nullopt;
        if (!skipSpaceAndComments())
            return std::nullopt;
        const QByteArrayView root = startTagName();
        if (root.isEmpty() || !skip(">"))
            return std::nullopt;
        Songs songs;
        while (true) {
            if (!skipSpaceAndComments())
                return std::nullopt;
            if (looksAt("</")) {
                if (!endTag(root))
                    return std::nullopt;
                break; // what follows the root is not read, as with QXmlStreamReader
            }
            const QByteArrayView name = startTagName();
            if (name.isEmpty())
                return std::nullopt;
            // Elements before the first song are skipped by QXmlStreamReader: not this layout.
            if (songs.values.isEmpty() && QLatin1StringView(name) != m_songName)
                return std::nullopt;
            SongValues values(FieldCount);
            if (!song(name, &values))
                return std::nullopt;
            songs.values.append(std::move(values));
            if (progress && songs.values.size() % 64 == 0)
                progress(int((m_at - m_begin) * 100 / qMax<qint64>(1, m_end - m_begin)));
            if (abort && abort->load()) {
                songs.aborted = true;
                break;
            }
        }
        if (songs.values.isEmpty())
            return std::nullopt;
        return songs;
    }

private:
    bool looksAt(QByteArrayView text) const {
        return m_end - m_at >= text.size() && std::memcmp(m_at, text.data(), text.size()) == 0;
    }
    bool skip(QByteArrayView text) {
        if (!looksAt(text))
            return false;
        m_at += text.size();
        return true;
    }
    void skipSpace() {
        while (m_at < m_end && isSpace(*m_at))
            ++m_at;
    }
    // Whitespace and well-formed comments; false on a damaged comment.
    bool skipSpaceAndComments() {
        skipSpace();
        while (skip("<!--")) {
            const QByteArrayView rest(m_at, m_end - m_at);
            const qsizetype dashes = rest.indexOf("--");
            // "--" may only close the comment, and the comment may not end in "-".
            if (dashes < 0 || dashes + 2 >= rest.size() || rest[dashes + 2] != '>')
                return false;
            m_checked.resize(0); // (keeps its memory for the next comment)
            if (!appendText(rest.first(dashes), &m_checked))
                return false;
            m_at += dashes + 3;
            skipSpace();
        }
        return true;
    }
    // `<?xml version="1.0" encoding="utf-8"?>` as the writer puts it (encoding in any case,
    // optionally standalone="yes" or "no").
    bool declaration() {
        if (!skip("<?xml version=\"1.0\" encoding=\""))
            return false;
        if (m_end - m_at < 6 ||
            QByteArrayView(m_at, 5).compare("utf-8", Qt::CaseInsensitive) != 0 || m_at[5] != '"')
            return false;
        m_at += 6;
        if (!skip(" standalone=\"yes\""))
            skip(" standalone=\"no\"");
        return skip("?>");
    }
    // The name of the start tag at the current place, the place after it; empty when there is
    // no start tag of a name of the layout there.
    QByteArrayView startTagName() {
        if (m_end - m_at < 2 || m_at[0] != '<' || !isNameStart(m_at[1]))
            return {};
        const char* const start = m_at + 1;
        const char* end = start + 1;
        while (end < m_end && isNameChar(*end))
            ++end;
        m_at = end;
        return QByteArrayView(start, end - start);
    }
    bool endTag(QByteArrayView name) {
        if (m_end - m_at < name.size() + 3 || m_at[0] != '<' || m_at[1] != '/' ||
            std::memcmp(m_at + 2, name.data(), name.size()) != 0 || m_at[name.size() + 2] != '>')
            return false;
        m_at += name.size() + 3;
        return true;
    }
    // A song's children after its start tag's name; the first child of each field counts.
    bool song(QByteArrayView name, SongValues* values) {
        if (skip("/>"))
            return true;
        if (!skip(">"))
            return false;
        bool seen[FieldCount] = {};
        while (true) {
            skipSpace();
            if (looksAt("</"))
                return endTag(name);
            const QByteArrayView child = startTagName();
            if (child.isEmpty())
                return false;
            QString text;
            if (!skip("/>")) {
                if (!skip(">") || !value(child, &text))
                    return false;
            }
            if (const QList<int>* fields = m_fields.find(QLatin1StringView(child))) {
                for (int field : *fields) {
                    if (!seen[field]) {
                        (*values)[field] = text;
                        seen[field] = true;
                    }
                }
            }
        }
    }
    // An element's content up to and with its end tag, appended to `text`: CDATA sections and
    // text only.
    bool value(QByteArrayView name, QString* text) {
        while (m_at < m_end) {
            if (skip("<![CDATA[")) {
                const QByteArrayView rest(m_at, m_end - m_at);
                const qsizetype close = sectionEnd(rest);
                if (close < 0 || !appendText(rest.first(close), text))
                    return false;
                m_at += close + 3;
                continue;
            }
            if (looksAt("</"))
                return endTag(name);
            if (*m_at == '<') // an element, comment or instruction inside the value
                return false;
            const auto* less = static_cast<const char*>(std::memchr(m_at, '<', m_end - m_at));
            if (!less)
                return false;
            const QByteArrayView plain(m_at, less - m_at);
            if (sectionEnd(plain) >= 0)
                return false;
            if (plain.contains('&')) {
                const std::optional<QByteArray> replaced = predefinedEntities(plain);
                if (!replaced || !appendText(*replaced, text))
                    return false;
            } else if (!appendText(plain, text)) {
                return false;
            }
            m_at = less;
        }
        return false;
    }
    const char* const m_begin;
    const char* m_at;
    const char* const m_end;
    const QString m_songName;
    XmlSongFields::FieldNames m_fields;
    QString m_checked; // the text of a comment, checked and not kept
};

} // namespace

std::optional<Songs> read(QByteArrayView body, const XmlElementNames& names,
                          const std::atomic_bool* abort, const std::function<void(int)>& progress) {
    return Reader(body, names).read(abort, progress);
}

} // namespace XmlSongFastReader
