// The main window's ChordPro commands: "Import z ChordPro" and "Export do ChordPro" of the songs
// menu, on the headless import and export of the exchange subsystem.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "database/DatabaseSession.h"
#include "database/SongDatabase.h"
#include "exchange/ChordProDatabase.h"
#include "exchange/ChordProExport.h"
#include "exchange/ChordProImport.h"
#include "exchange/ChordProTexts.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

QString chordProFilter() {
    return NM(ChordProTexts::FileFilter) + "|*.cho;*.chordpro;*.chopro;*.crd;*.pro";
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
    FileDialogRequest request;
    request.caption = NM(ChordProTexts::ImportAction);
    request.directory = ProgramFolder::path("TXT");
    request.filter = chordProFilter();
    const QStringList files = Dialogs::instance().openFileNames(request);
    if (files.isEmpty())
        return;
    flushEditor(); // the edit belongs to the table the new songs are added to
    const ChordProImportResult result =
        ChordProImport::readFiles(files, namingOf(m_settingsPath), [this](int done, int total) {
            showStatusText(
                QString("%1 %2 / %3").arg(NM(ChordProTexts::ImportProgress)).arg(done).arg(total),
                StatusColor::Black);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    if (!result.songs.isEmpty()) {
        StringTable songs = songTable();
        const int first = ChordProDatabase::appendSongs(songs, result.songs);
        setSongTable(std::move(songs));
        songTableLoaded();
        AdvStringGrid1->selectGridRow(first, true);
        ZmenitRadek(first);
        m_database->NezalohovanaDB();
    }
    Dialogs::instance().message(NM(ChordProTexts::ImportAction),
                                ChordProImport::reportText(result.files), MsgType::Information);
}

void TForm1::exportChordPro() {
    flushEditor(); // an edit not yet stored is exported too
    const StringTable& table = songTable();
    if (table.rowCount() < 2) {
        Dialogs::instance().message(NM(ChordProTexts::ExportAction),
                                    NM(ChordProTexts::NothingToExport), MsgType::Information);
        return;
    }
    MessageRequest selection;
    selection.caption = NM(ChordProTexts::ExportAction);
    selection.message = NM(ChordProTexts::ExportSelectedQuestion);
    selection.type = MsgType::Confirmation;
    selection.buttons = MsgButton::Yes | MsgButton::No | MsgButton::Cancel;
    selection.defaultResult = MsgResult::Yes;
    const MsgResult which = Dialogs::instance().question(selection);
    if (which != MsgResult::Yes && which != MsgResult::No)
        return;
    QList<int> rows;
    if (which == MsgResult::Yes) {
        rows = AdvStringGrid1->selectedGridRows();
        rows.removeAll(0);
        // The order the song list shows, top to bottom.
        std::sort(rows.begin(), rows.end(), [this](int a, int b) {
            return AdvStringGrid1->shownPosition(a) < AdvStringGrid1->shownPosition(b);
        });
    }
    if (rows.isEmpty())
        for (int row = 1; row < table.rowCount(); ++row)
            rows.append(row);
    QList<ChordProSong> songs;
    for (int row : rows)
        songs.append(ChordProDatabase::songOfRow(table, row));

    bool oneFile = true;
    if (songs.size() > 1) {
        MessageRequest files = selection;
        files.message = NM(ChordProTexts::OneFileQuestion);
        const MsgResult answer = Dialogs::instance().question(files);
        if (answer != MsgResult::Yes && answer != MsgResult::No)
            return;
        oneFile = answer == MsgResult::Yes;
    }
    const ChordProNaming naming = namingOf(m_settingsPath);
    QString error;
    if (oneFile) {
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
