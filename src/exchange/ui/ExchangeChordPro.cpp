// The ChordPro commands: "Import z ChordPro" and "Export do ChordPro" of the songs menu. Each
// asks its options in a small window; the import reads many files as a long run ("Přerušit")
// and shows its report.
#include "exchange/ChordProDatabase.h"
#include "exchange/ChordProExport.h"
#include "exchange/ChordProImport.h"
#include "exchange/ChordProTexts.h"
#include "exchange/ui/ChordProOptionsWindows.h"
#include "exchange/ui/ChordProReportWindow.h"
#include "exchange/ui/ExchangeCommands.h"
#include "exchange/ui/ExchangeHost.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "platform/ui/LongRun.h"
#include "settings/LanguageTable.h"

#include <QFileInfo>
#include <QSet>

namespace {

// The label and the extension patterns joined by "|". The same filter serves the import chooser
// and the one-file export.
QString chordProFilter() {
    return NM(ChordProTexts::FileFilter) + "|*.cho;*.chordpro;*.chopro;*.crd;*.pro";
}

} // namespace

void ExchangeCommands::importChordPro() {
    if (refusedWhileRunning())
        return;
    // A cancelled chooser gives an empty list, which importChordProFiles ignores.
    importChordProFiles(chooseFilesToImport(NM(ChordProTexts::ImportAction), chordProFilter()));
}

// Checks for a running long run again, so the guard also holds when this is called directly with a
// ready file list.
void ExchangeCommands::importChordProFiles(const QStringList& files) {
    if (files.isEmpty() || refusedWhileRunning())
        return;
    // Starts from the saved transposition system. The window can only switch the file naming to
    // German.
    ChordProNaming naming = chordNaming();
    {
        // Scoped so the option window is destroyed before the long run starts.
        ChordProImportWindow options(m_host.parentWindow());
        if (options.exec() != QDialog::Accepted)
            return;
        if (options.germanNames())
            naming.file = ChordProNames::FileNaming::German;
    }
    m_host.flushEditor(); // the edit belongs to the table the new songs are added to
    ChordProImportResult result;
    {
        // The LongRun exists only for the reading. Leaving the block ends it before the songs are
        // stored and the report is shown. The callback reports the number of files done and
        // returns false once an abort is requested; songs read before that point are still
        // appended.
        LongRun run(m_host.longRunPlace());
        run.start(int(files.size()));
        result = ChordProImport::readFiles(files, naming, [&run](int done, int) {
            run.step(done);
            return !run.abortRequested();
        });
    }
    if (!result.songs.isEmpty()) {
        StringTable songs = m_host.songTable();
        // appendSongs returns the first new row, which replaceSongs receives together with the
        // extended copy.
        const int first = ChordProDatabase::appendSongs(songs, result.songs);
        m_host.replaceSongs(std::move(songs), first);
    }
    // The report is shown even when no song was read.
    ChordProReportWindow report(ChordProImport::reportText(result), m_host.parentWindow());
    report.exec();
}

void ExchangeCommands::exportChordPro() {
    if (refusedWhileRunning())
        return;
    m_host.flushEditor(); // an edit not yet stored is exported too
    const StringTable& table = m_host.songTable();
    // Row 0 is the header, so fewer than two rows means no song. The whole-database loop below
    // starts at row 1 for the same reason.
    if (table.rowCount() < 2) {
        Dialogs::instance().message(NM(ChordProTexts::ExportAction),
                                    NM(ChordProTexts::NothingToExport), MsgType::Information);
        return;
    }
    const QList<int> selected = m_host.selectedSongRows();
    ChordProExportWindow options(!selected.isEmpty(), m_host.parentWindow());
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

    ChordProNaming naming = chordNaming();
    naming.keepNames = options.keepNames();
    QString error;
    if (options.oneFile()) {
        FileDialogRequest request;
        request.caption = NM(ChordProTexts::ExportAction);
        request.directory = ProgramFolder::path("TXT");
        // fileNameFor is given an empty set of used names, because only one name is made here.
        QSet<QString> used;
        // A single song gives its own name. Otherwise the database file's base name is used, e.g.
        // "Songs.db" gives "Songs".
        request.fileName = ChordProExport::fileNameFor(
            songs.size() == 1 ? songs.first().name
                              : QFileInfo(m_host.databaseFile()).completeBaseName(),
            used);
        request.filter = chordProFilter();
        request.defaultSuffix = "cho";
        // The chooser asks before an existing file is replaced; its answer is final.
        request.overwritePrompt = true;
        const QString path = Dialogs::instance().saveFileName(request);
        // An empty path means the user cancelled, so nothing is written.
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
    // Any write error is shown and ends the command. Otherwise the status line reports how many
    // songs were exported.
    if (!error.isEmpty()) {
        Dialogs::instance().message(NM(ChordProTexts::ExportAction), error, MsgType::Error);
        return;
    }
    m_host.showStatus(NM(ChordProTexts::SongsExported) + " " + QString::number(songs.size()),
                      DatabaseView::StatusColor::Black);
}
