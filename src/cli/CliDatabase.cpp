/*
 * Loads song databases for the command-line commands and picks the song rows a command works on.
 * loadCliDatabase reads a file as stored. loadCliDatabaseForWriting also runs LoadDatabaseCheck,
 * refuses texts that are not UTF-8 and passes the table with its marker from cell (0, 0) to
 * OpravVerziDatabaze. loadChosenSongs picks one of these readers by CliDatabaseRead and then
 * resolves --ids or --all against the table it loaded. loadCliSong needs --id. Row 0 holds the
 * marker, so every search starts at row 1, and every failure prints its message once before
 * returning false or nothing.
 */
#include "cli/CliDatabase.h"

#include "cli/CliCommand.h"
#include "database/DatabaseUpgrade.h"
#include "database/GridFile.h"
#include "database/SongDatabase.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QHash>

namespace {

// Reads the song database at `path` as it is stored; false after printing what went wrong.
bool loadCliDatabase(const QString& path, StringTable* songs) {
    // A missing path or a folder stops here with a clear message before the grid reader runs.
    if (!QFileInfo(path).isFile()) {
        printError("No such database: " + path);
        return false;
    }
    QString error;
    if (!GridFile::load(path, songs, &error)) {
        printError("Cannot read the database " + path + ": " + error);
        return false;
    }
    return true;
}

// The song rows chosen by --ids or --all; nothing with the reason in `error`.
std::optional<QList<int>> chosenSongRows(const StringTable& songs, const QCommandLineParser& parser,
                                         QString* error) {
    // One comparison rejects both cases: neither option (false == false) and both options (true ==
    // true).
    if (parser.isSet("all") == parser.isSet("ids")) {
        *error = "Choose the songs with either --ids 1,5,7 or --all.";
        return std::nullopt;
    }
    QList<int> rows;
    if (parser.isSet("all")) {
        for (int r = 1; r < songs.rowCount(); ++r)
            rows.append(r);
    } else {
        // The first row of an ID, as a search from the top finds it.
        QHash<QString, int> rowOfId;
        // Walking from the bottom up lets a lower row overwrite a higher one, so with one Id in
        // rows 3 and 7 the map ends with 3. Ids are trimmed both here and in the option.
        for (int r = songs.rowCount() - 1; r >= 1; --r)
            rowOfId.insert(songs.cell(column(SongColumn::Id), r).trimmed(), r);
        // SkipEmptyParts turns "1,,5," into 1 and 5. A repeated Id such as "5,5" adds its row
        // twice, and the rows keep the option's order.
        for (const QString& id : parser.value("ids").split(u',', Qt::SkipEmptyParts)) {
            const int row = rowOfId.value(id.trimmed(), -1);
            if (row < 0) {
                *error = QString("No song with Id %1.").arg(id.trimmed());
                return std::nullopt;
            }
            rows.append(row);
        }
    }
    // Reached by --all on a database holding only row 0, or by --ids "," which splits into no
    // parts.
    if (rows.isEmpty()) {
        *error = "No songs chosen.";
        return std::nullopt;
    }
    return rows;
}

} // namespace

bool loadCliDatabaseForWriting(const QString& path, StringTable* table) {
    if (!QFileInfo(path).isFile()) {
        printError("No such file: " + path);
        return false;
    }
    // A false result returns without printing anything more.
    if (!LoadDatabaseCheck(QFileInfo(path).absoluteFilePath()))
        return false; // the check showed its message
    QString error;
    QVector<GridReader::InvalidText> invalid;
    if (!GridFile::load(path, table, &error, nullptr, &invalid)) {
        printError(error);
        return false;
    }
    // The load succeeds even with such cells, so any one of them refuses the whole file here.
    if (!invalid.isEmpty()) {
        printError(path + ": the database holds texts that are not UTF-8; it is left unchanged.");
        return false;
    }
    // An empty table gives an empty marker instead of reading a cell that does not exist.
    const QString marker =
        table->rowCount() > 0 && table->columnCount() > 0 ? table->cell(0, 0) : QString();
    // The result is not used; only the change made to *table in place matters.
    OpravVerziDatabaze(marker, *table);
    return true;
}

std::optional<ChosenSongs> loadChosenSongs(const QString& path, const QCommandLineParser& parser,
                                           CliDatabaseRead read) {
    ChosenSongs chosen;
    const bool loaded = read == CliDatabaseRead::ForWriting
                            ? loadCliDatabaseForWriting(path, &chosen.songs)
                            : loadCliDatabase(path, &chosen.songs);
    if (!loaded)
        return std::nullopt;
    QString error;
    std::optional<QList<int>> rows = chosenSongRows(chosen.songs, parser, &error);
    if (!rows) {
        printError(error);
        return std::nullopt;
    }
    chosen.rows = std::move(*rows);
    return chosen;
}

// --id is checked before the file is read, so a missing option is reported even when the database
// is bad.
std::optional<QStringList> loadCliSong(const QString& path, const QCommandLineParser& parser) {
    if (!parser.isSet("id")) {
        printError("--id is required: the song's Id (column 0).");
        return std::nullopt;
    }
    StringTable songs;
    if (!loadCliDatabase(path, &songs))
        return std::nullopt;
    const QString id = parser.value("id").trimmed();
    // The first row whose trimmed Id matches is returned, so later rows with the same Id are never
    // reached.
    for (int r = 1; r < songs.rowCount(); ++r)
        if (songs.cell(column(SongColumn::Id), r).trimmed() == id)
            return songs.row(r);
    printError(QString("No song with Id %1 in %2.").arg(id, path));
    return std::nullopt;
}
