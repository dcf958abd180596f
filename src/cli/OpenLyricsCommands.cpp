// openlyrics import|export: OpenLyrics files into a song database and songs out of it.
#include "cli/CliChordNaming.h"
#include "cli/CliCommand.h"
#include "cli/CliDatabase.h"
#include "database/SongDatabase.h"
#include "exchange/ChordProDatabase.h"
#include "exchange/ChordProExport.h"
#include "exchange/OpenLyrics.h"
#include "platform/StringTable.h"
#include "platform/XmlWriter.h"
#include "settings/LanguageTable.h"
#include "songtext/ChordNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Reads every file after the database as one OpenLyrics song. A file that is too large, cannot be
// opened or does not parse is reported and counted, and the other files still go on. The songs
// read are appended in one step and the database is saved once, so the exit code is 1 when any
// file failed, even though the other songs were saved.
int importFiles(const QStringList& args, const QCommandLineParser& parser) {
    const auto naming = namingOf(parser);
    if (!naming)
        return 1;
    StringTable songs;
    // The database is loaded before any file is read; if it cannot be loaded, no file is read.
    if (!loadCliDatabaseForWriting(args[0], &songs))
        return 1;
    QList<ChordProSong> read;
    int failed = 0;
    for (const QString& path : args.mid(1)) {
        QFile file(path);
        // QFile::size gives 0 for a missing file, so a missing path passes this check and is
        // reported by the open below.
        if (file.size() > OpenLyrics::MaxFileBytes) {
            printError(path + ": the file is larger than 16 MB.");
            ++failed;
            continue;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            printError(path + ": " + file.errorString());
            ++failed;
            continue;
        }
        QString error;
        const auto song = OpenLyrics::read(file.readAll(), *naming, &error);
        if (!song) {
            printError(path + ": " + error);
            ++failed;
            continue;
        }
        read.append(*song);
        printOut(path + ": " + song->name + "\n");
    }
    // With no song read, the database is not saved at all.
    if (read.isEmpty())
        return 1;
    ChordProDatabase::appendSongs(songs, read);
    QString error;
    if (!SongDatabase::save(args[0], songs, &error))
        return printError(error);
    return failed ? 1 : 0;
}

int exportSongs(const QStringList& args, const QCommandLineParser& parser) {
    auto naming = namingOf(parser);
    if (!naming)
        return 1;
    // --keep-names is set on the naming read from the options, before any song is written.
    naming->keepNames = parser.isSet("keep-names");
    if (!parser.isSet("out"))
        return printError("Give --out FOLDER.");
    const auto chosen = loadChosenSongs(args[0], parser);
    if (!chosen)
        return 1;
    const QString folder = parser.value("out");
    if (!QDir().mkpath(folder))
        return printError(NM(100001600) + " " + folder);
    // Names of files already there count as used: nothing is replaced.
    QSet<QString> used;
    // Each existing name loses its last four characters, is lowercased and gets ".cho", so it can
    // be compared with the names fileNameFor chooses among. "Amazing Grace.xml" becomes "amazing
    // grace.cho", and a name shorter than four characters becomes just ".cho".
    for (const QString& existing : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        used.insert(existing.chopped(qMin<qsizetype>(4, existing.size())).toLower() + ".cho");
    for (int row : chosen->rows) {
        const ChordProSong song = ChordProDatabase::songOfRow(chosen->songs, row);
        // The last four characters of the chosen name are replaced by ".xml".
        const QString path =
            QDir(folder).filePath(ChordProExport::fileNameFor(song.name, used).chopped(4) + ".xml");
        QString error;
        // The first file that cannot be saved ends the export; the files written before it stay.
        if (!OpenLyrics::write(song, *naming).save(path, &error))
            return printError(NM(100001600) + " " + path + ": " + error);
        printOut(path + "\n");
    }
    return 0;
}

} // namespace

// Each entry gives the group, subcommand, help text, argument help, options, least and most
// argument count, and handler. Import needs the database and at least one file; export needs
// exactly the database.
QList<CliCommand> openLyricsCommands() {
    return {
        {"openlyrics",
         "import",
         "Adds the songs of OpenLyrics files (versions 0.8 and 0.9, one song each) to a song "
         "database: title, authors, tempo, key, comments, verses with their names as labels, "
         "chords in the naming system of --system/--names.",
         {"DATABASE: the .db2 file", "FILE: OpenLyrics .xml files"},
         {systemOption(), namesOption(), cliLanguageOption()},
         2,
         1000000,
         importFiles},
        {"openlyrics",
         "export",
         "Writes one OpenLyrics 0.8 file per song into the folder --out, named after the titles "
         "(a name a file there already has gets \" (2)\" ..., so nothing is replaced). Labels "
         "become verse names (1 -> v1, R -> c, B -> b), chords <chord name=\"...\"/> in English "
         "names unless --keep-names.",
         {"DATABASE: the .db2 file"},
         {{"ids", "The songs, by ID, in this order.", "1,2"},
          {"all", "Every song."},
          {"keep-names", "Keep the chord names of the naming system."},
          {"out", "The folder to write.", "FOLDER"},
          systemOption(),
          namesOption(),
          cliLanguageOption()},
         1,
         1,
         exportSongs},
    };
}
