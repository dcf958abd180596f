/*
 * Builds the XML song document with XmlWriter, one `song` element per row. Each CDATA value passes
 * through cdataValue and the plain-text identity through plainValue, so that each ampersand ends
 * up written once as "&amp;". stripTags calls replaceTags repeatedly for labels and hidden text,
 * then deletes the remaining markers.
 */
#include "exchange/XmlSongExport.h"

#include "database/PlaylistId.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "platform/XmlWriter.h"

namespace XmlSongExport {

namespace {

// Every ampersand of a CDATA value stands as "&amp;", an existing "&amp;" included.
QString cdataValue(const QString& value) {
    // Example: "A &amp; B & C" becomes "A & B & C" and then "A &amp; B &amp; C". Undoing first
    // keeps "&amp;" from turning into "&amp;amp;".
    QString text = value;
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(u'&', QStringLiteral("&amp;"));
    return text;
}

// A plain-text value: the writer escapes "&" itself, so an existing "&amp;" is first undone.
QString plainValue(const QString& value) {
    QString text = value;
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// One pass over `text` replacing each complete "<Open" ... ">" by `replace(content)`; true when
// something was replaced.
bool replaceTags(QString& text, QStringView open,
                 const std::function<QString(QStringView content)>& replace) {
    // When the tag does not occur, the text is not copied at all.
    qsizetype from = text.indexOf(open);
    if (from < 0)
        return false;
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    bool changed = false;
    while (from >= 0) {
        // The content runs to the first ">" after the opening. From an opening with no ">" after
        // it, the rest of the text is copied unchanged.
        const qsizetype end = text.indexOf(u'>', from + open.size());
        if (end < 0)
            break;
        // Copies the text between the previous tag and this one.
        result += QStringView(text).mid(copied, from - copied);
        result += replace(QStringView(text).mid(from + open.size(), end - from - open.size()));
        copied = end + 1;
        changed = true;
        // The search goes on after the replaced tag, so text a replacement produces is not scanned
        // in this pass; stripTags repeats the pass for that reason.
        from = text.indexOf(open, copied);
    }
    // Without a replacement, `text` stays untouched and false stops the caller's loop.
    if (!changed)
        return false;
    result += QStringView(text).mid(copied);
    text = result;
    return true;
}

} // namespace

QString stripTags(const QString& text, const QString& labelCharacter) {
    QString result = text;
    // Replacing may join the pieces of a new tag: repeated until none is left.
    while (replaceTags(result, u"<Label:",
                       [&](QStringView content) { return content.toString() + labelCharacter; })) {
    }
    // Hidden text goes with its content: "a<Hide:x>b" becomes "ab".
    while (replaceTags(result, u"<Hide:", [](QStringView) { return QString(); })) {
    }
    // The single "<" and ">" come last. If they came first, "<Capo>" would lose its brackets and
    // leave "Capo" behind instead of being removed whole.
    static const char* const removed[] = {"<Note1:",
                                          "<Note2:",
                                          "<Tab:",
                                          "<HighLight:",
                                          "<Color1:",
                                          "<Color2:",
                                          "<Color3:",
                                          "<Color4:",
                                          "---ColorName1---",
                                          "---ColorName2---",
                                          "---ColorName3---",
                                          "---ColorName4---",
                                          "<Picture:",
                                          "---PictureChord---",
                                          "---NewPage---",
                                          "<Capo>",
                                          "<OriginalMP3Key>",
                                          "<",
                                          ">"};
    // Only the marker strings are removed, so "<Note1:x>" leaves "x".
    for (const char* s : removed)
        result.remove(QLatin1StringView(s));
    return result;
}

XmlWriter document(const StringTable& songs, const QList<int>& rows, const Options& options,
                   const std::function<void(int)>& progress) {
    XmlWriter writer;
    writer.declaration(true);
    writer.startElement(QStringLiteral("RozaRaziVu"));
    // A cell the table does not contain is written as an empty element instead of failing.
    const auto cell = [&](int row, SongColumn c) {
        return songs.contains(column(c), row) ? songs.cell(column(c), row) : QString();
    };
    const auto cdataLine = [&](const char* name, const QString& value) {
        writer.lineBreak();
        writer.cdataElement(QString::fromLatin1(name), cdataValue(value));
    };
    int written = 0;
    for (int row : rows) {
        writer.lineBreak();
        writer.startElement(QStringLiteral("song"));
        // The `ID` element holds the song's name; `title` below repeats it.
        cdataLine("ID", cell(row, SongColumn::Name));
        if (options.mobile) {
            writer.lineBreak();
            writer.textElement(QStringLiteral("KOBEZ"),
                               QString::fromLatin1(SongDatabase::ProgramVersion));
        }
        QString id = cell(row, SongColumn::IDPlayList);
        if (id.isEmpty())
            id = NahodneIDPlayListu(); // for the file only; the song keeps its empty cell
        writer.lineBreak();
        // The identity is a text element, not CDATA, so the writer escapes it and any stored
        // "&amp;" is undone first.
        writer.textElement(QStringLiteral("KOBEZ_ID"), plainValue(id));
        cdataLine("KOBEZ_SEZNAM", cell(row, SongColumn::List));
        cdataLine("KOBEZ_POZNAMKA", cell(row, SongColumn::Note));
        cdataLine("KOBEZ_MP3_FILE", cell(row, SongColumn::MP3));
        cdataLine("KOBEZ_FILE", cell(row, SongColumn::File));
        cdataLine("KOBEZ_TEMPO", cell(row, SongColumn::Tempo));
        cdataLine("KOBEZ_CAPO", cell(row, SongColumn::Capo));
        cdataLine("KOBEZ_TONINA", cell(row, SongColumn::TonalityMP3));
        cdataLine("KOBEZ_HODNOCENI", cell(row, SongColumn::Evaluation));
        cdataLine("KOBEZ_MYCOL1", cell(row, SongColumn::Column1));
        cdataLine("KOBEZ_MYCOL2", cell(row, SongColumn::Column2));
        cdataLine("KOBEZ_MYCOL3", cell(row, SongColumn::Column3));
        cdataLine("KOBEZ_MYCOL4", cell(row, SongColumn::Sloupce));
        cdataLine("KOBEZ_MYCOL5", cell(row, SongColumn::Vzhled));
        cdataLine("KOBEZ_KARAOKE", cell(row, SongColumn::Karaoke));
        writer.lineBreak();
        // `lang` is always written empty.
        writer.textElement(QStringLiteral("lang"), QString());
        const QString text = cell(row, SongColumn::DB);
        // Stripping changes only the file's copy; the table keeps the tagged text.
        cdataLine("songtext", options.stripTags ? stripTags(text, options.labelCharacter) : text);
        const QString artist = cell(row, SongColumn::Artist);
        // The artist fills three elements: author, authorId and groupname.
        cdataLine("author", artist);
        cdataLine("authorId", artist);
        cdataLine("groupname", artist);
        cdataLine("title", cell(row, SongColumn::Name));
        writer.lineBreak();
        writer.endElement();
        // The count is reported after each song is closed, 1 for the first.
        if (progress)
            progress(++written);
    }
    // Closes the root and ends the document with a line break.
    writer.lineBreak();
    writer.endElement();
    writer.lineBreak();
    return writer;
}

} // namespace XmlSongExport
