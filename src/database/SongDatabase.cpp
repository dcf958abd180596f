/*
 * Builds the song database file and runs the quick check made before a load. A grid header is
 * built with 19 columns of fixed widths and one row height per row. A cell source serves row 0 as
 * the header texts, with the version marker in column 0, and serves every other row from the song
 * table. encode() collects the whole file in memory. save() first rejects a table too large for
 * the format, then streams the same bytes to the file, passing along the table's pending buffer.
 * LoadDatabaseCheck only searches the bytes for strings that every database file holds.
 */
#include "database/SongDatabase.h"

#include "database/GridFile.h"
#include "database/GridHeader.h"
#include "database/GridWriter.h"
#include "platform/Messages.h"
#include "platform/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <array>

namespace SongDatabase {

namespace {

const std::array<QString, SongColumnCount>& headerNames() {
    // Built once on the first call and then shared. Entry i is the header of SongColumn i, so the
    // order must follow the enum.
    static const std::array<QString, SongColumnCount> names = {
        QStringLiteral("Id"),         QStringLiteral("Name"),        QStringLiteral("Artist"),
        QStringLiteral("List"),       QStringLiteral("Note"),        QStringLiteral("MP3"),
        QStringLiteral("File"),       QStringLiteral("Tempo"),       QStringLiteral("DB"),
        QStringLiteral("Capo"),       QStringLiteral("TonalityMP3"), QStringLiteral("Evaluation"),
        QStringLiteral("Column1"),    QStringLiteral("Column2"),     QStringLiteral("Column3"),
        QStringLiteral("Sloupce"),    QStringLiteral("Vzhled"),      QStringLiteral("Karaoke"),
        QStringLiteral("IDPlayList"),
    };
    return names;
}

// The long-text columns (song text, karaoke timing, playlist identity) are stored hidden.
constexpr std::array<int, SongColumnCount> ColumnWidths = {64, 64, 64, 64, 64, 64, 64, 64, 0, 64,
                                                           64, 64, 64, 64, 64, 64, 64, 0,  0};

GridHeader databaseHeader(int rowCount) {
    GridHeader header;
    header.colCount = SongColumnCount;
    header.rowCount = rowCount;
    for (int width : ColumnWidths) {
        // Puts a comma before every width except the first, while colWidths is still empty. The
        // result reads "64,64,...,0,0".
        if (!header.colWidths.isEmpty())
            header.colWidths += u',';
        header.colWidths += QString::number(width);
    }
    const QString height = QString::number(StringTable::DefaultRowHeight);
    // Reserves one character more than the text needs. With a two-digit height and 3 rows, "h,h,h"
    // is 8 characters, and 9 are reserved.
    header.rowHeights.reserve(rowCount * (height.size() + 1));
    for (int row = 0; row < rowCount; ++row) {
        if (row > 0)
            header.rowHeights += u',';
        header.rowHeights += height;
    }
    return header;
}

GridWriter::CellSource databaseCells(const StringTable& songs, const QString& marker) {
    // Captures `songs` and `marker` by reference, so the source may only be used while both are
    // alive. encode() and save() keep `marker` as a local for that reason.
    return [&songs, &marker](int col, int row) -> GridWriter::CellText {
        if (row == 0)
            return {col == 0 ? QStringView(marker) : QStringView(headerNames()[col]), {}};
        return GridWriter::cellOf(songs, col, row);
    };
}

// The song rows of `songs` plus the header row.
int databaseRowCount(const StringTable& songs) {
    // An empty table still gives 1, so the header row is always written.
    return qMax(1, songs.rowCount());
}

} // namespace

// Reads the plain name, so column 0 gives "Id" without the version.
QString headerName(SongColumn c) {
    return headerNames()[column(c)];
}

QString versionMarker() {
    // For example "Id" + "6.31" gives "Id6.31".
    return headerNames()[0] + QLatin1StringView(ProgramVersion);
}

QByteArray encode(const StringTable& songs) {
    const QString marker = versionMarker();
    return GridWriter::encode(databaseHeader(databaseRowCount(songs)),
                              databaseCells(songs, marker));
}

// Checking the size first means a table with too many songs fails before the write to the file
// starts.
bool save(const QString& path, const StringTable& songs, QString* error) {
    const GridHeader header = databaseHeader(databaseRowCount(songs));
    if (!GridWriter::checkSize(header, error))
        return false;
    // The same bytes as encode(), written in pieces: runs of songs unchanged since the load go
    // straight from the buffer they were read into.
    const QString marker = versionMarker();
    return GridFile::writeWholeFile(
        path,
        [&](QIODevice& file) {
            return GridWriter::write(file, header, databaseCells(songs, marker),
                                     songs.pendingBuffer());
        },
        error);
}

} // namespace SongDatabase

bool LoadDatabaseCheck(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return false;
    // An unreadable file is tested as empty bytes, so it fails and shows the corruption message.
    return LoadDatabaseCheck(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

bool LoadDatabaseCheck(const QString& path, QByteArrayView bytes) {
    static constexpr QByteArrayView required[] = {"TPF0", "TGridPropIO", "ColCount", "RowCount",
                                                  "ColWidths"};
    // Each string may appear anywhere in the bytes. The first missing one shows the message once
    // and ends the test.
    for (QByteArrayView text : required) {
        if (!bytes.contains(text)) {
            SMS(QStringLiteral("Corrupted database file ") + QFileInfo(path).absoluteFilePath());
            return false;
        }
    }
    return true;
}
