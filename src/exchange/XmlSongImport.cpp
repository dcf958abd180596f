/*
 * Imports an XML song file as song rows. readFile checks the size and byte-order marks, then
 * either repairs the text and parses it with QXmlStreamReader, or parses the bytes directly. On
 * the direct path it tries XmlSongFastReader first when the parser is Automatic and falls back to
 * readDocument. Both paths give one SongValues per song, which rowsOf turns into rows through
 * rowOf and rebuildLines. The abort flag and progress are checked throughout.
 */
#include "exchange/XmlSongImport.h"

#include "database/PlaylistId.h"
#include "database/SongDatabase.h"
#include "exchange/LabelNotation.h"
#include "exchange/XmlSongFastReader.h"
#include "exchange/XmlSongFields.h"
#include "exchange/XmlSongTexts.h"
#include "settings/LanguageTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

bool XmlElementNames::complete() const {
    // All four element names must be set.
    return !song.isEmpty() && !songText.isEmpty() && !title.isEmpty() && !artist.isEmpty();
}

namespace XmlSongImport {

namespace {

using namespace XmlSongFields;

bool aborting(const std::atomic_bool* abort) {
    return abort && abort->load();
}

QString elementError(const XmlElementNames& names) {
    // The message names the song element that was not found.
    return NM(XmlSongTexts::ElementError) + " \"" + names.song + "\".";
}

// A value as the song record keeps it: line breaks CR LF again (the parser turned them into LF).
QString recordValue(QString value) {
    // "a\nb" becomes "a\r\nb"; the song text column skips this and goes through rebuildLines
    // instead.
    if (value.contains(u'\n'))
        value.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return value;
}

QStringList rowOf(int number, SongValues v) {
    // Undoes the export's doubling of ampersands inside CDATA: "A &amp; B" becomes "A & B".
    for (QString& value : v)
        if (value.contains(u'&'))
            value.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const auto orDefault = [](const QString& value, const char* fallback) {
        return value.isEmpty() ? QString::fromLatin1(fallback) : value;
    };
    // KOBEZ_SEZNAM wins, and KOBEZ_PLAY_LIST fills in when it is empty.
    QString list = v[Seznam].isEmpty() ? v[PlayList] : v[Seznam];
    QStringList row(SongColumnCount);
    // The number is the song's 1-based position in the file.
    row[column(SongColumn::Id)] = QString::number(number);
    // Missing values get defaults: "?" for title, artist and text, "1" for the list, "100" for
    // tempo, and "0" for capo, evaluation and MyCol4.
    row[column(SongColumn::Name)] = recordValue(orDefault(v[Title], "?"));
    row[column(SongColumn::Artist)] = recordValue(orDefault(v[Artist], "?"));
    row[column(SongColumn::List)] = recordValue(orDefault(list, "1"));
    row[column(SongColumn::Note)] = recordValue(v[Poznamka]);
    row[column(SongColumn::MP3)] = recordValue(v[Mp3File]);
    row[column(SongColumn::File)] = recordValue(v[File]);
    row[column(SongColumn::Tempo)] = recordValue(orDefault(v[Tempo], "100"));
    row[column(SongColumn::DB)] = orDefault(v[Text], "?");
    row[column(SongColumn::Capo)] = recordValue(orDefault(v[Capo], "0"));
    row[column(SongColumn::TonalityMP3)] = recordValue(v[Tonina]);
    row[column(SongColumn::Evaluation)] = recordValue(orDefault(v[Hodnoceni], "0"));
    row[column(SongColumn::Column1)] = recordValue(v[MyCol1]);
    row[column(SongColumn::Column2)] = recordValue(v[MyCol2]);
    row[column(SongColumn::Column3)] = recordValue(v[MyCol3]);
    row[column(SongColumn::Sloupce)] = recordValue(orDefault(v[MyCol4], "0"));
    row[column(SongColumn::Vzhled)] = recordValue(v[MyCol5]);
    row[column(SongColumn::Karaoke)] = recordValue(v[Karaoke]);
    // A song without an identity gets a random one here; clashes are left to the later merge.
    row[column(SongColumn::IDPlayList)] =
        v[Id].isEmpty() ? NahodneIDPlayListu() : recordValue(v[Id]);
    return row;
}

// Reads one song element's children; the reader stands on its start tag.
SongValues readSong(QXmlStreamReader& reader, FieldNames& fields) {
    SongValues values(FieldCount);
    // Only the first child that fills a field counts; later children naming that field are
    // ignored.
    QList<bool> seen(FieldCount, false);
    while (reader.readNextStartElement()) {
        const QList<int>* filled = fields.find(reader.name());
        if (!filled) {
            // An unknown child is skipped together with everything inside it.
            reader.skipCurrentElement();
            continue;
        }
        // Text of nested elements is joined into the value instead of raising an error.
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        for (int field : *filled) {
            if (!seen[field]) { // the first such child counts
                values[field] = text;
                seen[field] = true;
            }
        }
    }
    return values;
}

QString parseError(const QXmlStreamReader& reader) {
    // Yields the parser's message with its line and column, for example "... (12:5)".
    return QStringLiteral("%1 (%2:%3)")
        .arg(reader.errorString())
        .arg(reader.lineNumber())
        .arg(reader.columnNumber());
}

// Whether the XML declaration names UTF-8 (in any case); read from the declaration itself, since
// a reader fed with decoded text does not report it.
bool declaresUtf8(QStringView head) {
    // Captures the quoted encoding value. Without a declaration or encoding, the empty capture
    // never equals "UTF-8", so the file counts as not UTF-8.
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml\\s[^>]*encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    return declaration.match(head).captured(1).compare(u"UTF-8", Qt::CaseInsensitive) == 0;
}

// The import rows of the songs read (all of them, or those up to an abort).
XmlImportResult rowsOf(const QList<SongValues>& songs, bool abortedReading, bool repair,
                       const std::atomic_bool* abort, const Progress& progress) {
    XmlImportResult result;
    // An abort during reading stays reported even though every row read is still built.
    result.aborted = abortedReading;
    const int total = int(songs.size());
    result.rows.reserve(total);
    for (int i = 0; i < total; ++i) {
        QStringList row = rowOf(i + 1, songs[i]);
        QString& songText = row[column(SongColumn::DB)];
        if (repair)
            songText = LabelNotation::convert(songText);
        songText = rebuildLines(songText);
        result.rows.append(row);
        // Progress comes every 64 songs and at the last one: song 128 of 500 gives 25. The
        // division is safe because the loop runs only when total is above zero.
        if (progress && ((i + 1) % 64 == 0 || i + 1 == total))
            progress(QStringLiteral("Import XML - Song: %1/%2").arg(i + 1).arg(total),
                     (i + 1) * 100 / total);
        // An abort noticed at the last song is not reported, because every row is already built.
        if (aborting(abort) && i + 1 < total) {
            result.aborted = true;
            break;
        }
    }
    // Set to true even when aborted, since the rows built so far are usable.
    result.parsed = true;
    return result;
}

// Reads the songs of a document. `declared`: the declaration names UTF-8; `size` the document's
// length, for the progress.
XmlImportResult readDocument(QXmlStreamReader& reader, bool declared, qint64 size,
                             const XmlElementNames& names, bool repair,
                             const std::atomic_bool* abort, const Progress& progress) {
    XmlImportResult result;
    // Element names are compared as written, prefix included, as a DOM's node names are; the
    // namespace bookkeeping is not needed.
    reader.setNamespaceProcessing(false);
    // The document is read whole first, as a DOM load would: a file that is no XML gives no song.
    FieldNames fields(names);
    QList<SongValues> songs;
    bool rootSeen = false;
    bool songFound = false;
    // Tokens before the root, such as the declaration and comments, are passed over.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Encoding is judged only once an element exists; a file without elements is sorted out
        // below.
        if (!declared) {
            result.error = NM(XmlSongTexts::NotUtf8);
            return result;
        }
        rootSeen = true;
        // The root's children: songs from the first one named as the song element on, every
        // following element whatever its name; text and comments between them are skipped.
        while (reader.readNextStartElement()) {
            // Other elements are skipped until the first song; after it, every element is read as
            // a song whatever its name.
            if (!songFound && reader.name() != names.song) {
                reader.skipCurrentElement();
                continue;
            }
            songFound = true;
            songs.append(readSong(reader, fields));
            if (progress && songs.size() % 64 == 0)
                progress(QString(), int(reader.characterOffset() * 100 / qMax<qint64>(1, size)));
            if (aborting(abort)) {
                result.aborted = true;
                break;
            }
        }
        // Only the root is read; anything after it is ignored.
        break;
    }
    // A parse error discards all songs unless an abort came first.
    if (reader.hasError() && !result.aborted) {
        result.error = parseError(reader);
        return result;
    }
    // Without a root, a declared-UTF-8 file has no songs; otherwise the encoding is blamed.
    if (!rootSeen && !reader.hasError()) {
        result.error = declared ? NM(XmlSongTexts::NoSongs) : NM(XmlSongTexts::NotUtf8);
        return result;
    }
    // A root without any element named as the song element yields no rows.
    if (!songFound) {
        result.error = elementError(names);
        return result;
    }
    return rowsOf(songs, result.aborted, repair, abort, progress);
}

} // namespace

// Refuses UTF-32 BE and UTF-16 byte-order marks ("\xFF\xFE" also begins UTF-32 LE). A UTF-8 mark
// is dropped, and everything else is read as UTF-8.
std::optional<QString> decode(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    // (Views with their lengths: a literal's NUL bytes would end it.)
    if (view.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4)) ||
        view.startsWith(QByteArrayView("\xFF\xFE", 2)) ||
        view.startsWith(QByteArrayView("\xFE\xFF", 2)))
        return std::nullopt;
    if (view.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(view.sliced(3));
    return QString::fromUtf8(view);
}

QString repairTags(const QString& text, const XmlElementNames& names, const std::atomic_bool* abort,
                   const Progress& progress, bool* aborted) {
    const QString s = names.songText, t = names.title, g = names.artist;
    // CDATA markers are removed first, then re-added around text, title and artist so those
    // contents need no escaping. Example: "<title>Rock & Roll</title>" becomes
    // "<title><![CDATA[Rock &amp; Roll]]></title>", and rowOf turns "&amp;" back into "&".
    const QList<std::tuple<int, QString, QString>> steps{
        {1, "<![CDATA[", ""},
        {2, "]]>", ""},
        {3, "<" + s + ">", "<" + s + "><![CDATA["},
        {4, "</" + s + ">", "]]></" + s + ">"},
        {5, "<" + t + ">", "<" + t + "><![CDATA["},
        {6, "</" + t + ">", "]]></" + t + ">"},
        {7, "<" + g + ">", "<" + g + "><![CDATA["},
        {8, "</" + g + ">", "]]></" + g + ">"},
        {11, "&amp;", "&"},
        {12, "&", "&amp;"},
    };
    QString result = text;
    for (const auto& [step, find, replacement] : steps) {
        result.replace(find, replacement);
        if (progress)
            progress(NM(XmlSongTexts::RepairStep) + " " + QString::number(step) + "/12", 0);
        if (aborting(abort)) {
            if (aborted)
                *aborted = true;
            // On abort the input is returned unchanged, never half-repaired.
            return text;
        }
    }
    return result;
}

QString rebuildLines(const QString& text) {
    const QStringView all(text);
    const qsizetype n = all.size();
    // The parser gives lines ended by LF alone; CR appears only where a file wrote it as a
    // character reference.
    const bool carriageReturns = all.contains(u'\r');
    const auto lineEnd = [&](qsizetype from) {
        // Without CR, lines end only at LF, so indexOf can be used.
        if (!carriageReturns) {
            const qsizetype lf = all.indexOf(u'\n', from);
            return lf < 0 ? n : lf;
        }
        qsizetype end = from;
        while (end < n && all[end] != u'\r' && all[end] != u'\n')
            ++end;
        return end;
    };
    QString result;
    result.reserve(n + n / 16 + 2);
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = lineEnd(start);
        const QStringView line = all.sliced(start, end - start);
        // A line holding only ".", ". " or " ." becomes empty: "A\n.\nB" gives "A\r\n\r\nB\r\n".
        // Every line, the last included, ends in CR LF, and empty input stays empty.
        if (line != u"." && line != u". " && line != u" .")
            result += line;
        result += u"\r\n";
        // CR LF counts as one break; a lone CR counts as one break too.
        if (end + 1 < n && all[end] == u'\r' && all[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return result;
}

XmlImportResult readText(const QString& input, const XmlElementNames& names, bool repair,
                         const std::atomic_bool* abort, const Progress& progress) {
    XmlImportResult result;
    QString text = input;
    // Only the repair path works on the decoded text; readFile sends the other path to the bytes.
    if (repair) {
        bool aborted = false;
        text = repairTags(input, names, abort, progress, &aborted);
        if (aborted) {
            result.aborted = true;
            result.error = NM(XmlSongTexts::ImportAborted);
            return result;
        }
    }
    // The abort is checked once more before the costly parse.
    if (aborting(abort)) {
        result.aborted = true;
        result.error = NM(XmlSongTexts::ImportAborted);
        return result;
    }

    QXmlStreamReader reader(text);
    // The declaration is looked for in the first 400 characters.
    return readDocument(reader, declaresUtf8(QStringView(text).left(400)), text.size(), names,
                        repair, abort, progress);
}

XmlImportResult readFile(const QString& path, const XmlElementNames& names, bool repair,
                         const std::atomic_bool* abort, const Progress& progress, Parser parser) {
    XmlImportResult result;
    QFile file(path);
    // A file that cannot be opened is reported the same way as one that is missing.
    if (!file.exists()) {
        result.error = NM(XmlSongTexts::FileMissing);
        return result;
    }
    if (file.size() > MaxBytes) {
        result.error = NM(XmlSongTexts::FileTooLarge) + " " + QDir::toNativeSeparators(path);
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = NM(XmlSongTexts::FileMissing);
        return result;
    }
    // Reading at most MaxBytes + 1 still catches a file that grew after the size check.
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (bytes.size() > MaxBytes) {
        result.error = NM(XmlSongTexts::FileTooLarge) + " " + QDir::toNativeSeparators(path);
        return result;
    }
    // Without repair only four bytes are decoded, just enough to refuse the unsupported byte-order
    // marks.
    const std::optional<QString> text = repair ? decode(bytes) : decode(bytes.left(4));
    if (!text) {
        result.error = NM(XmlSongTexts::NotUtf8);
        return result;
    }
    if (repair)
        return readText(*text, names, repair, abort, progress);
    // Without the repair the parser reads the bytes themselves: no copy of the text in UTF-16.
    if (aborting(abort)) {
        result.aborted = true;
        result.error = NM(XmlSongTexts::ImportAborted);
        return result;
    }
    // The UTF-8 mark is dropped because the fast reader expects the body without it.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    // The fast reader declines any document it cannot read as QXmlStreamReader would, and then
    // QXmlStreamReader reads it.
    if (parser == Parser::Automatic) {
        // A file in the program's own layout is read without QXmlStreamReader's cost.
        const auto percent = [&progress](int value) { progress(QString(), value); };
        if (const std::optional<XmlSongFastReader::Songs> songs = XmlSongFastReader::read(
                body, names, abort, progress ? std::function<void(int)>(percent) : nullptr))
            return rowsOf(songs->values, songs->aborted, repair, abort, progress);
    }
    QXmlStreamReader reader(body);
    // The declaration is ASCII, so reading the first 400 bytes as Latin-1 is enough to find it.
    return readDocument(reader, declaresUtf8(QString::fromLatin1(body.left(400))), body.size(),
                        names, repair, abort, progress);
}

QString summary(const XmlImportResult& result) {
    // An aborted import reports only the abort, not a count.
    if (result.aborted)
        return NM(XmlSongTexts::ImportAborted);
    return NM(XmlSongTexts::SongsRead) + ": " + QString::number(result.rows.size()) + ". " +
           NM(XmlSongTexts::SongsCanBeAdded);
}

} // namespace XmlSongImport
