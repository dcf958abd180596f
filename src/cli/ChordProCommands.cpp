// chordpro import|export: ChordPro files into a song database and songs out of it.
#include "cli/CliChordNaming.h"
#include "cli/CliCommand.h"
#include "cli/CliDatabase.h"
#include "database/SongDatabase.h"
#include "exchange/ChordProDatabase.h"
#include "exchange/ChordProExport.h"
#include "exchange/ChordProImport.h"
#include "platform/StringTable.h"

namespace {

// args[0] is the database and every further argument is a ChordPro file.
int importFiles(const QStringList& args, const QCommandLineParser& parser) {
    auto chosen = namingOf(parser);
    if (!chosen)
        return 1;
    ChordProNaming& naming = *chosen;
    // --german sets only the spelling expected in the files. The naming system from
    // --system/--names stays as it is.
    if (parser.isSet("german"))
        naming.file = ChordProNames::FileNaming::German;
    StringTable songs;
    // The database is loaded before any file is read, so a database that cannot be loaded ends the
    // command before the files are touched.
    if (!loadCliDatabaseForWriting(args[0], &songs))
        return 1;
    const ChordProImportResult result = ChordProImport::readFiles(args.mid(1), naming);
    printOut(ChordProImport::reportText(result) + "\n");
    // The report is printed even when nothing was imported. In that case the command returns 1 and
    // the database is not saved.
    if (result.songs.isEmpty())
        return 1;
    // The songs are appended to the loaded table, and then the whole table is saved back to the
    // same file.
    ChordProDatabase::appendSongs(songs, result.songs);
    QString error;
    if (!SongDatabase::save(args[0], songs, &error))
        return printError(error);
    return 0;
}

int exportSongs(const QStringList& args, const QCommandLineParser& parser) {
    auto naming = namingOf(parser);
    if (!naming)
        return 1;
    if (!parser.isSet("out"))
        return printError("Give --out PATH.");
    // Without --keep-names, chord names are converted to English ChordPro names, as the help text
    // describes.
    naming->keepNames = parser.isSet("keep-names");
    const auto chosen = loadChosenSongs(args[0], parser, CliDatabaseRead::ForWriting);
    if (!chosen)
        return 1;
    QList<ChordProSong> selected;
    // Songs are exported in the order of the chosen rows.
    for (int row : chosen->rows)
        selected.append(ChordProDatabase::songOfRow(chosen->songs, row));
    QString error;
    const QString out = parser.value("out");
    if (parser.isSet("one-file")) {
        if (!ChordProExport::writeOneFile(out, selected, *naming, &error))
            return printError(error);
        printOut(out + "\n");
        return 0;
    }
    // writeFiles returns the paths it did write even when it also reports an error. Those paths
    // are printed first, and the exit code then depends only on whether an error was reported.
    const QStringList written = ChordProExport::writeFiles(out, selected, *naming, &error);
    for (const QString& path : written)
        printOut(path + "\n");
    return error.isEmpty() ? 0 : printError(error);
}

const char* const ExportDescription =
    "Writes songs as ChordPro (UTF-8, LF): one .cho file per song into the folder --out, named "
    "after the titles (a name a file there already has gets \" (2)\", \" (3)\" ..., so nothing "
    "is replaced), or with --one-file all into the file --out with {new_song} between them.\n"
    "Fields become {title}, {artist}, {key} (the MP3 key), {capo} (when above 0) and {tempo}; "
    "labels become {start_of_chorus} (R, R1 ...) and {start_of_verse: label} sections, a label "
    "alone {chorus} or an empty verse section; <Note1:> {comment}, <Note2:> {comment_italic}, "
    "a <HighLight:> line {comment_box}; <Tab:> {start_of_tab}; ---NewPage--- {new_page}; a "
    "hidden ChordPro directive itself.\n"
    "Dropped from what other programs show (the program's own {x_lyravox_line} and "
    "{x_lyravox_text} directives keep the exact line, so importing the export gives the same "
    "song text): colour, highlight and tone tags inside lyrics (their text stays), hidden text, "
    "pictures, <Capo>, <OriginalMP3Key>, ---PictureChord---, ---ColorName1--- to 4, chord "
    "indexes {n}. \"---@@---\" is written as \"/\". The song's note, group, rating and other "
    "columns are not exported.\n"
    "Chord names become English ChordPro names (B natural \"B\", B flat \"Bb\", \"Es\" \"Eb\", "
    "\"As\" \"Ab\") unless --keep-names.";

} // namespace

// The import maximum of 1000000 arguments allows any practical number of files after the database.
QList<CliCommand> chordProCommands() {
    return {
        {"chordpro",
         "import",
         "Adds the songs of ChordPro files to a song database and prints the report (songs "
         "imported and directives kept as hidden text, per file). Chords are written in the "
         "naming system of --system/--names.",
         {"DATABASE: the .db2 file", "FILE: ChordPro files (.cho, .chordpro, .chopro, .crd)"},
         {systemOption(),
          namesOption(),
          {"german", "The files spell B natural \"H\" and B flat \"B\"."},
          cliLanguageOption()},
         2,
         1000000,
         importFiles},
        {"chordpro",
         "export",
         ExportDescription,
         {"DATABASE: the .db2 file"},
         {{"ids", "The songs to export, by ID, in this order.", "1,2"},
          {"all", "Export every song."},
          {"one-file", "All songs into one file."},
          {"keep-names", "Keep the chord names of the naming system."},
          {"out", "The folder (or with --one-file the file) to write.", "PATH"},
          systemOption(),
          namesOption(),
          cliLanguageOption()},
         1,
         1,
         exportSongs},
    };
}
