// Files handed to the program by the desktop (a double click on a song database or a ChordPro
// file) or on the command line.
#include "app/ui/MainWindow.h"
#include "database/DatabaseSession.h"
#include "database/ExternalDatabase.h"
#include "database/SongDatabase.h"
#include "exchange/ui/ExchangeCommands.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr int NotReadable = 100010901;
constexpr int UnknownKind = 100010902;
constexpr int NotWritten = 100001600;
} // namespace

void TForm1::openFiles(const QStringList& paths) {
    QString database;
    QStringList chordPro;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable())
            SMS(NM(NotReadable) + u' ' + path);
        else if (isDatabaseFile(path) && database.isEmpty())
            database = info.absoluteFilePath();
        else if (isChordProFile(path))
            chordPro.append(info.absoluteFilePath());
        else
            SMS(NM(UnknownKind) + u' ' + path);
    }
    if (!database.isEmpty() && LoadDatabaseCheck(database) && askToSaveBeforeLeaving()) {
        const PlacedDatabase placed = placeInDatabaseFolder(database, DatabaseSession::folder());
        if (placed.name.isEmpty())
            SMS(NM(NotWritten) + u' ' + placed.failedPath);
        else if (m_database->OtevritDatabazi(true, placed.name))
            ListDatabazi();
        else if (placed.copied) // a copy that does not load is no use in the folder
            QFile::remove(DatabaseSession::pathOf(placed.name + QStringLiteral(".db2")));
    }
    m_exchange->importChordProFiles(chordPro);
}
