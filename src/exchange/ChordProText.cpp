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

QString withoutReserved(QString text) {
    bool removed = true;
    while (removed) { // removing one marker may join the characters of another
        removed = false;
        for (const QString& marker : SongMarkup::reservedStrings()) {
            if (text.contains(marker)) {
                text.remove(marker);
                removed = true;
            }
        }
    }
    return text;
}

} // namespace

QString decode(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeWindows1252(bytes) : text;
}

QString encodeShadow(const QString& line) {
    QString encoded = line;
    return encoded.replace(u'%', "%25").replace(u'{', "%7B").replace(u'}', "%7D");
}

QString decodeShadow(const QString& argument) {
    QString decoded = argument;
    return decoded.replace("%7B", "{").replace("%7D", "}").replace("%25", "%");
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

QString lyricsToSongText(const QString& line) {
    const QString text = withoutReserved(line);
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

QString tagContent(const QString& text) {
    return lyricsToSongText(text).replace(u'>', u'›');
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
