#include "exchange/ChordProWriter.h"

#include "database/SongValues.h"
#include "exchange/ChordProDirective.h"
#include "exchange/ChordProText.h"
#include "songtext/SongMarkup.h"

#include <QRegularExpression>

namespace ChordProWriter {

namespace {

// A directive's argument must stay on its line and inside its braces.
QString directiveArgument(QString text) {
    text.replace("\r\n", " ").replace(u'\n', u' ').replace(u'\r', u' ');
    return text.replace(u'{', u'(').replace(u'}', u')').trimmed();
}

class SongWriter {
public:
    explicit SongWriter(const ChordProNaming& naming) : m_naming(naming) {}
    QString write(const ChordProSong& song);

private:
    void put(const QString& line) { m_out += line + u'\n'; }
    void fields(const ChordProSong& song);
    void line(const QString& line);
    void content(const QString& content);
    bool wholeLineTag(const QString& content);
    void lyrics(const QString& content);
    void closeSection();
    void exact(const QString& line);
    QList<bool> linesWrittenExactly(const QStringList& lines) const;

    const ChordProNaming& m_naming;
    QString m_out;
    QString m_openSection; // "chorus", "verse" or empty
    bool m_inTab = false;
    bool m_inHidden = false;
};

void SongWriter::fields(const ChordProSong& song) {
    // Other programs read the plain directive; when it cannot carry the text as it is (braces,
    // line breaks, blanks at the ends), the program's own directive follows with the exact text.
    put("{title: " + directiveArgument(song.name) + "}");
    if (directiveArgument(song.name) != song.name)
        put("{" + ChordProText::ShadowTitle + ": " + ChordProText::encodeShadow(song.name) + "}");
    if (!song.artist.trimmed().isEmpty()) {
        put("{artist: " + directiveArgument(song.artist) + "}");
        if (directiveArgument(song.artist) != song.artist)
            put("{" + ChordProText::ShadowArtist + ": " + ChordProText::encodeShadow(song.artist) +
                "}");
    }
    const int key = SongValues::key(song.tonality);
    if (key >= 0)
        put("{key: " + ChordProNames::englishName(key) + "}");
    const int capo = SongValues::capo(song.capo);
    if (capo > 0)
        put("{capo: " + QString::number(capo) + "}");
    if (!song.tempo.trimmed().isEmpty())
        put("{tempo: " + directiveArgument(song.tempo) + "}");
}

// Whether a label reads back unchanged from a section directive.
bool labelReadsBack(const QString& label) {
    return !label.isEmpty() && directiveArgument(label) == label &&
           (ChordProText::isChorusLabel(label) || ChordProText::tagContent(label) == label);
}

const QString& labelOpening() {
    static const QString opening = SongMarkup::tagDefinition(SongMarkup::TagKind::Label).opening;
    return opening;
}

const QString& tabOpening() {
    static const QString opening = SongMarkup::tagDefinition(SongMarkup::TagKind::Tab).opening;
    return opening;
}

// The lines that go out as exact song-text lines ("x_lyravox_text") instead of ChordPro: a
// label line whose label would not read back, and every line of a tablature that ChordPro
// cannot carry unchanged (a line a reader takes for a directive, such as "{new_song}" or
// "{end_of_tab}", text after its end, or text the reader would keep visible differently).
QList<bool> SongWriter::linesWrittenExactly(const QStringList& lines) const {
    QList<bool> exactly(lines.size(), false);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString content = lines[i];
        const qsizetype labelEnd = content.indexOf(u'>');
        if (content.startsWith(labelOpening()) && labelEnd > 0) {
            const QString label =
                content.mid(labelOpening().size(), labelEnd - labelOpening().size());
            if (!labelReadsBack(label))
                exactly[i] = true;
            content = content.mid(labelEnd + 1);
        }
        if (!content.startsWith(tabOpening()))
            continue;
        // The tablature's lines up to its closing ">".
        QStringList parts;
        QString rest = content.mid(tabOpening().size());
        qsizetype last = i;
        bool closed = false;
        for (;;) {
            const qsizetype close = rest.indexOf(u'>');
            if (close >= 0) {
                parts.append(rest.left(close));
                closed = true;
                if (!rest.mid(close + 1).isEmpty())
                    exactly[i] = true; // the text after it would become a line of its own
                break;
            }
            parts.append(rest);
            if (last + 1 >= lines.size())
                break;
            rest = lines[++last];
        }
        Q_UNUSED(closed);
        for (const QString& part : parts) {
            QString readBack = ChordProText::tagContent(part);
            readBack.replace(SongMarkup::LyricsSlash, QStringLiteral("/"));
            if (ChordProDirective::parse(part) || readBack != part || part.contains(u'\r'))
                exactly[i] = true;
        }
        if (exactly[i])
            for (qsizetype k = i; k <= last; ++k)
                exactly[k] = true;
        i = last;
    }
    return exactly;
}

void SongWriter::exact(const QString& line) {
    if (line.startsWith(labelOpening()))
        closeSection();
    put("{" + ChordProText::ShadowText + ": " +
        ChordProText::encodeShadow(ChordProText::chordsToEnglish(line, m_naming)) + "}");
    ChordProText::plainLyrics(line, &m_inHidden); // keeps track of hidden text that goes on
}

void SongWriter::closeSection() {
    if (!m_openSection.isEmpty())
        put("{end_of_" + m_openSection + "}");
    m_openSection.clear();
}

void SongWriter::line(const QString& text) {
    if (m_inTab) {
        const qsizetype close = text.indexOf(u'>');
        if (close < 0) {
            put(text);
            return;
        }
        put(text.left(close));
        put("{end_of_tab}");
        m_inTab = false;
        if (!text.mid(close + 1).trimmed().isEmpty())
            content(text.mid(close + 1));
        return;
    }
    if (text.isEmpty() && !m_inHidden) {
        closeSection();
        put(QString());
        return;
    }
    const qsizetype labelEnd = text.indexOf(u'>');
    if (!m_inHidden && text.startsWith(labelOpening()) && labelEnd > 0) {
        const QString label = text.mid(labelOpening().size(), labelEnd - labelOpening().size());
        const QString rest = text.mid(labelEnd + 1);
        const bool chorus = ChordProText::isChorusLabel(label);
        const QString argument = directiveArgument(label);
        closeSection();
        if (rest.isEmpty()) { // a repeated section
            if (chorus) {
                put(label == u"R" ? QStringLiteral("{chorus}") : "{chorus: " + argument + "}");
            } else {
                put("{start_of_verse: " + argument + "}");
                put("{end_of_verse}");
            }
            return;
        }
        m_openSection = chorus ? QStringLiteral("chorus") : QStringLiteral("verse");
        if (chorus && label == u"R")
            put("{start_of_chorus}");
        else
            put("{start_of_" + m_openSection + ": " + argument + "}");
        content(rest);
        return;
    }
    content(text);
}

void SongWriter::content(const QString& text) {
    if (!m_inHidden && text.startsWith(tabOpening())) {
        put("{start_of_tab}");
        m_inTab = true;
        line(text.mid(tabOpening().size()));
        return;
    }
    if (!m_inHidden && text == SongMarkup::NewPageMarker) {
        put("{new_page}");
        return;
    }
    if (m_inHidden || !wholeLineTag(text))
        lyrics(text);
}

// A note, a highlighted line or a hidden directive that fills the whole line.
bool SongWriter::wholeLineTag(const QString& text) {
    static const QRegularExpression pattern("^<(Note1|Note2|HighLight|Hide):([^>\\[\\]<]*)>$");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const QString tag = match.captured(1);
    const QString body = match.captured(2);
    if (tag == u"Hide") {
        // Only a directive the reader keeps hidden again goes back as itself.
        const std::optional<ChordProDirective> directive = ChordProDirective::parse(body);
        if (!directive || directive->isMapped())
            return false;
        put(directive->line);
        return true;
    }
    if (body.contains(u'{') || body.contains(u'}'))
        return false;
    const QString shown = QString(body).replace(SongMarkup::LyricsSlash, QStringLiteral("/"));
    // Only when reading the comment back gives the same line.
    if (ChordProText::tagContent(shown) != body)
        return false;
    const char* directive = tag == u"Note1"   ? "comment"
                            : tag == u"Note2" ? "comment_italic"
                                              : "comment_box";
    put(QStringLiteral("{%1: %2}").arg(QLatin1String(directive), shown));
    return true;
}

void SongWriter::lyrics(const QString& text) {
    bool inHidden = m_inHidden;
    // What the line shows, as other programs should read it: the changes that kept lyrics
    // visible on import are undone (the import makes them again).
    const QString plain =
        ChordProText::withoutVisibleEscapes(ChordProText::plainLyrics(text, &inHidden));
    const bool wasHidden = m_inHidden;
    m_inHidden = inHidden;
    // A plain line that a reader would take for a directive or a comment, or split at a line
    // break, cannot be shown.
    const bool misread = plain.startsWith(u'#') || ChordProDirective::parse(plain).has_value() ||
                         plain.contains(u'\r');
    const bool exact =
        !wasHidden && !inHidden && !misread && ChordProText::lyricsToSongText(plain) == text;
    if (exact) {
        put(ChordProText::chordsToEnglish(plain, m_naming));
        return;
    }
    const QString shadow =
        ChordProText::encodeShadow(ChordProText::chordsToEnglish(text, m_naming));
    if (plain.trimmed().isEmpty() || misread) {
        put("{" + ChordProText::ShadowText + ": " + shadow + "}");
        return;
    }
    put("{" + ChordProText::ShadowLine + ": " + shadow + "}");
    put(ChordProText::chordsToEnglish(plain, m_naming));
}

QString SongWriter::write(const ChordProSong& song) {
    fields(song);
    put(QString());
    QStringList lines = QString(song.text).replace("\r\n", "\n").split(u'\n');
    if (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst(); // the conventional empty first line
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QList<bool> exactly = linesWrittenExactly(lines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (exactly[i])
            exact(lines[i]);
        else
            line(lines[i]);
    }
    if (m_inTab)
        put("{end_of_tab}");
    closeSection();
    return m_out;
}

} // namespace

QString write(const ChordProSong& song, const ChordProNaming& naming) {
    return SongWriter(naming).write(song);
}

QString writeAll(const QList<ChordProSong>& songs, const ChordProNaming& naming) {
    QString out;
    for (qsizetype i = 0; i < songs.size(); ++i) {
        if (i > 0)
            out += "\n{new_song}\n";
        out += write(songs[i], naming);
    }
    return out;
}

} // namespace ChordProWriter
