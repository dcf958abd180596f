#pragma once
// The song databases the commands read: whole for writing back, one song by --id, or the songs
// that --ids or --all choose.

#include "platform/StringTable.h"

#include <QList>
#include <QStringList>
#include <optional>

class QCommandLineParser;

// Reads a song database for writing back, refusing one that fails the validity test or holds
// damaged texts; an older layout is upgraded as the program does when it loads it. False after
// printing what went wrong.
bool loadCliDatabaseForWriting(const QString& path, StringTable* songs);

// A song database and the song rows chosen in it.
struct ChosenSongs {
    StringTable songs;
    QList<int> rows;
};

// How a command reads its database: as it is, or as loadCliDatabaseForWriting reads it.
enum class CliDatabaseRead { AsStored, ForWriting };

// Reads the song database at `path` and the song rows chosen by --ids 1,5,7 (in that order) or
// --all (database order); nothing after printing what went wrong (a database that cannot be
// read, neither or both options given, an unknown ID, no song chosen).
std::optional<ChosenSongs> loadChosenSongs(const QString& path, const QCommandLineParser& parser,
                                           CliDatabaseRead read = CliDatabaseRead::AsStored);

// The record of the song chosen by --id (the first with that Id) in the database at `path`;
// nothing after printing what went wrong (no option, a database that cannot be read, no such
// song).
std::optional<QStringList> loadCliSong(const QString& path, const QCommandLineParser& parser);
