// playlist dump|add|remove: playlist files read and changed as the playlist panel does.
#include "cli/CliCommand.h"
#include "cli/CliDatabase.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "playlists/OpenPlaylist.h"
#include "playlists/PlaylistEditing.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <memory>

namespace {

// The playlist folder and name of FILE.xml.
std::optional<std::pair<QString, QString>> playlistOf(const QString& file) {
    const QFileInfo info(file);
    // The name must be longer than ".xml" itself. "lists/Sunday.xml" gives the absolute folder of
    // lists and "Sunday", while a file named just ".xml" is refused.
    if (!info.fileName().endsWith(QLatin1String(".xml")) || info.fileName().size() <= 4) {
        printError("A playlist file name ends in .xml: " + file);
        return std::nullopt;
    }
    return std::pair{info.absolutePath(), info.fileName().chopped(4)};
}

// Opens FILE.xml as the panel does; `mayBeMissing` starts a new playlist for a missing file.
// Nothing after the message when it cannot be used.
std::unique_ptr<OpenPlaylist> openPlaylist(const QString& file, bool mayBeMissing) {
    const auto where = playlistOf(file);
    if (!where)
        return nullptr;
    auto playlist = std::make_unique<OpenPlaylist>(where->first);
    // With mayBeMissing set, a missing file gives an empty playlist under that name without any
    // load, so no load message is printed.
    if (mayBeMissing && !QFileInfo::exists(playlist->pathOf(where->second))) {
        playlist->startEmpty(where->second);
        return playlist;
    }
    const OpenPlaylist::LoadResult result = playlist->load(where->second);
    // The messages are built for every load result. On failure they are printed with the detail
    // and the playlist is dropped; on success, any that remain are printed as a notice.
    const QStringList messages = PlaylistEditing::loadMessages(result, playlist->path());
    if (result.status != OpenPlaylist::LoadStatus::Ok) {
        printError(messages.join(u'\n') + "\n(" + result.detail + ")");
        return nullptr;
    }
    if (!messages.isEmpty())
        printError(messages.join(u'\n')); // a notice: the entries beyond 500 are kept
    return playlist;
}

// Each entry the loaded playlist gives, in its order, becomes one JSON object with the four
// fields, and the whole list is printed as an indented array.
int dumpPlaylist(const QStringList& args, const QCommandLineParser&) {
    const auto playlist = openPlaylist(args[0], false);
    if (!playlist)
        return 1;
    QJsonArray entries;
    for (const PlaylistXml::Entry& entry : playlist->allEntries())
        entries.append(QJsonObject{{"database", entry.database},
                                   {"id", entry.id},
                                   {"songName", entry.songName},
                                   {"artist", entry.artist}});
    printOut(QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Indented)));
    return 0;
}

int addToPlaylist(const QStringList& args, const QCommandLineParser& parser) {
    // The songs are chosen, and each is checked for a playlist identity, before the playlist file
    // is opened. A bad choice therefore stops the command before a missing playlist would be
    // started.
    const auto chosen = loadChosenSongs(args[1], parser);
    if (!chosen)
        return 1;
    const StringTable& songs = chosen->songs;
    // The database field is the file name without its last extension: "songs.db2" gives "songs"
    // and "my.songs.db2" gives "my.songs".
    const QString database = QFileInfo(args[1]).completeBaseName();
    QList<PlaylistXml::Entry> entries;
    for (int row : chosen->rows) {
        // A song without a playlist identity stops the whole command, so no entry of the choice is
        // added.
        const QString id = songs.cell(column(SongColumn::IDPlayList), row);
        if (id.isEmpty())
            return printError(QString("The song with Id %1 has no playlist identity; open the "
                                      "database in the program and save it to give it one.")
                                  .arg(songs.cell(column(SongColumn::Id), row)));
        entries.append({database, id, songs.cell(column(SongColumn::Name), row),
                        songs.cell(column(SongColumn::Artist), row)});
    }
    const auto playlist = openPlaylist(args[0], true);
    if (!playlist)
        return 1;
    // When addSongs gives nothing, the command ends with 1; otherwise the value is the number of
    // entries added.
    const std::optional<int> added = PlaylistEditing::addSongs(*playlist, entries);
    if (!added)
        return 1;
    // The total counts the shown rows plus the tail entries beyond them.
    printOut(QString("%1 song(s) added; the playlist holds %2.\n")
                 .arg(*added)
                 .arg(playlist->rowCount() + playlist->tail().size()));
    return 0;
}

int removeFromPlaylist(const QStringList& args, const QCommandLineParser& parser) {
    const auto playlist = openPlaylist(args[0], false);
    if (!playlist)
        return 1;
    QList<int> rows;
    // Rows are counted from 1 and empty items are skipped, so "2,,5" reads as 2 and 5. Any item
    // that is not a shown row stops the command before anything is removed.
    for (const QString& text : parser.value("rows").split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int row = text.trimmed().toInt(&ok);
        if (!ok || row < 1 || row > playlist->rowCount())
            return printError(QString("No row %1: the playlist shows rows 1 to %2.")
                                  .arg(text.trimmed())
                                  .arg(playlist->rowCount()));
        rows.append(row);
    }
    if (rows.isEmpty())
        return printError("Choose the rows with --rows 2,5.");
    // Rows are taken highest first, with repeats dropped: "2,5,2" becomes 5 then 2. If removing a
    // row moves the later rows up, each number still names the row that was given.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows)
        playlist->remove(row);
    // The playlist file is changed only through renumberAndSave; if it fails, the exit code is 1.
    if (!PlaylistEditing::renumberAndSave(*playlist))
        return 1;
    // The count is of distinct rows, after repeats were dropped.
    printOut(QString("%1 row(s) removed; %2 remain.\n").arg(rows.size()).arg(playlist->rowCount()));
    return 0;
}

} // namespace

// add takes exactly two arguments, the playlist first and the database second; dump and remove
// take only the playlist.
QList<CliCommand> playlistCommands() {
    return {
        {"playlist",
         "dump",
         "Prints the entries of a playlist file as JSON (database, id, songName, artist), as "
         "the playlist panel reads them: entries without a database or ID are left out; "
         "entries beyond the 500 shown ones follow them.",
         {"FILE: the playlist file (.xml)"},
         {cliLanguageOption()},
         1,
         1,
         dumpPlaylist},
        {"playlist",
         "add",
         "Appends songs of a song database to a playlist file as the playlist panel adds them "
         "(a song already in the playlist is added again); creates the file when it is "
         "missing. At most 500 entries.",
         {"FILE: the playlist file (.xml)", "DATABASE: the .db2 file the songs come from"},
         {{"ids", "The songs' Ids (column 0) in playlist order, separated by commas.", "1,5,7"},
          {"all", "Every song of the database, in database order."},
          cliLanguageOption()},
         2,
         2,
         addToPlaylist},
        {"playlist",
         "remove",
         "Removes rows (counted from 1 as the panel shows them) from a playlist file.",
         {"FILE: the playlist file (.xml)"},
         {{"rows", "The rows to remove, separated by commas.", "2,5"}, cliLanguageOption()},
         1,
         1,
         removeFromPlaylist},
    };
}
