/*
 * Turns the text of a ChordPro file into songs in the program's markup. read normalises line
 * breaks, splits the text into lines and feeds them to a SongBuilder. Each {new_song} finishes the
 * current builder and starts a fresh one. The builder sorts each line as tab content, a comment, a
 * directive, the line replaced by a preceding exact copy, or lyrics. It collects the results in
 * m_lines. Section labels wait in m_label until the next non-empty line takes them. finish closes
 * any open tab or label, trims empty edge lines and picks the artist.
 */
#include "exchange/ChordProReader.h"

#include "exchange/ChordProDirective.h"
#include "exchange/ChordProText.h"
#include "songtext/SongMarkup.h"

#include <memory>
#include <optional>

namespace {

using ChordProText::tagContent;

// Builds one song line by line.
class SongBuilder {
public:
    // Only a reference to naming is kept, so the naming must outlive the builder.
    explicit SongBuilder(const ChordProNaming& naming) : m_naming(naming) {}

    void line(const QString& raw);
    // The finished song; nothing when the song had no title, no content and no fields.
    std::optional<ChordProSong> finish();

private:
    void directive(const ChordProDirective& d);
    void add(const QString& line);
    void flushLabel();
    void closeTab();
    void hide(const ChordProDirective& d);
    // Wraps content as "<Opening:content>"; tagContent escapes markup look-alikes and adds them to
    // the song's keptVisible count.
    void tag(const char* opening, const QString& content) {
        add(QLatin1String(opening) + tagContent(content, &m_song.keptVisible) + u'>');
    }

    const ChordProNaming& m_naming;
    ChordProSong m_song;
    QStringList m_artists, m_subtitles;
    QStringList m_lines;
    std::optional<QString> m_label;  // the label of a section whose first line is still to come
    std::optional<QString> m_shadow; // the exact song-text line of the next lyrics line
    // When set, this replaces the artist built from artist and subtitle directives.
    std::optional<QString> m_exactArtist;
    // Set while inside a tab or grid block; m_tabEnd holds the directive name that closes it.
    std::optional<QStringList> m_tab;
    QString m_tabEnd;
    // The last verse number used; an unnamed verse takes the next one.
    int m_verse = 0;
    // The first title wins; a shadow title also sets this.
    bool m_titled = false;
};

void SongBuilder::add(const QString& line) {
    // Empty lines pass through unlabelled while the label waits. Example: {start_of_verse}, an
    // empty line, then "Hello" gives "" then "<Label:1>Hello".
    if (m_label && !line.isEmpty()) {
        m_lines.append("<Label:" + *m_label + ">" + line);
        m_label.reset();
        return;
    }
    m_lines.append(line);
}

// A section that ended without a line: the label alone, which marks a repeated section.
void SongBuilder::flushLabel() {
    if (m_label) {
        m_lines.append("<Label:" + *m_label + ">");
        m_label.reset();
    }
}

void SongBuilder::closeTab() {
    if (m_tab) {
        // The whole block becomes one entry of m_lines, its lines joined with CR LF inside one Tab
        // tag; a waiting label attaches to it.
        add("<Tab:" + m_tab->join("\r\n") + ">");
        m_tab.reset();
    }
}

void SongBuilder::hide(const ChordProDirective& d) {
    // Hidden, so not counted; kept from forming markup all the same, as the renderer's passes
    // for other tags run before the one that hides it.
    add("<Hide:" + ChordProText::keptVisible(d.line) + ">");
    m_song.hiddenDirectives.append(d.written);
}

void SongBuilder::line(const QString& raw) {
    const std::optional<ChordProDirective> d = ChordProDirective::parse(raw);
    // Inside a block every line is kept, including "#" lines and other directives; only the
    // matching end directive closes it.
    if (m_tab) {
        if (d && d->name == m_tabEnd)
            closeTab();
        else
            m_tab->append(tagContent(raw, &m_song.keptVisible)
                              .replace(SongMarkup::LyricsSlash, QStringLiteral("/")));
        return;
    }
    if (raw.startsWith(u'#'))
        return; // a comment line of the file
    if (d) {
        directive(*d);
        return;
    }
    // The exact copy stands in for this lyrics line, whose ChordPro form is dropped.
    if (m_shadow) {
        add(ChordProText::chordsToSystem(*m_shadow, m_naming));
        m_shadow.reset();
        return;
    }
    add(ChordProText::chordsToSystem(ChordProText::lyricsToSongText(raw, &m_song.keptVisible),
                                     m_naming));
}

void SongBuilder::directive(const ChordProDirective& d) {
    const QString& name = d.name;
    const QString& arg = d.argument;
    bool isNumber = false;
    // Parsed once for capo, tempo and verse numbers.
    const int number = arg.toInt(&isNumber);
    // A second title fails this test and falls through the chain to hide at the end, as does a
    // capo outside 0..11 or a tempo that is not a positive number.
    if (name == u"title" && !m_titled) {
        m_song.name = arg;
        m_titled = true;
    } else if (name == u"subtitle") {
        m_subtitles.append(arg);
    } else if (name == u"artist") {
        m_artists.append(arg);
    } else if (name == u"key") {
        // A key the file's naming reads becomes the matching MP3 key name; otherwise the whole
        // directive line goes to the note field.
        const int note = ChordProNames::fileNoteNumber(arg, m_naming.file);
        if (note >= 0)
            m_song.tonality = ChordNames::mp3KeyNames().value(note);
        else
            m_song.note = d.line;
    } else if (name == u"capo" && isNumber && number >= 0 && number <= 11) {
        m_song.capo = QString::number(number);
    } else if (name == u"tempo" && isNumber && number > 0) {
        m_song.tempo = QString::number(number);
    } else if (name == u"comment") {
        tag("<Note1:", arg);
    } else if (name == u"comment_italic") {
        tag("<Note2:", arg);
    } else if (name == u"comment_box" || name == u"highlight") {
        tag("<HighLight:", arg);
    } else if (name == u"start_of_chorus") {
        flushLabel();
        // A chorus takes the program's chorus label: "R", or "R1", "R2" ... when the file names
        // one of them.
        m_label = ChordProText::isChorusLabel(arg) ? arg : QStringLiteral("R");
    } else if (name == u"start_of_verse") {
        flushLabel();
        if (arg.isEmpty())
            m_label = QString::number(++m_verse);
        else
            m_label = tagContent(arg, &m_song.keptVisible);
        // A numbered verse resets the count. Example: {start_of_verse: 5} gives label "5", and the
        // next unnamed verse gets "6".
        if (isNumber)
            m_verse = number;
    } else if (name == u"end_of_chorus" || name == u"end_of_verse") {
        flushLabel();
    } else if (name == u"chorus") {
        flushLabel();
        // Appended directly, not through add, so this repeat label is never joined to the
        // following line.
        m_lines.append("<Label:" + (ChordProText::isChorusLabel(arg) ? arg : QStringLiteral("R")) +
                       ">");
    } else if (name == u"start_of_tab" || name == u"start_of_grid") {
        // A waiting label is not flushed here, so it attaches to the finished tab block.
        m_tab = QStringList();
        m_tabEnd =
            name == u"start_of_tab" ? QStringLiteral("end_of_tab") : QStringLiteral("end_of_grid");
    } else if (name == u"end_of_tab" || name == u"end_of_grid") {
        // A closing directive without its opening has nothing to close.
    } else if (name == u"new_page") {
        add(SongMarkup::NewPageMarker);
    } else if (name == ChordProText::ShadowLine) {
        m_shadow = ChordProText::decodeShadow(arg);
    } else if (name == ChordProText::ShadowTitle) {
        m_song.name = ChordProText::decodeShadow(arg);
        m_titled = true;
    } else if (name == ChordProText::ShadowArtist) {
        m_exactArtist = ChordProText::decodeShadow(arg);
    } else if (name == ChordProText::ShadowText) {
        add(ChordProText::chordsToSystem(ChordProText::decodeShadow(arg), m_naming));
    } else {
        // Every unrecognised directive is kept as hidden text and its written name is recorded.
        hide(d);
    }
}

std::optional<ChordProSong> SongBuilder::finish() {
    closeTab();
    flushLabel();
    while (!m_lines.isEmpty() && m_lines.first().isEmpty())
        m_lines.removeFirst();
    while (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    // The exact shadow artist comes first, then the artist directives joined with ", ", then the
    // subtitles. Example: {subtitle: A} and {subtitle: B} with no artist give "A, B".
    m_song.artist =
        m_exactArtist ? *m_exactArtist : (m_artists.isEmpty() ? m_subtitles : m_artists).join(", ");
    // A song with only fields such as key, capo or tempo, but no lines, title or artist, is
    // dropped.
    if (m_lines.isEmpty() && !m_titled && m_song.artist.isEmpty())
        return std::nullopt;
    // By convention a song text begins with an empty line.
    m_song.text = "\r\n" + m_lines.join("\r\n");
    return m_song;
}

} // namespace

namespace ChordProReader {

QList<ChordProSong> read(const QString& text, const ChordProNaming& naming,
                         const QString& fallbackName) {
    QString normalised = text;
    // CR LF is replaced before a lone CR, so a Windows line break counts as one break, not two.
    normalised.replace("\r\n", "\n").replace(u'\r', u'\n');
    QList<ChordProSong> songs;
    auto builder = std::make_unique<SongBuilder>(naming);
    const auto finish = [&] {
        if (std::optional<ChordProSong> song = builder->finish())
            songs.append(*song);
        builder = std::make_unique<SongBuilder>(naming);
    };
    for (const QString& line : normalised.split(u'\n')) {
        const std::optional<ChordProDirective> d = ChordProDirective::parse(line);
        // new_song is caught here before the builder sees it, so it also ends a song inside an
        // open tab block; finish then closes the tab.
        if (d && d->name == u"new_song")
            finish();
        else
            builder->line(line);
    }
    finish();
    // Numbers follow each song's position among all songs. Example: in "Hymns" with three songs
    // and the second untitled, that one is named "Hymns 2"; a lone untitled song is named just
    // "Hymns".
    for (qsizetype i = 0; i < songs.size(); ++i)
        if (songs[i].name.isEmpty())
            songs[i].name =
                songs.size() > 1 ? fallbackName + " " + QString::number(i + 1) : fallbackName;
    return songs;
}

} // namespace ChordProReader
