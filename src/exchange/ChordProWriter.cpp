#include "exchange/ChordProWriter.h"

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

    const ChordProNaming& m_naming;
    QString m_out;
    QString m_openSection; // "chorus", "verse" or empty
    bool m_inTab = false;
    bool m_inHidden = false;
};

void SongWriter::fields(const ChordProSong& song) {
    put("{title: " + directiveArgument(song.name) + "}");
    if (!song.artist.trimmed().isEmpty())
        put("{artist: " + directiveArgument(song.artist) + "}");
    const qsizetype key = ChordNames::mp3KeyNames().indexOf(song.tonality);
    if (key >= 0)
        put("{key: " + ChordProNames::englishName(int(key)) + "}");
    bool ok = false;
    const int capo = song.capo.trimmed().toInt(&ok);
    if (ok && capo > 0)
        put("{capo: " + QString::number(capo) + "}");
    if (!song.tempo.trimmed().isEmpty())
        put("{tempo: " + directiveArgument(song.tempo) + "}");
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
    static const QString labelOpening =
        SongMarkup::tagDefinition(SongMarkup::TagKind::Label).opening;
    const qsizetype labelEnd = text.indexOf(u'>');
    if (!m_inHidden && text.startsWith(labelOpening) && labelEnd > 0) {
        const QString label = text.mid(labelOpening.size(), labelEnd - labelOpening.size());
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
    static const QString tabOpening = SongMarkup::tagDefinition(SongMarkup::TagKind::Tab).opening;
    if (!m_inHidden && text.startsWith(tabOpening)) {
        put("{start_of_tab}");
        m_inTab = true;
        line(text.mid(tabOpening.size()));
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
    const QString plain = ChordProText::plainLyrics(text, &inHidden);
    const bool wasHidden = m_inHidden;
    m_inHidden = inHidden;
    // A plain line that a reader would take for a directive or a comment cannot be shown.
    const bool misread = plain.startsWith(u'#') || ChordProDirective::parse(plain).has_value();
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
    for (const QString& l : lines)
        line(l);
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
