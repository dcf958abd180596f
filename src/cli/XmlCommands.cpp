// xml export|import, text export, sheet import: the program's XML song files, the text exports
// and chords-over-lyrics sheets.
#include "cli/CliCommand.h"
#include "cli/CliDatabase.h"
#include "database/SongDatabase.h"
#include "database/SongListColumns.h"
#include "exchange/ChordSheet.h"
#include "exchange/TextExport.h"
#include "exchange/XmlSongDatabase.h"
#include "exchange/XmlSongExport.h"
#include "exchange/XmlSongImport.h"
#include "exchange/XmlSongTexts.h"
#include "platform/StringTable.h"
#include "platform/XmlWriter.h"
#include "settings/LanguageTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Requires --out before any database is loaded. loadChosenSongs picks the songs from the database
// named by the first argument; an empty result ends the command with exit code 1. The flags fill
// the export options, the document is built from the chosen rows, and it is saved to the --out
// path. Success returns 0; every refusal returns printError's value.
int exportXml(const QStringList& args, const QCommandLineParser& parser) {
    if (!parser.isSet("out"))
        return printError("Give --out FILE.");
    const auto chosen = loadChosenSongs(args[0], parser);
    if (!chosen)
        return 1;
    const StringTable& songs = chosen->songs;
    const QList<int>& rows = chosen->rows;
    QString error;
    XmlSongExport::Options options;
    options.mobile = parser.isSet("phone");
    options.stripTags = parser.isSet("no-tags");
    if (parser.isSet("label-char"))
        options.labelCharacter = parser.value("label-char");
    // The phone limit is checked before the document is built, so an oversized phone export writes
    // no file at all.
    if (options.mobile && rows.size() > XmlSongExport::MobileLimit)
        return printError(NM(XmlSongTexts::MobileLimit));
    const XmlWriter document = XmlSongExport::document(songs, rows, options);
    if (!document.save(parser.value("out"), &error))
        return printError(NM(XmlSongTexts::ExportNotSaved) + " " + parser.value("out") + ": " +
                          error);
    // The count printed is the number of chosen rows, the same rows the document was built from.
    printOut(NM(XmlSongTexts::SongsExported) + " " + QString::number(rows.size()) + "\n");
    return 0;
}

// Each XML element name starts at the XmlElementNames default, and any of them can be overridden
// by its option. The names must pass complete() before the database is opened. The file is then
// read, with tag repair when --repair is set. The rows read are appended to the loaded table and
// saved back to the first argument.
int importXml(const QStringList& args, const QCommandLineParser& parser) {
    XmlElementNames names;
    if (parser.isSet("song"))
        names.song = parser.value("song");
    if (parser.isSet("text"))
        names.songText = parser.value("text");
    if (parser.isSet("title"))
        names.title = parser.value("title");
    if (parser.isSet("artist"))
        names.artist = parser.value("artist");
    if (!names.complete())
        return printError(NM(XmlSongTexts::FillNames));
    StringTable songs;
    if (!loadCliDatabaseForWriting(args[0], &songs))
        return 1;
    const XmlImportResult result = XmlSongImport::readFile(args[1], names, parser.isSet("repair"));
    // A reader error is printed but does not stop the import, so the rows read before or despite
    // the error are still added.
    if (!result.error.isEmpty())
        printError(result.error);
    // With no rows to add, the database file is not rewritten.
    if (result.rows.isEmpty())
        return 1;
    XmlSongDatabase::appendRows(songs, result.rows);
    QString error;
    if (!SongDatabase::save(args[0], songs, &error))
        return printError(error);
    printOut(XmlSongImport::summary(result) + "\n");
    // When the reader reported an error, the exit code is 1 even though the rows were saved, so a
    // script can tell a partial import from a clean one.
    return result.error.isEmpty() ? 0 : 1;
}

// Three modes, picked by the flags: --list writes one UTF-8 file, --columns writes one UTF-16
// file, and without either flag each song goes to its own file in the --out folder. --list and
// --columns exclude each other.
int exportText(const QStringList& args, const QCommandLineParser& parser) {
    if (!parser.isSet("out"))
        return printError("Give --out FILE or --out FOLDER.");
    if (parser.isSet("list") && parser.isSet("columns"))
        return printError("Give either --list or --columns.");
    auto chosen = loadChosenSongs(args[0], parser);
    if (!chosen)
        return 1;
    StringTable& songs = chosen->songs; // the column overview writes the header row
    const QList<int>& rows = chosen->rows;
    QString error;
    const QString out = parser.value("out");
    if (parser.isSet("list")) {
        // Lines are numbered unless --no-numbers is set. The join with CR LF is followed by one
        // more CR LF, so the last line also ends with a line break.
        const QStringList lines =
            TextExport::songListLines(songs, rows, !parser.isSet("no-numbers"));
        if (!TextExport::writeUtf8(out, lines.join(QStringLiteral("\r\n")) + "\r\n", &error))
            return printError(error);
        printOut(out + "\n");
        return 0;
    }
    if (parser.isSet("columns")) {
        // Every column index in order, except DB, Karaoke and IDPlayList.
        QList<int> columns;
        for (int c = 0; c < SongColumnCount; ++c)
            if (c != column(SongColumn::DB) && c != column(SongColumn::Karaoke) &&
                c != column(SongColumn::IDPlayList))
                columns.append(c);
        SongList::writeSongHeader(songs);
        const QString text =
            TextExport::columnOverview(songs, rows, columns, {column(SongColumn::Id)});
        if (!TextExport::writeUtf16(out, text, &error))
            return printError(error);
        printOut(out + "\n");
        return 0;
    }
    // mkpath also creates missing parent folders, and it succeeds when the folder already exists.
    if (!QDir().mkpath(out))
        return printError(NM(XmlSongTexts::WriteFailed) + " " + out);
    // The paths written are printed even when an error is set partway, and the error then makes
    // the exit code non-zero.
    const QStringList written = TextExport::writeSongTexts(out, songs, rows, &error);
    for (const QString& path : written)
        printOut(path + "\n");
    return error.isEmpty() ? 0 : printError(error);
}

// Each file after the database argument is checked for size, opened, read whole, decoded and
// parsed into one song row. Any oversized or unopenable file returns before the save, so none of
// the sheets given are added. All rows are appended together and the database is saved once.
int importSheets(const QStringList& args, const QCommandLineParser&) {
    StringTable songs;
    if (!loadCliDatabaseForWriting(args[0], &songs))
        return 1;
    QList<QStringList> rows;
    for (const QString& path : args.mid(1)) {
        const QFileInfo info(path);
        // A missing file reports size 0, so it passes this test and is refused by the open below.
        if (info.size() > XmlSongImport::MaxBytes)
            return printError(NM(XmlSongTexts::FileTooLarge) + " " + path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return printError(NM(XmlSongTexts::FileMissing) + " " + path);
        const QByteArray bytes = file.readAll();
        const ChordSheet::Song song =
            ChordSheet::readSong(TextExport::decodeText(bytes), info.completeBaseName());
        rows.append(ChordSheet::songRecord(song));
        // These lines are printed before the save, so a later save failure still follows a line
        // for each file.
        printOut(path + ": " + song.name + "\n");
    }
    XmlSongDatabase::appendRows(songs, rows);
    QString error;
    if (!SongDatabase::save(args[0], songs, &error))
        return printError(error);
    return 0;
}

QCommandLineOption idsOption() {
    return {"ids", "The songs, by ID, in this order.", "1,2"};
}
QCommandLineOption allOption() {
    return {"all", "Every song, in database order."};
}

} // namespace

// Each entry holds group, verb, description, positional arguments, options, the minimum and
// maximum positional count, and the handler. The 1000000 maximum of "sheet import" lets it take
// any practical number of files.
QList<CliCommand> xmlCommands() {
    return {
        {"xml",
         "export",
         "Writes songs as the program's XML song file (root RozaRaziVu, one song element per "
         "song, values in CDATA, every \"&\" written as \"&amp;\"). --phone adds the program "
         "version (the phone application's .akly variant, at most 1000 songs); --no-tags strips "
         "the markup tags from the song texts.",
         {"DATABASE: the .db2 file"},
         {idsOption(),
          allOption(),
          {"phone", "The phone application's variant."},
          {"no-tags", "Song texts without markup tags."},
          {"label-char", "Written after a label's text with --no-tags (default \".\").", "C"},
          {"out", "The file to write.", "FILE"},
          cliLanguageOption()},
         1,
         1,
         exportXml},
        {"xml",
         "import",
         "Adds every song of an XML song file to a song database (new IDs after the highest, a "
         "playlist identity the database already has replaced). Files over 64 MB, files not in "
         "UTF-8 and damaged XML are refused with a message.",
         {"DATABASE: the .db2 file", "FILE: the .xml or .akly file"},
         {{"repair", "Repair the tags and convert label notations (files of other programs)."},
          {"song", "Element name of one song (default song).", "NAME"},
          {"text", "Element name of the song text (default songtext).", "NAME"},
          {"title", "Element name of the song's name (default title).", "NAME"},
          {"artist", "Element name of the artist (default groupname).", "NAME"},
          cliLanguageOption()},
         2,
         2,
         importXml},
        {"text",
         "export",
         "Writes songs as text (UTF-8 with byte-order mark, CR LF): by default each song's text "
         "into the folder --out as NAME_ARTIST.txt (names made safe, unique within the export); "
         "--list the list of song names into the file --out (numbered unless --no-numbers); "
         "--columns the song list as aligned columns (UTF-16 LE).",
         {"DATABASE: the .db2 file"},
         {idsOption(),
          allOption(),
          {"list", "The list of song names."},
          {"no-numbers", "The list without positions."},
          {"columns", "The song list as aligned columns."},
          {"out", "The folder (or with --list/--columns the file) to write.", "PATH"},
          cliLanguageOption()},
         1,
         1,
         exportText},
        {"sheet",
         "import",
         "Adds chords-over-lyrics text files to a song database, one song each: chord lines "
         "become inline chords at the column of each chord, headings (\"Verse 1:\", \"Ref:\", "
         "\"R:\", \"1.\") labels; the title is the first line when a blank line follows it "
         "(\"Title - Artist\" gives both), otherwise the file name.",
         {"DATABASE: the .db2 file", "FILE: text files"},
         {cliLanguageOption()},
         2,
         1000000,
         importSheets},
    };
}
