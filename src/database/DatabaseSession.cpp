#include "database/DatabaseSession.h"

#include "database/DatabaseOperations.h"
#include "database/DatabaseUpgrade.h"
#include "database/GridFile.h"
#include "database/SongDatabase.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QFileInfo>

namespace {

constexpr char Section[] = "Nastaveni";

void writeHeaderTexts(StringTable& table) {
    for (int c = 0; c < qMin(table.columnCount(), SongColumnCount); ++c)
        table.setCell(c, 0, SongDatabase::headerName(static_cast<SongColumn>(c)));
}

} // namespace

DatabaseSession::DatabaseSession(const QString& settingsFile, DatabaseView& view)
    : m_settingsFile(settingsFile), m_view(view) {}

QString DatabaseSession::folder() {
    return ProgramFolder::path("DATABASE");
}

QString DatabaseSession::pathOf(const QString& fileName) {
    return ProgramFolder::path("DATABASE", fileName);
}

QStringList DatabaseSession::selectorNames() {
    QStringList names = databaseFiles(folder());
    for (QString& name : names)
        name.chop(4);
    return names;
}

QString DatabaseSession::templateFileName() {
    return NM(100001570) + QStringLiteral(".db2");
}

void DatabaseSession::makeCurrent(const QString& fileName) {
    m_currentFile = fileName;
    WriteStringC(m_settingsFile, Section, "Databaze", fileName);
}

bool DatabaseSession::loadFile(const QString& fileName) {
    const QString path = pathOf(fileName);
    LoadDatabaseCheck(path); // only reports; the reader decides
    StringTable table;
    QString error;
    // A damaged file never reaches the grid, and it never becomes the current file: a later
    // save would otherwise write the songs still in the grid over it.
    if (!GridFile::load(path, &table, &error)) {
        SMS(error);
        return false;
    }
    m_view.prepareSongGridForLoad();
    const DatabaseUpgradeResult upgrade = OpravVerziDatabaze(
        table.columnCount() > 0 && table.rowCount() > 0 ? table.cell(0, 0) : QString(), table);
    if (table.columnCount() < SongColumnCount)
        table.resize(SongColumnCount, qMax(1, table.rowCount()));
    writeHeaderTexts(table);
    m_view.setSongTable(std::move(table));
    if (fileName != m_currentFile)
        makeCurrent(fileName);
    if (upgrade.upgraded)
        m_view.resetSongListColumnWidths();
    m_highestId = GetNejvetsiID(m_view.songTable());
    m_notYetLoaded = false;
    if (upgrade.upgraded)
        NezalohovanaDB();
    else
        ZalohovanaDB();
    m_view.songTableLoaded();
    return true;
}

void DatabaseSession::LoadDatabase() {
    if (!m_currentFile.isEmpty() && QFileInfo(pathOf(m_currentFile)).isFile()) {
        if (loadFile(m_currentFile))
            return;
        // At start-up a damaged current database must not leave the program without one;
        // the damaged file itself is left untouched for the user to inspect.
        if (m_notYetLoaded && m_currentFile != templateFileName())
            UdelejVzorovouDB();
        else if (m_notYetLoaded)
            m_notYetLoaded = false; // nothing loadable: an empty grid, but the window may close
        return;
    }
    if (m_reloadingToDiscard) {
        SMS(NM(100001141) + u' ' + m_currentFile + u' ' + NM(100001213));
        return;
    }
    ZalohovanaDB();
    OtevritDatabazi(false);
}

bool DatabaseSession::OtevritDatabazi(bool byName, const QString& name) {
    if (!byName) {
        const QStringList files = databaseFiles(folder());
        if (!files.isEmpty() && loadFile(files.first()))
            return true;
        if (m_notYetLoaded)
            UdelejVzorovouDB();
        return !m_notYetLoaded;
    }
    m_view.makeSongListActive();
    const QString fileName = name + QStringLiteral(".db2");
    if (!QFileInfo(pathOf(fileName)).isFile()) {
        SMS(NM(100001254) + u' ' + fileName + u' ' + NM(100000826));
        return false;
    }
    if (!loadFile(fileName))
        return false;
    m_view.refillDatabaseSelector();
    return true;
}

void DatabaseSession::UdelejVzorovouDB() {
    const QString fileName = templateFileName();
    const QString path = pathOf(fileName);
    if (!QFileInfo::exists(path))
        SaveResourceAsFile("VZOROVADB", path);
    const QString mp3 = ProgramFolder::path("MP3", "ExampleKobez.mp3");
    if (!QFileInfo::exists(mp3))
        SaveResourceAsFile("VZORMP3", mp3);
    if (QFileInfo(path).isFile() && loadFile(fileName))
        return;
    // The template could not be written or read: the window may still close, and a save goes
    // to the template's name rather than over a damaged database of the user's.
    makeCurrent(fileName);
    m_notYetLoaded = false;
}

bool DatabaseSession::UlozitDatabazi(const QString& fileName, bool normalSave) {
    if (normalSave)
        m_view.storeEditorText();
    const StringTable& songs = m_view.songTable();
    const int songCount = qMax(0, songs.rowCount() - 1);
    m_view.showStatus(NM(normalSave ? 100001228 : 100001229) + u' ' + QString::number(songCount) +
                          u' ' + NM(100001230),
                      DatabaseView::StatusColor::Black);
    const bool sortById = ReadBoolC(m_settingsFile, Section, "UlozTrideni", true);
    QString error;
    if (!SongDatabase::save(pathOf(fileName), tableForSave(songs, sortById), &error)) {
        // The database stays unsaved, so nothing is lost by the failed write.
        m_view.showStatus(error, DatabaseView::StatusColor::Red);
        SMS(error);
        return false;
    }
    if (normalSave) {
        makeCurrent(fileName);
        ZalohovanaDB();
        m_view.restartAutomaticCopy();
        m_view.showStatus(NM(100001231), DatabaseView::StatusColor::Black);
    } else {
        m_view.showStatus(NM(100001232) + u' ' + fileName + u'.', DatabaseView::StatusColor::Black);
    }
    m_view.refillDatabaseSelector();
    return true;
}

void DatabaseSession::ZalohovanaDB() {
    m_saved = true;
    m_view.showSavedState(true);
}

void DatabaseSession::NezalohovanaDB() {
    m_saved = false;
    m_view.showSavedState(false);
}
