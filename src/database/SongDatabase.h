#pragma once
// The song database file: the 19 columns of a song record, the header row with the version
// marker, the database save and the quick validity test run before a load.

#include <QByteArray>
#include <QString>

class StringTable;

// Column numbers of the song record.
enum class SongColumn : int {
    Id = 0,
    Name,
    Artist,
    List,
    Note,
    MP3,
    File,
    Tempo,
    DB,
    Capo,
    TonalityMP3,
    Evaluation,
    Column1,
    Column2,
    Column3,
    Sloupce,
    Vzhled,
    Karaoke,
    IDPlayList = 18,
};

constexpr int column(SongColumn c) {
    return static_cast<int>(c);
}

inline constexpr int SongColumnCount = 19;

namespace SongDatabase {

// The program version written into the header row's marker.
inline constexpr char ProgramVersion[] = "6.31";

// The header text of a column; column 0 reads "Id" without the version.
QString headerName(SongColumn c);
// "Id" followed by the program version, the text of cell (row 0, column 0).
QString versionMarker();

// The file form of a song database: rows 1.. of `songs` are the songs (columns past 19 are
// dropped, missing ones are empty); the header row and sizes are always the fixed ones.
QByteArray encode(const StringTable& songs);
// Writes `songs` as above to `path`; `songs` itself is not changed. False with `error` set when
// there are too many songs for the format or the file cannot be written.
bool save(const QString& path, const StringTable& songs, QString* error);

} // namespace SongDatabase

// The quick test before a load: the file must hold the byte strings every database file has.
// A missing file gives false silently; a file lacking one of them shows "Corrupted database
// file " + its full path.
bool LoadDatabaseCheck(const QString& path);
// The same test on the file's bytes already read (an unreadable file as no bytes), so that a
// load reads the file once.
bool LoadDatabaseCheck(const QString& path, QByteArrayView bytes);
