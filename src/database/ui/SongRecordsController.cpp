// Deleting songs, the blank song list, the record checks, reports, copying out and rating
// statistics. Long loops run through the host's long run (progress, "Přerušit").
#include "database/ui/SongRecordsController.h"

#include "database/CopyOut.h"
#include "database/DatabaseOperations.h"
#include "database/MissingFiles.h"
#include "database/RecordsTexts.h"
#include "database/SongDatabase.h"
#include "database/SongFileDeletion.h"
#include "database/SongTableReset.h"
#include "database/TempReport.h"
#include "database/ui/RatingStatisticsWindow.h"
#include "database/ui/SongListController.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QAction>
#include <QFileInfo>
#include <algorithm>

namespace {

// Settings section that holds the rating-check flag and the remembered copy-out folder.
constexpr char Section[] = "Nastaveni";
// Column indexes of the MP3 and attached-file cells, used by the missing-file marks and by copying
// out.
constexpr int Mp3Column = column(SongColumn::MP3);
constexpr int FileColumn = column(SongColumn::File);
using StatusColor = DatabaseView::StatusColor;

// True only when the box returns Yes; any other result counts as No.
bool askYesNo(int title, const QString& text, MsgType type, MsgResult defaultResult) {
    return MujMessageDlg(NM(title), text, type, MsgButton::Yes | MsgButton::No, defaultResult) ==
           MsgResult::Yes;
}

} // namespace

// The rating check starts as the settings left it, while the MP3 and file checks always start off
// because nothing here reads them from the settings.
SongRecordsController::SongRecordsController(const SongRecordsWidgets& widgets,
                                             SongRecordsHost& host, DatabaseSession& database,
                                             SongListController& songList,
                                             const QString& settingsFile, QObject* parent)
    : QObject(parent), m_w(widgets), m_host(host), m_database(database), m_songList(songList),
      m_settingsFile(settingsFile) {
    // The grid's Delete key runs the same checks and confirmation as the menu command.
    connect(m_w.songGrid, &StringGrid::deletePressed, this, [this] { SmazatAktulniPisen(); });
    // Every new table (a load, a deletion's renumbering) loses the cell marks: put them back.
    connect(m_w.songModel, &QAbstractItemModel::modelReset, this, [this] { refreshRecordMarks(); });
    // The three checks are modes of the song list: their actions show whether they are on.
    for (QAction* check : {m_w.ratingCheck, m_w.mp3Check, m_w.fileCheck})
        check->setCheckable(true);
    m_ratingCheck = ReadBoolC(m_settingsFile, Section, "KontrolaHodnoceniZapnuto", false);
    m_w.ratingCheck->setChecked(m_ratingCheck);
}

// The three check commands read their action's checked state to choose between switching on and
// off; the switch-on paths may uncheck the action again when they refuse.
void SongRecordsController::connectCommands(const CommandConnector& connect) {
    connect("Pisne_Smazat_Pisen", [this] { SmazatAktulniPisen(); });
    connect("Pisne_Smazat_Ozn_Pisne", [this] { SmazatOznacenePisne(); });
    connect("Pisne_Smazat_Vsechny_Pisne", [this] { SmazatVsechnyPisne(); });
    connect("Database_Hodnoceni", [this] {
        m_w.ratingCheck->isChecked() ? ZapniKontroluHodnoceni() : VypniKontroluHodnoceni();
    });
    connect("Database_KontrolaMP3",
            [this] { m_w.mp3Check->isChecked() ? Zapnikontrolu(false) : Vypnikontrolu(false); });
    connect("Database_Kontrola_Souboru",
            [this] { m_w.fileCheck->isChecked() ? Zapnikontrolu(true) : Vypnikontrolu(true); });
    connect("Database_Kontrola_Obrazku", [this] { KontrolaVsechObrazku(); });
    connect("Database_Statistiky", [this] {
        // The statistics window is modal and exists only for the length of this command.
        TForm21 window(m_host.dialogParent());
        window.showStatistics(songs());
        window.exec();
    });
    connect("Database_VykopirovatMP3", [this] { Vykopirovat(false); });
    connect("Database_VykopirovatSoubory", [this] { Vykopirovat(true); });
    connectBulkChanges(connect);
}

const StringTable& SongRecordsController::songs() const {
    return m_w.songModel->table();
}

// A true result means a message was already shown and the caller must return.
bool SongRecordsController::refusedWhileRunning() const {
    if (!m_host.longRunRunning())
        return false;
    SMS(NM(RecordsTexts::Busy));
    return true;
}

QList<int> SongRecordsController::selectedSongRows() const {
    return m_w.songGrid->selectedRowsShown();
}

// Example: rows {3,5} with values {"a"} put "a" in both rows; with {"a","b"}, row 3 gets "a" and
// row 5 gets "b"; a shorter list gives the remaining rows empty strings through value(). An empty
// row list leaves the unsaved flag untouched.
void SongRecordsController::setSongCells(const QList<int>& rows, int column,
                                         const QStringList& values) {
    for (int i = 0; i < rows.size(); ++i)
        m_w.songModel->setCell(column, rows[i], values.size() == 1 ? values[0] : values.value(i));
    if (!rows.isEmpty())
        m_database.NezalohovanaDB();
}

// --- Deleting -------------------------------------------------------------------------------

void SongRecordsController::SmazatAktulniPisen() {
    if (refusedWhileRunning())
        return;
    // The editor's pending edit is stored before the rows and the name are read, so the deletion
    // works on current data.
    m_host.storeEditorEdit();
    const QList<int> rows = selectedSongRows();
    // Refuses when there is no song beyond row 0, when there is no selection or several rows are
    // selected, or while the row filter hides rows.
    if (songs().rowCount() < 2 || rows.size() != 1 || m_w.songGrid->isRowFilterActive()) {
        SMS(NM(100001225));
        return;
    }
    const QString name = songs().cell(column(SongColumn::Name), rows[0]);
    // The single delete defaults to Yes; the multi-row deletes default to No.
    if (!askYesNo(100001223, NM(100001224) + QStringLiteral(": ") + name + u'?', MsgType::Error,
                  MsgResult::Yes))
        return;
    m_host.stopRecording();
    // Deletes this song's files directly, without the long-run loop, and ignores the returned
    // report.
    SongFileDeletion::SmazatSoubory(songs(), rows, true, false);
    removeSongRows(rows);
}

void SongRecordsController::SmazatOznacenePisne() {
    if (!mayDeleteSongs())
        return;
    const QList<int> rows = selectedSongRows(); // the snapshot the whole operation works on
    if (rows.isEmpty())
        return;
    // Example prompt for three selected rows: the text, then " (3)?".
    if (!askYesNo(100001238,
                  NM(100001239) + QStringLiteral(" (") + QString::number(rows.size()) +
                      QStringLiteral(")?"),
                  MsgType::Error, MsgResult::No))
        return;
    // Files are handled before the rows are removed, because SmazatSoubory reads the paths from
    // the still unchanged table.
    deleteFilesWithReport(rows);
    m_host.showStatus(NM(100001240), StatusColor::Red);
    removeSongRows(rows);
}

bool SongRecordsController::mayDeleteSongs() {
    if (refusedWhileRunning())
        return false;
    m_host.storeEditorEdit();
    if (songs().rowCount() < 2 || m_w.songGrid->isRowFilterActive()) {
        SMS(NM(100001237));
        return false;
    }
    return true;
}

void SongRecordsController::deleteFilesWithReport(const QList<int>& rows) {
    // Answering No keeps the files, but the callers still remove the rows afterwards.
    if (!askYesNo(100001235, NM(100001236), MsgType::Warning, MsgResult::No))
        return;
    m_host.stopRecording();
    QStringList report;
    // The report is filled inside the long run. The progress callback passes on only the done
    // count, and returns step's result so SmazatSoubory can learn of a stop.
    m_host.runLong(int(rows.size()), [&](const std::function<bool(int)>& step) {
        report = SongFileDeletion::SmazatSoubory(songs(), rows, false, true,
                                                 [&step](int done, int) { return step(done); });
    });
    // openReport does nothing for an empty report.
    openReport(QString::fromLatin1(SongFileDeletion::ReportFileName), report);
}

void SongRecordsController::SmazatVsechnyPisne() {
    if (!mayDeleteSongs())
        return;
    if (!askYesNo(100001233, NM(100001234), MsgType::Error, MsgResult::No))
        return;
    QList<int> rows;
    // Collects every song row from 1 to the last; row 0 is not a song.
    for (int row = 1; row < songs().rowCount(); ++row)
        rows.append(row);
    deleteFilesWithReport(rows);
    // Switched off first; otherwise the model reset inside VymazatVse would colour the blank list
    // by rating through refreshRecordMarks.
    if (m_ratingCheck)
        VypniKontroluHodnoceni();
    VymazatVse();
    m_database.NezalohovanaDB();
}

void SongRecordsController::removeSongRows(const QList<int>& rows) {
    // Removing every song takes the blank-list path instead of leaving an empty table. Example: a
    // 4-row table holds 3 songs, and removing 3 rows resets.
    if (rows.size() >= songs().rowCount() - 1) {
        VymazatVse();
        m_database.NezalohovanaDB();
        return;
    }
    const int current = m_host.currentSongRow();
    // Counts the removed rows above the current one, so the current song's new index can be worked
    // out after the removal.
    int removedAbove = 0;
    for (int row : rows)
        if (row < current)
            ++removedAbove;
    m_host.suppressRender(true);
    StringTable table = songs();
    QList<int> descending = rows;
    // Rows are removed from the bottom up so earlier removals don't shift later indexes. In
    // ascending order, removing row 2 first would move the old row 5 to index 4.
    std::sort(descending.begin(), descending.end(), std::greater<int>());
    for (int row : descending)
        table.removeRow(row);
    // Renumbering happens on the copy before setTable, so the model resets once and
    // refreshRecordMarks sees the final table.
    SetridID(table, true);
    m_w.songModel->setTable(std::move(table));
    m_songList.ReloadCombobox();
    const int last = songs().rowCount() - 1;
    // Example: current 6 with rows {2,4} removed gives 4. In a 7-row table, removing {5,6} while
    // current is 6 gives 5, which is clamped to the new last row 4.
    const int row = qBound(1, current - removedAbove, last);
    m_host.setCurrentSongRow(row);
    m_w.songGrid->selectGridRow(row, true);
    m_host.suppressRender(false);
    // The highest ID is recomputed from the songs that remain.
    m_database.setHighestId(GetNejvetsiID(songs()));
    m_database.NezalohovanaDB();
    m_host.refreshTitleAndCount();
    m_host.render();
}

void SongRecordsController::VymazatVse() {
    // Paired with the release near the end, so row changes during the reset render nothing.
    m_host.suppressRender(true);
    m_songList.VypniFiltr();
    m_host.stopRecording();
    // Also takes the red mark off the MP3 header.
    Vypnikontrolu(false);
    // The blank table is built from the current one by SongTableReset.
    m_w.songModel->setTable(SongTableReset::blankSongTable(songs()));
    // The blank list is in ID order; the new table hid the indicator.
    m_w.songGrid->showSortedBy(0, Qt::AscendingOrder);
    m_songList.ReloadCombobox();
    m_songList.DefaultSize();
    m_host.forgetShownSong();
    m_host.setCurrentSongRow(1);
    m_w.songGrid->selectGridRow(1, true);
    // After the reset the highest ID starts again from 1.
    m_database.setHighestId(1);
    m_songList.HideCol();
    m_host.suppressRender(false);
    m_host.refreshTitleAndCount();
    m_host.render();
}

// --- Rating check ---------------------------------------------------------------------------

void SongRecordsController::ZapniKontroluHodnoceni() {
    // The flag is set before refreshRatingColours, which returns at once while it is false.
    m_ratingCheck = true;
    m_w.ratingCheck->setChecked(true);
    refreshRatingColours();
    m_w.songGrid->selectGridRow(m_host.currentSongRow(), true);
}

void SongRecordsController::VypniKontroluHodnoceni() {
    m_ratingCheck = false;
    m_w.ratingCheck->setChecked(false);
    m_songList.colourByRating(false);
    // Restores the program's selection colours, which refreshRatingColours may have replaced with
    // a transparent selection.
    m_host.applySelectionColours();
    m_w.songGrid->selectGridRow(m_host.currentSongRow(), true);
}

void SongRecordsController::refreshRatingColours() {
    if (!m_ratingCheck)
        return;
    m_songList.colourByRating(true);
    // The rows show their rating colour; only the current cell's frame marks the selection,
    // unless the settings want the selected row shown.
    if (!m_host.ratingShowsSelectedRow())
        m_w.songGrid->setSelectionColor(Qt::transparent, Qt::black);
}

// Rating colours come first. Then each missing-file mark is recomputed from the current table when
// its check is on, or cleared when it is off, so a new table never keeps stale marks.
void SongRecordsController::refreshRecordMarks() {
    refreshRatingColours();
    if (m_mp3Check)
        m_songList.markMissing(Mp3Column,
                               MissingFiles::missingRows(songs(), SongFilePaths::Kind::MP3), true);
    if (m_fileCheck)
        m_songList.markMissing(FileColumn,
                               MissingFiles::missingRows(songs(), SongFilePaths::Kind::File), true);
    if (!m_mp3Check)
        m_songList.markMissing(Mp3Column, {}, false);
    if (!m_fileCheck)
        m_songList.markMissing(FileColumn, {}, false);
}

// --- Missing files --------------------------------------------------------------------------

void SongRecordsController::Zapnikontrolu(bool file) {
    const int c = file ? FileColumn : Mp3Column;
    QAction* a = file ? m_w.fileCheck : m_w.mp3Check;
    // Marks can't show in a hidden column, so the check refuses and unchecks its action.
    if (!m_songList.columnShown(c)) {
        a->setChecked(false);
        SMS(NM(file ? 100001341 : 100001259));
        return;
    }
    const QList<int> missing = MissingFiles::missingRows(songs(), file ? SongFilePaths::Kind::File
                                                                       : SongFilePaths::Kind::MP3);
    // With nothing missing, the check stays off and only a message is shown.
    if (missing.isEmpty()) {
        a->setChecked(false);
        SMS(NM(file ? 100001257 : 100001258));
        return;
    }
    (file ? m_fileCheck : m_mp3Check) = true;
    a->setChecked(true);
    m_songList.markMissing(c, missing, true);
    // The file check scrolls to the MP3 column when that column is shown; otherwise each check
    // scrolls to its own column.
    m_songList.scrollToColumn(file && m_songList.columnShown(Mp3Column) ? Mp3Column : c);
}

void SongRecordsController::Vypnikontrolu(bool file) {
    (file ? m_fileCheck : m_mp3Check) = false;
    (file ? m_w.fileCheck : m_w.mp3Check)->setChecked(false);
    m_songList.markMissing(file ? FileColumn : Mp3Column, {}, false);
}

// Unlike openReport, this shows a message for an empty report and asks before opening the written
// one.
void SongRecordsController::KontrolaVsechObrazku() {
    const QStringList report = MissingFiles::pictureReport(songs());
    if (report.isEmpty()) {
        SMS(NM(100001340));
        return;
    }
    const QString path =
        TempReport::write(QString::fromLatin1(MissingFiles::PictureReportFileName), report);
    // An empty path means the write failed; the message names the TEMP path it was meant for.
    if (path.isEmpty()) {
        SMS(NM(RecordsTexts::ReportFailed) + u' ' +
            ProgramFolder::path("TEMP", QString::fromLatin1(MissingFiles::PictureReportFileName)));
        return;
    }
    if (askYesNo(100001337, NM(100001338) + u' ' + path + QStringLiteral(". ") + NM(100001339),
                 MsgType::Warning, MsgResult::Yes)) {
        const int code = OtevriVychozimProgramem(path);
        // Any return code other than 33 is turned into a message by VratChybovouHlasku.
        if (code != 33)
            SMS(VratChybovouHlasku(code));
    }
}

void SongRecordsController::openReport(const QString& fileName, const QStringList& lines) {
    if (lines.isEmpty())
        return;
    const QString path = TempReport::write(fileName, lines);
    if (path.isEmpty()) {
        SMS(NM(RecordsTexts::ReportFailed) + u' ' + ProgramFolder::path("TEMP", fileName));
        return;
    }
    const int code = OtevriVychozimProgramem(path);
    if (code != 33)
        SMS(VratChybovouHlasku(code));
}

// --- Copying out ----------------------------------------------------------------------------

void SongRecordsController::Vykopirovat(bool files) {
    // Refused while a long loop runs, since copying starts one of its own.
    if (refusedWhileRunning())
        return;
    const QList<int> rows = selectedSongRows();
    const int c = files ? FileColumn : Mp3Column;
    QStringList values; // the snapshot the loop works on
    // Takes the values in the shown selection order; empty cells are still counted in the total.
    for (int row : rows)
        values.append(songs().cell(c, row));
    const QString stored = ReadStringC(m_settingsFile, Section, "CestaNaCopyMP3", QString());
    // The remembered folder is used as the start only while it still exists as a directory.
    const QString start = !stored.isEmpty() && QFileInfo(stored).isDir() ? stored : QString();
    const QString folder = Dialogs::instance().existingDirectory(NM(100001489), start);
    // Cancelling the dialog stops here, and the remembered folder is not overwritten.
    if (folder.isEmpty())
        return;
    // MP3 and file copies share this one remembered folder.
    WriteStringC(m_settingsFile, Section, "CestaNaCopyMP3", folder);
    CopyOut::Result result;
    m_host.runLong(int(values.size()), [&](const std::function<bool(int)>& step) {
        result =
            CopyOut::copyFiles(files ? SongFilePaths::Kind::File : SongFilePaths::Kind::MP3, values,
                               folder, [this, &step](int index, int total) {
                                   m_host.showStatus(NM(100001495) + u' ' + QString::number(index) +
                                                         u'/' + QString::number(total),
                                                     StatusColor::Red);
                                   // The status shows index/total; step gets index - 1, and its
                                   // result goes back to copyFiles.
                                   return step(index - 1);
                               });
    });
    // Example: 5 copied and 2 failed give two lines; with no failures only the copied count is
    // shown.
    QString message = NM(100001492) + QStringLiteral(": ") + QString::number(result.copied);
    if (result.failed > 0)
        message += QStringLiteral("\n") + NM(RecordsTexts::CopyFailed) + QStringLiteral(": ") +
                   QString::number(result.failed);
    SMS(message);
    // Clears the red progress text from the status line.
    m_host.showStatus(QString(), StatusColor::Black);
}
