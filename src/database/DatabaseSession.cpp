#include "database/DatabaseSession.h"

#include "database/DatabaseOperations.h"
#include "database/DatabaseUpgrade.h"
#include "database/GridFile.h"
#include "database/GridReader.h"
#include "database/SongDatabase.h"
#include "database/SongListColumns.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QFileInfo>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr char Section[] = "Nastaveni";

// The table a new database starts with: the header and one blank song.
StringTable blankDatabase() {
    StringTable table(SongColumnCount, 2);
    SongList::writeSongHeader(table);
    table.setCell(column(SongColumn::Id), 1, QStringLiteral("1"));
    table.setCell(column(SongColumn::Tempo), 1, QStringLiteral("100"));
    return table;
}

// The notice for cells read with replacement characters: the songs by name (a later save
// writes the replacement characters, so the user should look at them).
QString invalidTextNotice(const StringTable& songs, const QVector<GridReader::InvalidText>& cells) {
    QStringList names;
    for (const GridReader::InvalidText& cell : cells) {
        if (cell.row < 1 || cell.row >= songs.rowCount())
            continue;
        const QString name = songs.cell(column(SongColumn::Name), cell.row);
        const QString entry = name.isEmpty() ? u'#' + songs.cell(0, cell.row) : name;
        if (!names.contains(entry))
            names << entry;
    }
    constexpr int Shown = 5;
    QString list = names.mid(0, Shown).join(QStringLiteral(", "));
    if (names.size() > Shown)
        list += QStringLiteral(" (+%1)").arg(names.size() - Shown);
    return NM(100002102) + u' ' + list;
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
    const bool changed = fileName != m_currentFile;
    m_currentFile = fileName;
    WriteStringC(m_settingsFile, Section, "Databaze", fileName);
    if (changed)
        m_view.currentFileChanged();
}

namespace {

// A load leaves tens of megabytes freed (the file's bytes, the second reading thread's list of
// cells, texts decoded into room for one unit per byte) that the C library would otherwise
// keep for later allocations; they go back to the system.
void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

bool DatabaseSession::loadFile(const QString& fileName) {
    const QString path = pathOf(fileName);
    StringTable table;
    QString error;
    QVector<GridReader::InvalidText> invalidTexts;
    // The file is read once for the quick test and the reader.
    QByteArray bytes;
    const bool read = GridFile::readWholeFile(path, &bytes, &error);
    // Only reports; the reader decides. A file that could not be read gets the read error
    // alone, not a damage report about bytes never read.
    if (read)
        LoadDatabaseCheck(path, bytes);
    // A damaged file never reaches the grid, and it never becomes the current file: a later
    // save would otherwise write the songs still in the grid over it.
    if (!read || !GridReader::read(bytes, path, &table, &error, nullptr, &invalidTexts)) {
        SMS(error);
        return false;
    }
    bytes = QByteArray();
    releaseFreedMemory();
    m_view.prepareSongGridForLoad();
    const DatabaseUpgradeResult upgrade = OpravVerziDatabaze(
        table.columnCount() > 0 && table.rowCount() > 0 ? table.cell(0, 0) : QString(), table);
    if (table.columnCount() < SongColumnCount)
        table.resize(SongColumnCount, qMax(1, table.rowCount()));
    SongList::writeSongHeader(table);
    setSongTable(std::move(table));
    if (fileName != m_currentFile)
        makeCurrent(fileName);
    if (upgrade.upgraded)
        m_view.resetSongListColumnWidths();
    m_highestId = GetNejvetsiID(songTable());
    m_notYetLoaded = false;
    if (upgrade.upgraded)
        NezalohovanaDB();
    else
        ZalohovanaDB();
    m_view.songTableLoaded();
    if (!invalidTexts.isEmpty())
        m_view.showStatus(invalidTextNotice(songTable(), invalidTexts),
                          DatabaseView::StatusColor::Red);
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
    if (QFileInfo(path).isFile() && loadFile(fileName)) {
        m_view.resetSongListZoom();
        return;
    }
    // The template could not be written or read: the window may still close, and a save goes
    // to the template's name rather than over a damaged database of the user's.
    makeCurrent(fileName);
    m_notYetLoaded = false;
}

bool DatabaseSession::UlozitDatabazi(const QString& fileName, bool normalSave) {
    if (normalSave)
        m_view.storeEditorText();
    return write(fileName, songTable(), normalSave, true);
}

bool DatabaseSession::write(const QString& fileName, const StringTable& songs, bool normalSave,
                            bool reportByBox) {
    const int songCount = qMax(0, songs.rowCount() - 1);
    m_view.showStatus(NM(normalSave ? 100001228 : 100001229) + u' ' + QString::number(songCount) +
                          u' ' + NM(100001230),
                      DatabaseView::StatusColor::Black);
    const bool sortById = ReadBoolC(m_settingsFile, Section, "UlozTrideni", true);
    QString error;
    if (!SongDatabase::save(pathOf(fileName), tableForSave(songs, sortById), &error)) {
        // The database stays unsaved, so nothing is lost by the failed write.
        m_view.showStatus(error, DatabaseView::StatusColor::Red);
        if (reportByBox)
            SMS(error);
        else
            m_view.logLine(error);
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

bool DatabaseSession::automaticCopy() {
    const std::optional<DatabaseView::PendingEdit> edit = m_view.pendingEditorEdit();
    if (m_saved && !edit)
        return false;
    const StringTable& songs = songTable();
    if (!edit || edit->gridRow < 1 || edit->gridRow >= songs.rowCount())
        return write(QString::fromLatin1(AutomaticCopyName), songs, false, false);
    // The copy carries what is typed; the grid and the saved flag stay as they are.
    StringTable copy = songs;
    copy.setCell(column(SongColumn::DB), edit->gridRow, edit->text);
    return write(QString::fromLatin1(AutomaticCopyName), copy, false, false);
}

bool DatabaseSession::askToSave(int title) {
    m_view.storeEditorText();
    if (m_saved)
        return true;
    // Only Yes with a successful save, or No, lets the open database be left.
    switch (MujMessageDlg(NM(title), NM(100001141) + u' ' + m_currentFile + u' ' + NM(100001241),
                          MsgType::Warning, MsgButton::Yes | MsgButton::No, MsgResult::Yes)) {
    case MsgResult::Yes:
        return UlozitDatabazi(m_currentFile, true);
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

bool DatabaseSession::UlozitDatabaziJako() {
    QString entry;
    while (true) {
        const std::optional<QString> answer =
            Dialogs::instance().inputBox(NM(100001359), NM(100001359), entry);
        entry = answer.value_or(QString());
        if (entry.isEmpty()) {
            SMS(NM(100001361));
            return false;
        }
        if (!KontrolaZadaniJmena(entry)) {
            SMS(NM(100001362));
            continue;
        }
        const QString fileName = entry + QStringLiteral(".db2");
        if (QFileInfo::exists(pathOf(fileName))) {
            SMS(NM(100001360));
            entry.clear();
            continue;
        }
        return UlozitDatabazi(fileName, true);
    }
}

bool DatabaseSession::Novadatabaze() {
    if (!askToSave(100001139))
        return false;
    const QString name =
        Dialogs::instance().inputBox(NM(100001122), NM(100001122), QString()).value_or(QString());
    if (name.isEmpty()) {
        SMS(NM(100001397));
        return false;
    }
    if (!KontrolaZadaniJmena(name)) {
        SMS(NM(100001205));
        return false;
    }
    const QString fileName = name + QStringLiteral(".db2");
    if (QFileInfo::exists(pathOf(fileName))) {
        SMS(NM(100001124));
        return false;
    }
    // The new file is written first: when it cannot be written, the open database stays.
    QString error;
    const StringTable blank = blankDatabase();
    if (!SongDatabase::save(pathOf(fileName), tableForSave(blank, false), &error)) {
        m_view.showStatus(error, DatabaseView::StatusColor::Red);
        SMS(error);
        return false;
    }
    m_view.prepareSongGridForLoad();
    setSongTable(blank);
    makeCurrent(fileName);
    m_notYetLoaded = false;
    m_highestId = 1;
    ZalohovanaDB();
    m_view.songTableLoaded();
    m_view.resetSongListColumnWidths();
    m_view.resetSongListZoom();
    m_view.showStatus(NM(100001231), DatabaseView::StatusColor::Black);
    m_view.refillDatabaseSelector();
    return true;
}

bool DatabaseSession::OdvolatZmenyVDB() {
    if (!m_view.isTrainingMode()) {
        SMS(NM(100001311));
        return false;
    }
    if (!QFileInfo(pathOf(m_currentFile)).isFile()) {
        SMS(NM(100001254) + u' ' + m_currentFile + u' ' + NM(100000826) + u'.');
        return false;
    }
    // The edit in the editor is part of the changes the question is about.
    m_view.storeEditorText();
    if (MujMessageDlg(NM(100001309), NM(100001310), MsgType::Error, MsgButton::Yes | MsgButton::No,
                      MsgResult::Yes) != MsgResult::Yes)
        return false;
    m_reloadingToDiscard = true;
    const bool missing = !QFileInfo(pathOf(m_currentFile)).isFile();
    LoadDatabase();
    m_reloadingToDiscard = false;
    if (missing)
        return false;
    m_view.reapplySongListZoom();
    return m_saved;
}

void DatabaseSession::refreshList() {
    if (QFileInfo(pathOf(m_currentFile)).isFile()) {
        m_view.refillDatabaseSelector();
        m_view.showStatus(NM(100002101) + u' ' + QString::number(selectorNames().size()),
                          DatabaseView::StatusColor::Black);
    } else
        SMS(NM(100001357) + u' ' + m_currentFile + u' ' + NM(100001358));
}

void DatabaseSession::ZalohovanaDB() {
    m_saved = true;
    m_view.showSavedState(true);
}

void DatabaseSession::NezalohovanaDB() {
    m_saved = false;
    m_view.showSavedState(false);
}
