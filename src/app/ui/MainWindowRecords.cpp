// The main window's song record operations: deleting songs (with their files), the blank song
// list, the rating check and statistics, the missing MP3 / file / picture checks and copying
// MP3s or files out to a folder. Long loops run as a LongRun (progress, "Přerušit").
#include "app/ui/LongRun.h"
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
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
#include "playlists/PlaylistFileRenames.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <algorithm>

namespace {

constexpr char Section[] = "Nastaveni";
constexpr int Mp3Column = column(SongColumn::MP3);
constexpr int FileColumn = column(SongColumn::File);

// Refuses a second long loop, or a deletion while one runs.
bool refusedWhileRunning() {
    if (!LongRun::isRunning())
        return false;
    SMS(NM(RecordsTexts::Busy));
    return true;
}

bool askYesNo(int title, const QString& text, MsgType type, MsgResult defaultResult) {
    return MujMessageDlg(NM(title), text, type, MsgButton::Yes | MsgButton::No, defaultResult) ==
           MsgResult::Yes;
}

} // namespace

void TForm1::wireRecords() {
    m_playlistRenames = std::make_unique<PlaylistFileRenames>();
    m_actions->connectCommand("Pisne_Smazat_Pisen", this, [this] { SmazatAktulniPisen(); });
    m_actions->connectCommand("Pisne_Smazat_Ozn_Pisne", this, [this] { SmazatOznacenePisne(); });
    m_actions->connectCommand("Pisne_Smazat_Vsechny_Pisne", this, [this] { SmazatVsechnyPisne(); });
    connect(AdvStringGrid1, &StringGrid::deletePressed, this, [this] { SmazatAktulniPisen(); });

    // The three checks are modes of the song list: their actions show whether they are on.
    const auto toggle = [this](const char* name, std::function<void(bool)> command) {
        QAction* a = action(QString::fromLatin1(name));
        a->setCheckable(true);
        m_actions->connectCommand(QString::fromLatin1(name), this,
                                  [a, command] { command(a->isChecked()); });
    };
    toggle("Database_Hodnoceni",
           [this](bool on) { on ? ZapniKontroluHodnoceni() : VypniKontroluHodnoceni(); });
    toggle("Database_KontrolaMP3",
           [this](bool on) { on ? Zapnikontrolu(false) : Vypnikontrolu(false); });
    toggle("Database_Kontrola_Souboru",
           [this](bool on) { on ? Zapnikontrolu(true) : Vypnikontrolu(true); });
    m_actions->connectCommand("Database_Kontrola_Obrazku", this,
                              [this] { KontrolaVsechObrazku(); });
    m_actions->connectCommand("Database_Statistiky", this, [this] {
        TForm21 window(this);
        window.showStatistics(songTable());
        window.exec();
    });
    m_actions->connectCommand("Database_VykopirovatMP3", this, [this] { Vykopirovat(false); });
    m_actions->connectCommand("Database_VykopirovatSoubory", this, [this] { Vykopirovat(true); });

    // Every new table (a load, a deletion's renumbering) loses the cell marks: put them back.
    connect(m_songModel, &QAbstractItemModel::modelReset, this, [this] { refreshRecordMarks(); });
    m_ratingCheck = ReadBoolC(m_settingsPath, Section, "KontrolaHodnoceniZapnuto", false);
    action("Database_Hodnoceni")->setChecked(m_ratingCheck);
    m_remembered.addBool("KontrolaHodnoceniZapnuto", [this] { return m_ratingCheck; });
    wireBulkChanges();
}

QList<int> TForm1::selectedSongRows() const {
    QList<int> rows = AdvStringGrid1->selectedGridRows();
    rows.removeAll(0);
    std::sort(rows.begin(), rows.end(), [this](int a, int b) {
        return AdvStringGrid1->shownPosition(a) < AdvStringGrid1->shownPosition(b);
    });
    return rows;
}

// --- Deleting -------------------------------------------------------------------------------

void TForm1::SmazatAktulniPisen() {
    if (refusedWhileRunning())
        return;
    flushEditor();
    const QList<int> rows = selectedSongRows();
    if (songTable().rowCount() < 2 || rows.size() != 1 || AdvStringGrid1->isRowFilterActive()) {
        SMS(NM(100001225));
        return;
    }
    const QString name = songTable().cell(column(SongColumn::Name), rows[0]);
    if (!askYesNo(100001223, NM(100001224) + QStringLiteral(": ") + name + u'?', MsgType::Error,
                  MsgResult::Yes))
        return;
    StopPrehravaniMP3();
    SongFileDeletion::SmazatSoubory(songTable(), rows, true, false);
    removeSongRows(rows);
}

void TForm1::SmazatOznacenePisne() {
    if (refusedWhileRunning())
        return;
    flushEditor();
    if (songTable().rowCount() < 2 || AdvStringGrid1->isRowFilterActive()) {
        SMS(NM(100001237));
        return;
    }
    const QList<int> rows = selectedSongRows(); // the snapshot the whole operation works on
    if (rows.isEmpty())
        return;
    if (!askYesNo(100001238,
                  NM(100001239) + QStringLiteral(" (") + QString::number(rows.size()) +
                      QStringLiteral(")?"),
                  MsgType::Error, MsgResult::No))
        return;
    if (askYesNo(100001235, NM(100001236), MsgType::Warning, MsgResult::No)) {
        deleteFilesWithReport(rows);
    }
    showStatusText(NM(100001240), StatusColor::Red);
    removeSongRows(rows);
}

void TForm1::deleteFilesWithReport(const QList<int>& rows) {
    StopPrehravaniMP3();
    QStringList report;
    {
        LongRun run(*this);
        run.start(int(rows.size()));
        report = SongFileDeletion::SmazatSoubory(songTable(), rows, false, true,
                                                 [&run](int done, int) {
                                                     run.step(done);
                                                     return !run.abortRequested();
                                                 });
    }
    openReport(QString::fromLatin1(SongFileDeletion::ReportFileName), report);
}

void TForm1::SmazatVsechnyPisne() {
    if (refusedWhileRunning())
        return;
    flushEditor();
    if (songTable().rowCount() < 2 || AdvStringGrid1->isRowFilterActive()) {
        SMS(NM(100001237));
        return;
    }
    if (!askYesNo(100001233, NM(100001234), MsgType::Error, MsgResult::No))
        return;
    QList<int> rows;
    for (int row = 1; row < songTable().rowCount(); ++row)
        rows.append(row);
    if (askYesNo(100001235, NM(100001236), MsgType::Warning, MsgResult::No)) {
        deleteFilesWithReport(rows);
    }
    if (m_ratingCheck)
        VypniKontroluHodnoceni();
    VymazatVse();
    m_database->NezalohovanaDB();
}

void TForm1::removeSongRows(const QList<int>& rows) {
    if (rows.size() >= songTable().rowCount() - 1) {
        VymazatVse();
        m_database->NezalohovanaDB();
        return;
    }
    const int current = m_currentSongRow;
    int removedAbove = 0;
    for (int row : rows)
        if (row < current)
            ++removedAbove;
    m_refreshSuppressed = true;
    StringTable table = songTable();
    QList<int> descending = rows;
    std::sort(descending.begin(), descending.end(), std::greater<int>());
    for (int row : descending)
        table.removeRow(row);
    SetridID(table, true);
    setSongTable(std::move(table));
    m_songList->ReloadCombobox();
    const int last = songTable().rowCount() - 1;
    const int row = qBound(1, current - removedAbove, last);
    m_currentSongRow = row;
    AdvStringGrid1->selectGridRow(row, true);
    m_refreshSuppressed = false;
    m_database->setHighestId(GetNejvetsiID(songTable()));
    m_database->NezalohovanaDB();
    HlavickaPopis();
    Refresh();
}

void TForm1::VymazatVse() {
    m_refreshSuppressed = true;
    m_songList->VypniFiltr();
    StopPrehravaniMP3();
    // Also takes the red mark off the MP3 header.
    Vypnikontrolu(false);
    setSongTable(SongTableReset::blankSongTable(songTable()));
    // The blank list is in ID order; the new table hid the indicator.
    AdvStringGrid1->showSortedBy(0, Qt::AscendingOrder);
    m_songList->ReloadCombobox();
    m_songList->DefaultSize();
    Memo1->clear();
    m_attachedFile.clear();
    m_currentSongRow = 1;
    AdvStringGrid1->selectGridRow(1, true);
    m_database->setHighestId(1);
    m_songList->HideCol();
    m_refreshSuppressed = false;
    HlavickaPopis();
    Refresh();
}

// --- Rating check ---------------------------------------------------------------------------

void TForm1::ZapniKontroluHodnoceni() {
    m_ratingCheck = true;
    action("Database_Hodnoceni")->setChecked(true);
    refreshRatingColours();
    AdvStringGrid1->selectGridRow(m_currentSongRow, true);
}

void TForm1::VypniKontroluHodnoceni() {
    m_ratingCheck = false;
    action("Database_Hodnoceni")->setChecked(false);
    m_songList->colourByRating(false);
    applySelectionColours();
    AdvStringGrid1->selectGridRow(m_currentSongRow, true);
}

void TForm1::refreshRatingColours() {
    if (!m_ratingCheck)
        return;
    m_songList->colourByRating(true);
    // The rows show their rating colour; only the current cell's frame marks the selection,
    // unless the settings want the selected row shown.
    if (!m_programSettings.ratingActiveRows)
        AdvStringGrid1->setSelectionColor(Qt::transparent, Qt::black);
}

void TForm1::refreshRecordMarks() {
    refreshRatingColours();
    if (m_mp3Check)
        m_songList->markMissing(
            Mp3Column, MissingFiles::missingRows(songTable(), SongFilePaths::Kind::MP3), true);
    if (m_fileCheck)
        m_songList->markMissing(
            FileColumn, MissingFiles::missingRows(songTable(), SongFilePaths::Kind::File), true);
    if (!m_mp3Check)
        m_songList->markMissing(Mp3Column, {}, false);
    if (!m_fileCheck)
        m_songList->markMissing(FileColumn, {}, false);
}

// --- Missing files --------------------------------------------------------------------------

void TForm1::Zapnikontrolu(bool file) {
    const int c = file ? FileColumn : Mp3Column;
    QAction* a = action(file ? "Database_Kontrola_Souboru" : "Database_KontrolaMP3");
    if (!m_songList->columnShown(c)) {
        a->setChecked(false);
        SMS(NM(file ? 100001341 : 100001259));
        return;
    }
    const QList<int> missing = MissingFiles::missingRows(
        songTable(), file ? SongFilePaths::Kind::File : SongFilePaths::Kind::MP3);
    if (missing.isEmpty()) {
        a->setChecked(false);
        SMS(NM(file ? 100001257 : 100001258));
        return;
    }
    (file ? m_fileCheck : m_mp3Check) = true;
    a->setChecked(true);
    m_songList->markMissing(c, missing, true);
    m_songList->scrollToColumn(file && m_songList->columnShown(Mp3Column) ? Mp3Column : c);
}

void TForm1::Vypnikontrolu(bool file) {
    (file ? m_fileCheck : m_mp3Check) = false;
    action(file ? "Database_Kontrola_Souboru" : "Database_KontrolaMP3")->setChecked(false);
    m_songList->markMissing(file ? FileColumn : Mp3Column, {}, false);
}

void TForm1::KontrolaVsechObrazku() {
    const QStringList report = MissingFiles::pictureReport(songTable());
    if (report.isEmpty()) {
        SMS(NM(100001340));
        return;
    }
    const QString path =
        TempReport::write(QString::fromLatin1(MissingFiles::PictureReportFileName), report);
    if (path.isEmpty()) {
        SMS(NM(RecordsTexts::ReportFailed) + u' ' +
            ProgramFolder::path("TEMP", QString::fromLatin1(MissingFiles::PictureReportFileName)));
        return;
    }
    if (askYesNo(100001337, NM(100001338) + u' ' + path + QStringLiteral(". ") + NM(100001339),
                 MsgType::Warning, MsgResult::Yes)) {
        const int code = OtevriVychozimProgramem(path);
        if (code != 33)
            SMS(VratChybovouHlasku(code));
    }
}

void TForm1::openReport(const QString& fileName, const QStringList& lines) {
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

void TForm1::Vykopirovat(bool files) {
    if (refusedWhileRunning())
        return;
    const QList<int> rows = selectedSongRows();
    const int c = files ? FileColumn : Mp3Column;
    QStringList values; // the snapshot the loop works on
    for (int row : rows)
        values.append(songTable().cell(c, row));
    const QString stored = ReadStringC(m_settingsPath, Section, "CestaNaCopyMP3", QString());
    const QString start = !stored.isEmpty() && QFileInfo(stored).isDir() ? stored : QString();
    const QString folder = Dialogs::instance().existingDirectory(NM(100001489), start);
    if (folder.isEmpty())
        return;
    WriteStringC(m_settingsPath, Section, "CestaNaCopyMP3", folder);
    CopyOut::Result result;
    {
        LongRun run(*this);
        run.start(int(values.size()));
        result =
            CopyOut::copyFiles(files ? SongFilePaths::Kind::File : SongFilePaths::Kind::MP3, values,
                               folder, [this, &run](int index, int total) {
                                   showStatusText(NM(100001495) + u' ' + QString::number(index) +
                                                      u'/' + QString::number(total),
                                                  StatusColor::Red);
                                   run.step(index - 1);
                                   return !run.abortRequested();
                               });
    }
    QString message = NM(100001492) + QStringLiteral(": ") + QString::number(result.copied);
    if (result.failed > 0)
        message += QStringLiteral("\n") + NM(RecordsTexts::CopyFailed) + QStringLiteral(": ") +
                   QString::number(result.failed);
    SMS(message);
    showStatusText(QString(), StatusColor::Black);
}
