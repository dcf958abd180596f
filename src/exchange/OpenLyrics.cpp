/*
 * Converts between OpenLyrics XML and the program's song records. `read` decodes the bytes,
 * requires `song` as the first element, and then walks every later start element, picking up
 * title, authors, comments, tempo, key and verses. Each verse's `lines` go through `readLines`,
 * which turns `br` into line breaks, `chord` elements into bracketed chords in the user's naming,
 * and comments into Note1 tags. `write` emits the properties, then splits the song text into
 * verses with `versesOf` and writes each line's chord marks as `chord` elements through
 * `writeLyricsLine`. Verse names and labels map onto each other through `labelOfVerse` and
 * `verseOfLabel`.
 */
#include "exchange/OpenLyrics.h"

#include "database/SongDatabase.h"
#include "database/SongValues.h"
#include "exchange/ChordProNames.h"
#include "exchange/ChordProText.h"
#include "platform/RichText.h"
#include "platform/XmlWriter.h"
#include "songtext/ChordNames.h"
#include "songtext/SongMarkup.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace OpenLyrics {

namespace {

// Written as the xmlns of the root element. Reading matches local element names only, so a file in
// another namespace is read the same way.
const QString Namespace = QStringLiteral("http://openlyrics.info/namespace/2009/song");
// The verse kind "other", written for a text block that has no label and read as no label.
const QString UnlabelledVerse = QStringLiteral("o");

// Whether a verse name is an "other" verse ("o", "o1", "o2"...).
bool isUnlabelled(const QString& name) {
    // Anchored at both ends: "o" and "o12" match, but "ov" or "o1a" do not and get a label of
    // their own when read.
    static const QRegularExpression pattern(QStringLiteral("^o[0-9]*$"));
    return pattern.match(name).hasMatch();
}

// The label of a verse name: "v1" -> "1", "c" -> "R", "c2" -> "R2", "b" -> "B", "p1" -> "P1",
// "e" -> "E"; other names as written.
QString labelOfVerse(const QString& name) {
    // The letter suffix joins the number: "v2a" gives "2a", a bare "v" gives "V", "c3" gives "R3",
    // and a name such as "x1" fails the match and is returned unchanged.
    static const QRegularExpression pattern(QStringLiteral("^([vcbpe])([0-9]*)([a-z]?)$"));
    const QRegularExpressionMatch m = pattern.match(name);
    if (!m.hasMatch())
        return name;
    const QString kind = m.captured(1), number = m.captured(2) + m.captured(3);
    if (kind == u"v")
        return number.isEmpty() ? QStringLiteral("V") : number;
    if (kind == u"c")
        return "R" + number;
    return kind.toUpper() + number;
}

// A verse name for a label: the inverse of labelOfVerse, and a name made of letters and digits
// for other labels.
QString verseOfLabel(const QString& label) {
    // Numbers run from 1 to 99 with an optional lower-case letter, so "12b" becomes "v12b" while
    // "0" or "100" fall through to the token rule. A bare "R" gives "c" because the capture is
    // empty, and "B2" gives "b2".
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]?[a-z]?$"));
    static const QRegularExpression chorus(QStringLiteral("^R([1-9][0-9]?)?$"));
    static const QRegularExpression other(QStringLiteral("^([BPE])([1-9][0-9]?)?$"));
    if (number.match(label).hasMatch())
        return "v" + label;
    if (const auto m = chorus.match(label); m.hasMatch())
        return "c" + m.captured(1);
    if (const auto m = other.match(label); m.hasMatch())
        return m.captured(1).toLower() + m.captured(2);
    // Only letters, digits, '-', '_' and '.' are kept, so "Ref :" becomes "Ref" and a label made
    // only of punctuation becomes empty.
    QString token;
    for (const QChar c : label)
        if (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.')
            token += c;
    return token; // empty: numbered with the unlabelled verses
}

// Each run of white space becomes one space and leading white space is dropped, but a trailing run
// still leaves one space: "  a \n b  " gives "a b ". Callers trim when they need to.
QString collapsed(const QString& text) {
    QString result;
    bool space = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            space = true;
            continue;
        }
        if (space && !result.isEmpty())
            result += u' ';
        space = false;
        result += c;
    }
    if (space && !result.isEmpty())
        result += u' ';
    return result;
}

// The declared encoding when it is one of the Windows or ISO code pages the program reads.
int declaredCodePage(const QByteArray& bytes) {
    // Matched at the very start only, so a byte order mark or blank before "<?xml" gives 0.
    // ISO-8859-2 is read as 1250 and ISO-8859-1 as 1252.
    static const QRegularExpression pattern(
        QStringLiteral("^<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    // The first 200 bytes are read as Latin-1, because the declaration has to be found before the
    // real encoding is known.
    const QString head = QString::fromLatin1(bytes.left(200));
    const QString name = pattern.match(head).captured(1).toLower();
    if (name == u"windows-1250" || name == u"cp1250" || name == u"iso-8859-2")
        return 1250;
    if (name == u"windows-1252" || name == u"cp1252" || name == u"iso-8859-1")
        return 1252;
    // 0 leaves the encoding to QXmlStreamReader, which reads the raw bytes.
    return 0;
}

// Gathers the text of one `lines` element. `naming` is a reference, so the naming must outlive the
// reader.
struct LinesReader {
    const ChordProNaming& naming;
    QString text;

    // The name is wrapped in brackets to go through chordsToSystem as a chord mark, and the outer
    // characters are removed again before the brackets are written back. An empty name adds
    // nothing.
    void chord(const QString& name) {
        if (!name.isEmpty())
            text += "[" + ChordProText::chordsToSystem("[" + name + "]", naming).mid(1).chopped(1) +
                    "]";
    }
};

// The 0.8 `name` attribute wins over the 0.9 attributes. For example, root "A", structure
// "m3-5-m7" and bass "G" give "Am7/G". Without a name or a root the result is empty, and `chord`
// drops it.
QString chordOf(const QXmlStreamAttributes& attributes) {
    if (attributes.hasAttribute(QStringLiteral("name")))
        return attributes.value(QStringLiteral("name")).toString();
    const QString root = attributes.value(QStringLiteral("root")).toString();
    if (root.isEmpty())
        return {};
    QString chord =
        root + suffixOfStructure(attributes.value(QStringLiteral("structure")).toString());
    const QString bass = attributes.value(QStringLiteral("bass")).toString();
    if (!bass.isEmpty())
        chord += "/" + bass;
    return chord;
}

// Reads a `lines` element's mixed content into song-text lines.
QString readLines(QXmlStreamReader& reader, const ChordProNaming& naming) {
    LinesReader lines{naming, {}};
    // Depth starts at 1 for the `lines` element itself, so the loop stops right after its own end
    // tag. Text inside nested unknown elements is still appended.
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QStringView name = reader.name();
            if (name == u"br") {
                lines.text += u'\n';
            } else if (name == u"chord") {
                lines.chord(chordOf(reader.attributes()));
            } else if (name == u"comment") {
                const QString comment =
                    collapsed(reader.readElementText(QXmlStreamReader::IncludeChildElements))
                        .trimmed();
                // readElementText has already consumed the comment's end tag, so no EndElement
                // comes for it. This undoes the increment made at its start tag.
                --depth;
                if (!comment.isEmpty())
                    lines.text += "<Note1:" + ChordProText::tagContent(comment) + ">";
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters: {
            // Line breaks in the character data are layout of the file, not of the song (only
            // `br` breaks a line); white space is collapsed over the whole line afterwards, so
            // that the blank between two chords or after a chord survives.
            QString piece = ChordProText::lyricsToSongText(reader.text().toString());
            for (QChar& c : piece)
                if (c.isSpace())
                    c = u' ';
            lines.text += piece;
            break;
        }
        default:
            break;
        }
    }
    // The text is split only at the breaks made by `br`. Each line is collapsed and trimmed, so
    // indentation and doubled spaces vanish while one blank between words or chords stays.
    QStringList result;
    for (const QString& line : lines.text.split(u'\n'))
        result.append(collapsed(line).trimmed());
    return result.join(u'\n');
}

// The chord marks of a song-text line as `chord` elements between the text pieces.
void writeLyricsLine(XmlWriter& writer, const QString& line, const ChordProNaming& naming) {
    // The index up to which line text has been written. Text before each mark is written as
    // characters and the mark itself is skipped, so marks that are not chord marks, or that have a
    // blank name, leave no trace in the output.
    qsizetype copied = 0;
    for (const SongMarkup::ChordMark& mark : SongMarkup::chordMarks(line)) {
        writer.characters(line.mid(copied, mark.start - copied));
        copied = mark.end;
        if (!SongMarkup::isChordMark(mark.text()) || mark.name.trimmed().isEmpty())
            continue;
        // With keepNames the stored name is written as is; otherwise it is converted from the
        // user's naming system to English.
        const QString name =
            naming.keepNames ? mark.name : ChordProNames::toEnglish(mark.name, naming.system);
        writer.emptyElement(QStringLiteral("chord"), {{QStringLiteral("name"), name}});
    }
    // The text after the last mark, or the whole line when it has no marks.
    writer.characters(line.mid(copied));
}

// A verse name, empty until unlabelled verses are numbered, and its shown lines.
struct Verse {
    QString name;
    QStringList lines;
};

QList<Verse> versesOf(const QString& text) {
    static const QRegularExpression labelAtStart(QStringLiteral("^<Label:([^>]*)>"));
    QList<Verse> verses;
    Verse current;
    int unnamed = 0;
    bool inHidden = false;
    // Drops trailing blank lines and appends the verse only if lines remain, then resets the name
    // as well. A label followed only by blank lines therefore produces no verse, and its name is
    // lost.
    const auto close = [&] {
        while (!current.lines.isEmpty() && current.lines.last().trimmed().isEmpty())
            current.lines.removeLast();
        if (!current.lines.isEmpty())
            verses.append(current);
        current = Verse();
    };
    QString normalised = text;
    // Only CRLF pairs are normalised, so a lone '\r' stays inside the line text.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& raw : normalised.split(u'\n')) {
        const QRegularExpressionMatch label = labelAtStart.match(raw);
        QString line = raw;
        if (label.hasMatch()) {
            close();
            current.name = verseOfLabel(label.captured(1).trimmed());
            line = raw.mid(label.capturedLength());
        }
        // inHidden is passed by pointer, so plainLyrics can carry its state from one line to the
        // next.
        const QString shown = ChordProText::plainLyrics(line, &inHidden).trimmed();
        // A line containing '[' is kept even when nothing shown remains, and becomes an empty line
        // of the verse. A line holding only a label leaves the label's name on the current verse.
        if (shown.isEmpty() && !line.contains(u'[')) {
            // Only a blank line ends a verse; a line that holds nothing to show (hidden text, a
            // tag of its own) is left out without splitting its verse.
            if (line.trimmed().isEmpty() && !current.lines.isEmpty())
                close();
            continue;
        }
        current.lines.append(shown);
    }
    close();
    // Verses without a label are "other" verses ("o1", "o2"...): a verse number would give them
    // a label they never had when the file is read back.
    QSet<QString> used;
    for (const Verse& verse : verses)
        used.insert(verse.name);
    for (Verse& verse : verses) {
        if (!verse.name.isEmpty())
            continue;
        do
            verse.name = UnlabelledVerse + QString::number(++unnamed);
        while (used.contains(verse.name));
        used.insert(verse.name);
    }
    return verses;
}

} // namespace

// Both the formula and the shortcode of each structure are keys. The lookup uses the trimmed text:
// "m3-5-m7" gives "m7", "" gives "", and an unknown "weird" is returned as "weird".
QString suffixOfStructure(const QString& structure) {
    static const QHash<QString, QString> suffixes{
        {"", ""},
        {"3-5", ""},
        {"major", ""},
        {"5", "5"},
        {"power", "5"},
        {"m3-5", "m"},
        {"min", "m"},
        {"3-a5", "+"},
        {"aug", "+"},
        {"m3-d5", "dim"},
        {"dim", "dim"},
        {"3-5-m7", "7"},
        {"dom7", "7"},
        {"3-5-7", "maj7"},
        {"maj7", "maj7"},
        {"m3-5-m7", "m7"},
        {"min7", "m7"},
        {"m3-d5-d7", "dim7"},
        {"dim7", "dim7"},
        {"m3-d5-m7", "m7b5"},
        {"halfdim7", "m7b5"},
        {"m3-5-7", "mmaj7"},
        {"minmaj7", "mmaj7"},
        {"3-a5-m7", "7#5"},
        {"aug7", "7#5"},
        {"3-d5-m7", "7b5"},
        {"3-5-6", "6"},
        {"maj6", "6"},
        {"m3-5-6", "m6"},
        {"min6", "m6"},
        {"3-5-m7-9", "9"},
        {"dom9", "9"},
        {"3-5-m7-m9", "7b9"},
        {"dom9b", "7b9"},
        {"3-5-7-9", "maj9"},
        {"maj9", "maj9"},
        {"m3-5-m7-9", "m9"},
        {"min9", "m9"},
        {"3-5-m7-9-11", "11"},
        {"3-5-m7-9-11-13", "13"},
        {"4-5", "sus4"},
        {"sus4", "sus4"},
        {"2-5", "sus2"},
        {"sus2", "sus2"},
        {"3-5-9", "add9"},
        {"add9", "add9"},
        {"3-5-6-9", "6add9"},
        {"4-5-m7", "7sus4"},
        {"2-5-m7", "7sus2"},
    };
    const auto it = suffixes.constFind(structure.trimmed());
    return it == suffixes.constEnd() ? structure.trimmed() : *it;
}

std::optional<ChordProSong> read(const QByteArray& bytes, const ChordProNaming& naming,
                                 QString* error) {
    QXmlStreamReader reader;
    QString decoded;
    // When the declaration names a known code page, the bytes are decoded here and the reader is
    // given text instead of bytes.
    if (const int codePage = declaredCodePage(bytes)) {
        decoded = RichText::decodeCodePage(codePage, bytes);
        reader.addData(decoded);
    } else {
        reader.addData(bytes);
    }
    ChordProSong song;
    QStringList authors, comments, verses;
    bool isSong = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        // The first start element must be `song`, or an error is raised. Elements that are not
        // matched below, such as `properties`, `titles` or `lyrics`, are not skipped, so the loop
        // descends into their children.
        if (!isSong) {
            if (name != u"song") {
                reader.raiseError(QStringLiteral("not an OpenLyrics song"));
                break;
            }
            isSong = true;
            continue;
        }
        if (name == u"title") {
            const QString title = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            // Only the first title is kept; later titles are read and dropped.
            if (song.name.isEmpty())
                song.name = collapsed(title).trimmed();
        } else if (name == u"author") {
            authors.append(collapsed(reader.readElementText(QXmlStreamReader::IncludeChildElements))
                               .trimmed());
        } else if (name == u"comment") {
            comments.append(
                collapsed(reader.readElementText(QXmlStreamReader::IncludeChildElements))
                    .trimmed());
        } else if (name == u"tempo") {
            // Only an integer tempo is kept, and no range check is made here. A text tempo such as
            // "moderate" is dropped.
            const QString tempo = reader.readElementText().trimmed();
            bool number = false;
            tempo.toInt(&number);
            if (number)
                song.tempo = tempo;
        } else if (name == u"key") {
            const QString key = reader.readElementText().trimmed();
            // The key is parsed in the file's naming. Text that is no note is kept as the first
            // comment rather than lost.
            const int note = ChordProNames::fileNoteNumber(key, naming.file);
            if (note >= 0)
                song.tonality = ChordNames::mp3KeyNames().value(note);
            else if (!key.isEmpty())
                comments.prepend(key);
        } else if (name == u"verse") {
            const QString verseName = reader.attributes().value(QStringLiteral("name")).toString();
            QStringList parts;
            // Iterates over the verse's child elements until its end tag. readLines stops on the
            // `lines` end tag, so this loop then continues with the next sibling. Several `lines`
            // elements join into one verse.
            while (reader.readNextStartElement()) {
                if (reader.name() == u"lines")
                    parts.append(readLines(reader, naming));
                else
                    reader.skipCurrentElement();
            }
            QString verse = parts.join(u'\n');
            // A verse without a name, or an "other" verse, gets no Label tag.
            if (!verseName.isEmpty() && !isUnlabelled(verseName))
                verse.prepend("<Label:" + ChordProText::tagContent(labelOfVerse(verseName)) + ">");
            verses.append(verse);
        }
    }
    // A raised or parse error is reported with its line and column. The plain message covers input
    // that has no start element at all.
    if (reader.hasError() || !isSong) {
        if (error)
            *error = reader.hasError() ? QStringLiteral("%1 (%2:%3)")
                                             .arg(reader.errorString())
                                             .arg(reader.lineNumber())
                                             .arg(reader.columnNumber())
                                       : QStringLiteral("not an OpenLyrics song");
        return std::nullopt;
    }
    song.artist = authors.join(QStringLiteral(", "));
    song.note = comments.join(QStringLiteral("; "));
    // Verses are separated by a blank line, every break becomes CRLF, and a final CRLF is added
    // unless the text is empty.
    QString text = verses.join(QStringLiteral("\n\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    song.text = text.isEmpty() ? text : text + "\r\n";
    return song;
}

XmlWriter write(const ChordProSong& song, const ChordProNaming& naming, const QDateTime& modified) {
    XmlWriter writer;
    writer.declaration(false);
    writer.lineBreak();
    const QString program =
        QStringLiteral("Kobez Lyravox ") + QString::fromLatin1(SongDatabase::ProgramVersion);
    // The date is converted to a fixed offset equal to its own, so the ISO string states that
    // offset.
    writer.startElement(
        QStringLiteral("song"),
        {{"xmlns", Namespace},
         {"version", "0.8"},
         {"createdIn", program},
         {"modifiedIn", program},
         {"modifiedDate",
          modified.toOffsetFromUtc(modified.offsetFromUtc()).toString(Qt::ISODate)}});
    writer.lineBreak();
    writer.startElement(QStringLiteral("properties"));
    writer.lineBreak();
    writer.startElement(QStringLiteral("titles"));
    // A blank title is written as "?".
    writer.textElement(QStringLiteral("title"),
                       song.name.trimmed().isEmpty() ? QStringLiteral("?") : song.name.trimmed());
    writer.endElement();
    if (!song.artist.trimmed().isEmpty()) {
        writer.lineBreak();
        writer.startElement(QStringLiteral("authors"));
        writer.textElement(QStringLiteral("author"), song.artist.trimmed());
        writer.endElement();
    }
    bool number = false;
    const int tempo = song.tempo.trimmed().toInt(&number);
    // The tempo is written only when it is an integer from 30 to 250, so "300" or "fast" is left
    // out.
    if (number && tempo >= 30 && tempo <= 250) {
        writer.lineBreak();
        writer.startElement(QStringLiteral("tempo"), {{"type", "bpm"}});
        writer.characters(QString::number(tempo));
        writer.endElement();
    }
    // A negative key means no recognised tonality, and then no key element is written.
    const int key = SongValues::key(song.tonality);
    if (key >= 0) {
        writer.lineBreak();
        writer.textElement(QStringLiteral("key"), ChordProNames::englishName(key));
    }
    if (!song.note.trimmed().isEmpty()) {
        writer.lineBreak();
        writer.startElement(QStringLiteral("comments"));
        // Collapsing turns line breaks in the note into spaces.
        writer.textElement(QStringLiteral("comment"), collapsed(song.note).trimmed());
        writer.endElement();
    }
    writer.lineBreak();
    writer.endElement(); // properties
    writer.lineBreak();
    writer.startElement(QStringLiteral("lyrics"));
    QList<Verse> verses = versesOf(song.text);
    // Without verses, a single "v1" verse with one empty line is written, so `lyrics` always holds
    // a verse.
    if (verses.isEmpty())
        verses.append({QStringLiteral("v1"), {QString()}});
    for (const Verse& verse : verses) {
        writer.lineBreak();
        writer.startElement(QStringLiteral("verse"), {{"name", verse.name}});
        writer.startElement(QStringLiteral("lines"));
        for (qsizetype i = 0; i < verse.lines.size(); ++i) {
            // Lines are separated by empty `br` elements, with none before the first line.
            if (i > 0)
                writer.emptyElement(QStringLiteral("br"));
            writeLyricsLine(writer, verse.lines[i], naming);
        }
        writer.endElement();
        writer.endElement();
    }
    writer.lineBreak();
    writer.endElement(); // lyrics
    writer.lineBreak();
    writer.endElement(); // song
    writer.lineBreak();
    return writer;
}

} // namespace OpenLyrics
