// The main window's ChordPro commands: "Import z ChordPro" and "Export do ChordPro" of the songs
// menu, on the headless import and export of the exchange subsystem. Each asks its options in a
// small window; the import reads many files as a long run ("Přerušit") and shows its report.
#include "platform/ui/LongRun.h"
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "database/ui/SongRecordsController.h"
#include "app/ui/MainWindowHosts.h"
#include "editor/ui/EditorPageController.h"
#include "database/DatabaseSession.h"
#include "database/RecordsTexts.h"
#include "database/SongDatabase.h"
#include "exchange/ChordProDatabase.h"
#include "exchange/ChordProExport.h"
#include "exchange/ChordProImport.h"
#include "exchange/ChordProTexts.h"
#include "exchange/ui/ChordProOptionsWindows.h"
#include "exchange/ui/ChordProReportWindow.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

QString chordProFilter() {
    return NM(ChordProTexts::FileFilter) + "|*.cho;*.chordpro;*.chopro;*.crd;*.pro";
}

// A second long loop is refused while one runs.
bool refusedWhileRunning() {
    if (!LongRun::isRunning())
        return false;
    SMS(NM(RecordsTexts::Busy));
    return true;
}

ChordProNaming namingOf(const QString& settingsFile) {
    ChordProNaming naming;
    naming.system = TranspositionSettings::load(settingsFile);
    return naming;
}

} // namespace

void TForm1::wireExchange() {
    m_actions->connectCommand("Pisne_ImportChordPro", this, [this] { importChordPro(); });
    m_actions->connectCommand("Pisne_ExportChordPro", this, [this] { exportChordPro(); });
}

void TForm1::importChordPro() {
    if (refusedWhileRunning())
        return;
    FileDialogRequest request;
    request.caption = NM(ChordProTexts::ImportAction);
    request.directory = ProgramFolder::path("TXT");
    request.filter = chordProFilter();
    importChordProFiles(Dialogs::instance().openFileNames(request));
}

void TForm1::importChordProFiles(const QStringList& files) {
    if (files.isEmpty() || refusedWhileRunning())
        return;
    ChordProNaming naming = namingOf(m_settingsPath);
    {
        ChordProImportWindow options(this);
        if (options.exec() != QDialog::Accepted)
            return;
        if (options.germanNames())
            naming.file = ChordProNames::FileNaming::German;
    }
    m_editor->flushEditor(); // the edit belongs to the table the new songs are added to
    ChordProImportResult result;
    {
        LongRun run(longRunPlace());
        run.start(int(files.size()));
        result = ChordProImport::readFiles(files, naming, [&run](int done, int) {
            run.step(done);
            return !run.abortRequested();
        });
    }
    if (!result.songs.isEmpty()) {
        StringTable songs = songTable();
        const int first = ChordProDatabase::appendSongs(songs, result.songs);
        setSongTable(std::move(songs));
        m_databaseView->songTableLoaded();
        AdvStringGrid1->selectGridRow(first, true);
        ZmenitRadek(first);
        m_database->NezalohovanaDB();
    }
    ChordProReportWindow report(ChordProImport::reportText(result), this);
    report.exec();
}

void TForm1::exportChordPro() {
    if (refusedWhileRunning())
        return;
    m_editor->flushEditor(); // an edit not yet stored is exported too
    const StringTable& table = songTable();
    if (table.rowCount() < 2) {
        Dialogs::instance().message(NM(ChordProTexts::ExportAction),
                                    NM(ChordProTexts::NothingToExport), MsgType::Information);
        return;
    }
    const QList<int> selected = m_records->selectedSongRows();
    ChordProExportWindow options(!selected.isEmpty(), this);
    if (options.exec() != QDialog::Accepted)
        return;
    QList<int> rows;
    if (options.selectedOnly()) {
        rows = selected;
    } else {
        for (int row = 1; row < table.rowCount(); ++row)
            rows.append(row);
    }
    QList<ChordProSong> songs;
    for (int row : rows)
        songs.append(ChordProDatabase::songOfRow(table, row));

    ChordProNaming naming = namingOf(m_settingsPath);
    naming.keepNames = options.keepNames();
    QString error;
    if (options.oneFile()) {
        FileDialogRequest request;
        request.caption = NM(ChordProTexts::ExportAction);
        request.directory = ProgramFolder::path("TXT");
        QSet<QString> used;
        request.fileName = ChordProExport::fileNameFor(
            songs.size() == 1 ? songs.first().name
                              : QFileInfo(m_database->currentFile()).completeBaseName(),
            used);
        request.filter = chordProFilter();
        request.defaultSuffix = "cho";
        // The chooser asks before an existing file is replaced; its answer is final.
        request.overwritePrompt = true;
        const QString path = Dialogs::instance().saveFileName(request);
        if (path.isEmpty())
            return;
        ChordProExport::writeOneFile(path, songs, naming, &error);
    } else {
        const QString folder = Dialogs::instance().existingDirectory(NM(ChordProTexts::FolderTitle),
                                                                     ProgramFolder::path("TXT"));
        if (folder.isEmpty())
            return;
        ChordProExport::writeFiles(folder, songs, naming, &error);
    }
    if (!error.isEmpty()) {
        Dialogs::instance().message(NM(ChordProTexts::ExportAction), error, MsgType::Error);
        return;
    }
    showStatusText(NM(ChordProTexts::SongsExported) + " " + QString::number(songs.size()),
                   StatusColor::Black);
}
