/*
 * Connects the song-exchange menu commands to their handlers and serves the exchange windows as
 * their host, passing their requests on to ExchangeHost. The import window (TForm35) and the
 * export-import window (TForm7) are created on first use and then reused. Appending songs flushes
 * the editor, copies the song table, adds the rows to the copy and hands the copy back through
 * replaceSongs together with its first new row.
 */
#include "exchange/ui/ExchangeCommands.h"

#include "database/RecordsTexts.h"
#include "exchange/ChordProSong.h"
#include "exchange/XmlSongDatabase.h"
#include "exchange/ui/ExchangeHost.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "platform/ui/LongRun.h"
#include "settings/LanguageTable.h"

ExchangeCommands::ExchangeCommands(ExchangeHost& host, QObject* parent)
    : QObject(parent), m_host(host) {}

void ExchangeCommands::connectCommands(const CommandConnector& connect) {
    connect("Pisne_ImportChordPro", [this] { importChordPro(); });
    connect("Pisne_ExportChordPro", [this] { exportChordPro(); });
    // The other commands start from the active list, as the window's menu commands do.
    const auto focused = [this, &connect](const char* name, std::function<void()> command) {
        connect(name, [this, command] {
            m_host.focusActiveList();
            command();
        });
    };
    focused("Pisne_ExportXML_Tagy", [this] { ExportXML(false, false); });
    focused("Pisne_ExportXML_BezTagu", [this] { ExportXML(true, false); });
    focused("Pisne_ExportXML_Android", [this] { exportForMobile(); });
    focused("Pisne_ImportXML", [this] { OtevritImportXML(); });
    focused("Pisne_ImportXML_Android", [this] { OtevritImportXML(true); });
    focused("Pisne_Export_TXT", [this] { ExportTXT(); });
    focused("Pisne_Export_TXT_Vybrane", [this] { ExportVybranychTXT(); });
    focused("Database_Export_Seznam_Pisni", [this] { ExportSeznamPisni(false); });
    focused("Database_Export_Vyb_Pisni", [this] { ExportSeznamPisni(true); });
    focused("Database_TXT_Info_Sloupce", [this] { ExportTextInfo(); });
    focused("Database_Export_Import", [this] { OtevritExport(); });
    focused("Pisne_ImportOpenLyrics", [this] { importOpenLyrics(); });
    focused("Pisne_ExportOpenLyrics", [this] { exportOpenLyrics(); });
    focused("Pisne_ImportAkordyNadTextem", [this] { importChordSheets(); });
    focused("Pisne_VlozitAkordyNadTextem", [this] { pasteChordSheet(); });
}

TForm35& ExchangeCommands::importWindow() {
    // Created on first use and kept, so the same window and its state return at the next opening.
    if (!m_import)
        m_import = new TForm35(m_host.settingsPath(), *this, m_host.parentWindow());
    return *m_import;
}

TForm7& ExchangeCommands::exportImportWindow() {
    if (!m_exportImport)
        m_exportImport = new TForm7(*this, m_host.parentWindow());
    return *m_exportImport;
}

void ExchangeCommands::appendImportedSongs(const QList<QStringList>& rows) {
    appendExchangedSongs(rows);
}

void ExchangeCommands::databaseFilesChanged() {
    m_host.refreshDatabaseList();
}

StringTable ExchangeCommands::songListForExchange() {
    m_host.flushEditor();
    return m_host.songTable();
}

// Replaces the table without flushing the editor, passing 0 where appendExchangedSongs passes the
// first appended row.
void ExchangeCommands::replaceSongList(const StringTable& table) {
    m_host.replaceSongs(table, 0);
}

QColor ExchangeCommands::selectionColour() const {
    return m_host.selectionColour();
}

void ExchangeCommands::resetSongListColumnWidths() {
    m_host.resetSongListColumnWidths();
}

void ExchangeCommands::appendExchangedSongs(const QList<QStringList>& rows) {
    // With no rows, neither the editor nor the table is touched.
    if (rows.isEmpty())
        return;
    m_host.flushEditor(); // the edit belongs to the table the new songs are added to
    StringTable songs = m_host.songTable();
    // appendRows extends the copy and returns its first new row, which is passed on to
    // replaceSongs.
    const int first = XmlSongDatabase::appendRows(songs, rows);
    m_host.replaceSongs(std::move(songs), first);
}

ChordProNaming ExchangeCommands::chordNaming() const {
    ChordProNaming naming;
    naming.system = TranspositionSettings::load(m_host.settingsPath());
    return naming;
}

bool ExchangeCommands::refusedWhileRunning() {
    // While a long run is going, the busy message is shown and true is returned, so the calling
    // command stops at once.
    if (!LongRun::isRunning())
        return false;
    SMS(NM(RecordsTexts::Busy));
    return true;
}

QStringList ExchangeCommands::chooseFilesToImport(const QString& caption, const QString& filter) {
    FileDialogRequest request;
    request.caption = caption;
    // Both file choosers open in the program's TXT folder.
    request.directory = ProgramFolder::path("TXT");
    request.filter = filter;
    return Dialogs::instance().openFileNames(request);
}
