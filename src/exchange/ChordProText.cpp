#include "exchange/ChordProText.h"

#include "songtext/SongMarkup.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <functional>

namespace ChordProText {

namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned positions keep their Latin-1 meaning.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(Cp1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

struct Utf8Count {
    qsizetype valid = 0;   // well-formed sequences of two to four bytes
    qsizetype invalid = 0; // bytes that belong to no well-formed sequence
};

Utf8Count countUtf8(QByteArrayView bytes) {
    Utf8Count count;
    const auto at = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    for (qsizetype i = 0; i < bytes.size();) {
        const unsigned char lead = at(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 0;
        // The second byte's range excludes overlong forms, surrogates and code points beyond
        // U+10FFFF.
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        bool ok = length > 0 && i + length <= bytes.size() && at(i + 1) >= low && at(i + 1) <= high;
        for (int k = 2; ok && k < length; ++k)
            ok = at(i + k) >= 0x80 && at(i + k) <= 0xBF;
        if (ok) {
            ++count.valid;
            i += length;
        } else {
            ++count.invalid;
            ++i;
        }
    }
    return count;
}

// Rewrites the name of every chord mark of `line`.
QString mapChordMarks(const QString& line, const std::function<QString(const QString&)>& map) {
    QString result;
    qsizetype done = 0;
    for (const SongMarkup::ChordMark& mark : SongMarkup::chordMarks(line)) {
        result += line.mid(done, mark.start - done);
        result += u'[' + map(mark.name) + u']';
        done = mark.end;
    }
    return result + line.mid(done);
}

} // namespace

QString decode(const QByteArray& bytes, int* replaced) {
    if (replaced)
        *replaced = 0;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16.decode(bytes);
    }
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArrayView body = QByteArrayView(bytes).sliced(marked ? 3 : 0);
    // Valid multi-byte sequences are rare by chance in a one-byte encoding, invalid ones rare in
    // UTF-8 text: unmarked text is UTF-8 when it holds more of the first than of the second, so
    // a few stray bytes in a UTF-8 file are replaced (and counted) instead of misreading the
    // whole file as Windows-1252.
    const Utf8Count count = countUtf8(body);
    if (!marked && count.invalid > 0 && count.valid <= count.invalid)
        return decodeWindows1252(bytes);
    if (replaced)
        *replaced = int(qMin<qsizetype>(count.invalid, INT_MAX));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return utf8.decode(body);
}

QString encodeShadow(const QString& line) {
    QString encoded = line;
    return encoded.replace(u'%', "%25")
        .replace(u'{', "%7B")
        .replace(u'}', "%7D")
        .replace(u'\r', "%0D")
        .replace(u'\n', "%0A");
}

QString decodeShadow(const QString& argument) {
    QString decoded = argument;
    return decoded.replace("%7B", "{")
        .replace("%7D", "}")
        .replace("%0D", "\r")
        .replace("%0A", "\n")
        .replace("%25", "%");
}

QString chordsToSystem(const QString& line, const ChordProNaming& naming) {
    return mapChordMarks(line, [&naming](const QString& chord) {
        return ChordProNames::toSystem(chord, naming.file, naming.system);
    });
}

QString chordsToEnglish(const QString& line, const ChordProNaming& naming) {
    if (naming.keepNames)
        return line;
    return mapChordMarks(line, [&naming](const QString& chord) {
        return ChordProNames::toEnglish(chord, naming.system);
    });
}

QString keptVisible(const QString& text, int* escaped) {
    // Every string the renderer reads as markup, matched as its passes match them (tag openings
    // are deleted without regard to case).
    static const QStringList openings = [] {
        QStringList list;
        for (const SongMarkup::TagDefinition& tag : SongMarkup::tagDefinitions())
            list.append(tag.opening);
        list << SongMarkup::CapoPlaceholder.chopped(1) << SongMarkup::Mp3KeyPlaceholder.chopped(1);
        return list;
    }();
    static const QStringList lineMarkers = [] {
        QStringList list{SongMarkup::NewPageMarker, SongMarkup::PictureChordMarker,
                         SongMarkup::LyricsSlash};
        for (int n = 1; n <= 4; ++n)
            list.append(SongMarkup::colourNamePlaceholder(n));
        return list;
    }();
    static const QStringList reserved{"~~", "~..~", "DefaultZobrazeniAkordu"};
    QString result;
    result.reserve(text.size());
    int count = 0;
    const auto startsAny = [&text](qsizetype i, const QStringList& list, Qt::CaseSensitivity cs) {
        const QStringView rest = QStringView(text).sliced(i);
        for (const QString& s : list)
            if (rest.startsWith(s, cs))
                return true;
        return false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'>') {
            // The renderer deletes every ">" that is left: a look-alike stays visible.
            result += ClosingLookAlike;
            ++count;
            continue;
        }
        if (c == QChar(12))
            continue; // a form feed shows nothing and would break the page
        result += c;
        const bool markup =
            (c == u'<' && startsAny(i, openings, Qt::CaseInsensitive)) ||
            (c == u'$' && QStringView(text).sliced(i).startsWith(u"$VAR", Qt::CaseInsensitive)) ||
            (c == u'-' && startsAny(i, lineMarkers, Qt::CaseSensitive)) ||
            (c == u'~' && startsAny(i, reserved, Qt::CaseSensitive)) ||
            (c == u'D' && startsAny(i, reserved, Qt::CaseSensitive));
        if (markup) {
            // A word joiner after the first character: shown as written, read as no markup.
            result += WordJoiner;
            ++count;
        }
    }
    if (escaped)
        *escaped += count;
    return result;
}

QString withoutVisibleEscapes(const QString& text) {
    QString result = text;
    return result.remove(WordJoiner).replace(ClosingLookAlike, u'>');
}

QString lyricsToSongText(const QString& line, int* escaped) {
    const QString text = keptVisible(line, escaped);
    // A "/" outside chord marks would be read as a bass note by transposition.
    QString result;
    bool inMark = false;
    for (const QChar c : text) {
        if (c == SongMarkup::ChordOpening)
            inMark = true;
        else if (c == SongMarkup::ChordClosing)
            inMark = false;
        if (c == SongMarkup::BassSeparator && !inMark)
            result += SongMarkup::LyricsSlash;
        else
            result += c;
    }
    return result;
}

QString tagContent(const QString& text, int* escaped) {
    return lyricsToSongText(text, escaped);
}

bool isChorusLabel(const QString& label) {
    static const QRegularExpression chorus("^R\\d*$");
    return chorus.match(label).hasMatch();
}

QString plainLyrics(const QString& line, bool* inHidden) {
    using SongMarkup::TagKind;
    QString text = line;
    // Hidden text (also when it continues from an earlier line), pictures and the heading tags
    // the renderer writes show nothing of their content.
    if (*inHidden) {
        const qsizetype close = text.indexOf(u'>');
        if (close < 0)
            return QString();
        text.remove(0, close + 1);
        *inHidden = false;
    }
    for (const TagKind kind :
         {TagKind::Hide, TagKind::Picture, TagKind::SongName, TagKind::Artist}) {
        const QString& opening = SongMarkup::tagDefinition(kind).opening;
        for (qsizetype start = text.indexOf(opening); start >= 0; start = text.indexOf(opening)) {
            const qsizetype close = text.indexOf(u'>', start + opening.size());
            if (close < 0) {
                text.truncate(start);
                *inHidden = kind == TagKind::Hide;
                break;
            }
            text.remove(start, close + 1 - start);
        }
    }
    for (const QString& placeholder : {SongMarkup::CapoPlaceholder, SongMarkup::Mp3KeyPlaceholder,
                                       SongMarkup::PictureChordMarker, SongMarkup::NewPageMarker})
        text.remove(placeholder);
    for (int n = 1; n <= 4; ++n)
        text.remove(SongMarkup::colourNamePlaceholder(n));
    text = mapChordMarks(text,
                         [](const QString& chord) { return SongMarkup::withoutChordIndex(chord); });
    for (const SongMarkup::TagDefinition& tag : SongMarkup::tagDefinitions()) {
        text.remove(tag.opening);
        if (tag.closing != u">")
            text.remove(tag.closing);
    }
    text.remove(u'>');
    return text.replace(SongMarkup::LyricsSlash, QStringLiteral("/"));
}

} // namespace ChordProText
