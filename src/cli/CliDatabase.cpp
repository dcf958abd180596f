// Reading a song database that a command writes back.
#include "cli/CliCommand.h"
#include "database/DatabaseUpgrade.h"
#include "database/GridFile.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"

#include <QFileInfo>

bool loadCliDatabaseForWriting(const QString& path, StringTable* table) {
    if (!QFileInfo(path).isFile()) {
        printError("No such file: " + path);
        return false;
    }
    if (!LoadDatabaseCheck(QFileInfo(path).absoluteFilePath()))
        return false; // the check showed its message
    QString error;
    QVector<GridReader::InvalidText> invalid;
    if (!GridFile::load(path, table, &error, nullptr, &invalid)) {
        printError(error);
        return false;
    }
    if (!invalid.isEmpty()) {
        printError(path + ": the database holds texts that are not UTF-8; it is left unchanged.");
        return false;
    }
    const QString marker =
        table->rowCount() > 0 && table->columnCount() > 0 ? table->cell(0, 0) : QString();
    OpravVerziDatabaze(marker, *table);
    return true;
}
