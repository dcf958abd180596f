/*
 * Merges imported song rows into the open song table, or saves them as a new database file.
 * appendRows first makes sure the table has a header row and every song column. It then numbers
 * the new rows after the value GetNejvetsiID returns and gives each one a playlist identity not
 * yet used. tableOf builds a whole table with a header row, and saveAsNewDatabase writes that
 * table only after its checks pass.
 */
#include "exchange/XmlSongDatabase.h"

#include "database/DatabaseOperations.h"
#include "database/PlaylistId.h"
#include "database/SongDatabase.h"
#include "exchange/XmlSongTexts.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace XmlSongDatabase {

int appendRows(StringTable& table, const QList<QStringList>& rows) {
    // Row 0 is the header, so an empty or narrow table is widened to SongColumnCount and given at
    // least that row before anything is inserted.
    if (table.rowCount() == 0 || table.columnCount() < SongColumnCount)
        table.resize(qMax(table.columnCount(), SongColumnCount), qMax(table.rowCount(), 1));
    const int id = GetNejvetsiID(table);
    const int idColumn = column(SongColumn::IDPlayList);
    QSet<QString> used;
    for (int row = 1; row < table.rowCount(); ++row)
        used.insert(table.cell(idColumn, row));
    const int first = table.rowCount();
    table.insertRows(first, int(rows.size()));
    for (int k = 0; k < rows.size(); ++k) {
        const int row = first + k;
        // With GetNejvetsiID returning 40 and two rows, the new IDs are 41 and 42; column 0 of
        // `rows` is never copied.
        table.setCell(0, row, QString::number(id + k + 1));
        for (int c = 1; c < SongColumnCount; ++c)
            table.setCell(c, row, rows[k].value(c));
        QString& playlistId = table.cellRef(idColumn, row);
        // `used` also holds the identities given earlier in this call, so the first of two rows
        // with one identity keeps it and the second gets a random one.
        while (playlistId.isEmpty() || used.contains(playlistId))
            playlistId = NahodneIDPlayListu();
        used.insert(playlistId);
    }
    return first;
}

StringTable tableOf(const QList<QStringList>& rows) {
    StringTable table(SongColumnCount, int(rows.size()) + 1);
    for (int c = 0; c < SongColumnCount; ++c)
        table.setCell(c, 0, SongDatabase::headerName(static_cast<SongColumn>(c)));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < SongColumnCount; ++c)
            table.setCell(c, r + 1, rows[r].value(c));
    return table;
}

int saveAsNewDatabase(const QString& folder, const QString& name, const QList<QStringList>& rows) {
    if (!KontrolaZadaniJmena(name))
        return XmlSongTexts::NameInvalid;
    // The checks run in this order: name, existing file, then rows.
    const QString path = QDir(folder).filePath(name + ".db2");
    if (QFileInfo::exists(path))
        return XmlSongTexts::NameExists;
    if (rows.isEmpty())
        return XmlSongTexts::NoSongRows;
    QString error;
    // Success also requires the file to exist afterwards, not only that save reported true.
    if (!SongDatabase::save(path, tableOf(rows), &error) || !QFileInfo::exists(path))
        return XmlSongTexts::DatabaseNotSaved;
    return 0;
}

} // namespace XmlSongDatabase
