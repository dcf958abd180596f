/*
 * Carries out the main window's exchange commands: XML and mobile export and import, text exports,
 * OpenLyrics and chord-sheet files, and a chord sheet pasted from the clipboard. The song table is
 * reached only through `XmlExchangeHost`. A command flushes the editor so the table includes an
 * unstored edit, works on a copy, and hands it back with `replaceSongs` and the index of its first
 * new row. The import and export dialogs are made on first use and call back into this object for
 * the song list and for appending rows. Commands that start long work refuse while `LongRun`
 * reports a job.
 */
#include "app/ui/XmlExchangeWindows.h"

#include "platform/ui/LongRun.h"
#include "database/DatabaseOperations.h"
#include "database/RecordsTexts.h"
#include "database/SongDatabase.h"
#include "exchange/ChordProDatabase.h"
#include "exchange/ChordProExport.h"
#include "exchange/ChordSheet.h"
#include "exchange/OpenLyrics.h"
#include "exchange/TextExport.h"
#include "exchange/XmlSongDatabase.h"
#include "exchange/XmlSongExport.h"
#include "exchange/XmlSongImport.h"
#include "exchange/XmlSongTexts.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "platform/XmlWriter.h"
#include "settings/LanguageTable.h"
#include "songtext/ChordNames.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using StatusColor = DatabaseView::StatusColor;

namespace {

// True, after telling the user, when a long run is in progress; callers then return at once.
bool refusedWhileRunning() {
    if (!LongRun::isRunning())
        return false;
    SMS(NM(RecordsTexts::Busy));
    return true;
}

// The chooser of a text file to write, as every text export asks it.
QString chooseTextFile(const QString& proposed, const QString& caption) {
    FileDialogRequest request;
    request.caption = caption;
    request.directory = ProgramFolder::path("TXT");
    request.fileName = proposed;
    request.filter = "Text file|*.txt";
    request.defaultSuffix = "txt";
    request.overwritePrompt = true;
    // Empty when the user cancels; every caller returns then.
    return Dialogs::instance().saveFileName(request);
}

QStringList chooseFiles(const QString& caption, const QString& filter) {
    FileDialogRequest request;
    request.caption = caption;
    request.directory = ProgramFolder::path("TXT");
    request.filter = filter;
    return Dialogs::instance().openFileNames(request);
}

} // namespace

XmlExchangeWindows::XmlExchangeWindows(XmlExchangeHost& host, QObject* parent)
    : QObject(parent), m_host(host) {}

TForm35& XmlExchangeWindows::importWindow() {
    // Made on first use, parented to the host window and kept for later calls.
    if (!m_import)
        m_import = new TForm35(m_host.settingsPath(), *this, m_host.parentWindow());
    return *m_import;
}

TForm7& XmlExchangeWindows::exportImportWindow() {
    if (!m_exportImport)
        m_exportImport = new TForm7(*this, m_host.parentWindow());
    return *m_exportImport;
}

void XmlExchangeWindows::appendImportedSongs(const QList<QStringList>& rows) {
    appendExchangedSongs(rows);
}

void XmlExchangeWindows::databaseFilesChanged() {
    m_host.refreshDatabaseList();
}

// Flushes first, so the dialog gets the table with the editor's edit.
StringTable XmlExchangeWindows::songListForExchange() {
    m_host.flushEditor();
    return m_host.songTable();
}

void XmlExchangeWindows::replaceSongList(const StringTable& table) {
    // The table replaces the list whole; 0 stands where appends pass their first new row.
    m_host.replaceSongs(table, 0);
}

QColor XmlExchangeWindows::selectionColour() const {
    return m_host.selectionColour();
}

void XmlExchangeWindows::resetSongListColumnWidths() {
    m_host.resetSongListColumnWidths();
}

void XmlExchangeWindows::appendExchangedSongs(const QList<QStringList>& rows) {
    // Nothing added means no flush and no replacement.
    if (rows.isEmpty())
        return;
    m_host.flushEditor(); // the edit belongs to the table the new songs are added to
    StringTable songs = m_host.songTable();
    // `first` is the index of the first appended row, handed on with the table.
    const int first = XmlSongDatabase::appendRows(songs, rows);
    m_host.replaceSongs(std::move(songs), first);
}

void XmlExchangeWindows::ExportXML(bool stripTags, bool mobile) {
    if (refusedWhileRunning())
        return;
    m_host.stopScrollingAndKaraoke();
    m_host.flushEditor(); // an edit not yet stored is exported too
    FileDialogRequest request;
    // Mobile wins over `stripTags` in choosing the caption.
    request.caption = NM(mobile ? 100001425 : stripTags ? 100001424 : 100000148);
    request.directory = ProgramFolder::path("XML");
    // Proposes the database file's name without its last suffix: `my.songs.db` gives `my.songs`.
    request.fileName = QFileInfo(m_host.databaseFile()).completeBaseName();
    request.filter = mobile ? "*.akly|*.akly" : "*.xml|*.xml";
    request.defaultSuffix = mobile ? "akly" : "xml";
    request.overwritePrompt = true;
    const QString path = Dialogs::instance().saveFileName(request);
    if (path.isEmpty())
        return;
    XmlSongExport::Options options;
    options.stripTags = stripTags;
    options.mobile = mobile;
    options.labelCharacter = m_host.labelCharacter();
    // Only the selected rows are exported; the callback posts a status on every 50th written song.
    const XmlWriter document = XmlSongExport::document(
        m_host.songTable(), m_host.selectedSongRows(), options, [this](int written) {
            if (written % 50 == 0)
                m_host.showStatus("Export: " + QString::number(written), StatusColor::Black);
        });
    QString error;
    const bool saved = document.save(path, &error);
    m_host.showStatus(QString(), StatusColor::Black);
    // Success needs both a save without error and the file on disk; the failure text names the
    // path.
    SMS(saved && QFileInfo::exists(path)
            ? NM(XmlSongTexts::ExportSaved)
            : NM(XmlSongTexts::ExportNotSaved) + " " + QDir::toNativeSeparators(path));
}

void XmlExchangeWindows::exportForMobile() {
    // Over the limit nothing is exported; only the message is shown.
    if (m_host.selectedSongRows().size() > XmlSongExport::MobileLimit)
        SMS(NM(XmlSongTexts::MobileLimit));
    else
        ExportXML(false, true);
}

void XmlExchangeWindows::OtevritImportXML(bool mobile) {
    if (refusedWhileRunning())
        return;
    m_host.stopScrollingAndKaraoke();
    importWindow().OtevritImportXML(mobile);
}

// Unlike the other exports, this one has no long-run check.
void XmlExchangeWindows::ExportTXT() {
    m_host.stopScrollingAndKaraoke();
    const QList<int> rows = m_host.selectedSongRows();
    // Exactly one selected song; none or several only show a message.
    if (rows.size() != 1) {
        SMS(NM(100001327));
        return;
    }
    m_host.flushEditor(); // the text exactly as the editor holds it
    const QString path =
        chooseTextFile(m_host.songTable().cell(column(SongColumn::Name), rows[0]), NM(100000145));
    if (path.isEmpty())
        return;
    QString error;
    if (!TextExport::writeUtf8(path, m_host.songTable().cell(column(SongColumn::DB), rows[0]),
                               &error))
        SMS(error);
}

void XmlExchangeWindows::ExportVybranychTXT() {
    if (refusedWhileRunning())
        return;
    m_host.stopScrollingAndKaraoke();
    const QList<int> rows = m_host.selectedSongRows();
    // Asks with the count of selected songs, Yes as default; any other answer ends the command.
    if (MujMessageDlg(NM(100001330),
                      NM(100001331) + " (" + QString::number(rows.size()) + ") " + NM(100001332),
                      MsgType::Warning, MsgButton::Yes | MsgButton::No,
                      MsgResult::Yes) != MsgResult::Yes)
        return;
    const QString folder = ProgramFolder::path("TXT");
    // The text folder must already exist; it is not created.
    if (!QFileInfo(folder).isDir()) {
        SMS(NM(100001334));
        return;
    }
    m_host.flushEditor();
    QString error;
    // Failure is reported only through `error`; a non-empty one ends the command.
    TextExport::writeSongTexts(folder, m_host.songTable(), rows, &error);
    if (!error.isEmpty()) {
        SMS(error);
        return;
    }
    m_host.showStatus(NM(100001333), StatusColor::Black);
}

void XmlExchangeWindows::ExportSeznamPisni(bool selectedOnly) {
    QList<int> rows;
    if (selectedOnly) {
        rows = m_host.selectedSongRows();
    } else {
        // Row 0 is never listed; every row from 1 on is.
        for (int row = 1; row < m_host.songTable().rowCount(); ++row)
            rows.append(row);
    }
    const QString proposed =
        QFileInfo(m_host.databaseFile()).completeBaseName() + " - seznam písní.txt";
    // Yes writes a file, Retry copies to the clipboard, and any other answer does nothing.
    const MsgResult answer = MujMessageDlg3(
        NM(selectedOnly ? 100001318 : 100001314), NM(selectedOnly ? 100001319 : 100001315),
        MsgType::Confirmation, MsgButton::Yes | MsgButton::Retry, MsgResult::Yes);
    const QStringList lines =
        TextExport::songListLines(m_host.songTable(), rows, m_host.numberSongList());
    if (answer == MsgResult::Yes) {
        const QString path = chooseTextFile(proposed, NM(selectedOnly ? 100001318 : 100001314));
        if (path.isEmpty())
            return;
        QString error;
        // The file gets CRLF line ends and a final one; the clipboard below gets plain LF.
        if (TextExport::writeUtf8(path, lines.join("\r\n") + "\r\n", &error))
            SMS(NM(100001316));
        else
            SMS(error);
    } else if (answer == MsgResult::Retry) {
        QApplication::clipboard()->setText(lines.join("\n") + "\n");
        SMS(NM(100001317));
    }
}

void XmlExchangeWindows::ExportTextInfo() {
    const QString path = chooseTextFile(QFileInfo(m_host.databaseFile()).completeBaseName() +
                                            " - textové informace.txt",
                                        NM(100001423));
    if (path.isEmpty())
        return;
    // The columns the song list shows, in their shown order, without the text, karaoke timing
    // and playlist identity; the rows in list order.
    QList<int> columns;
    for (int c : m_host.shownSongColumns())
        if (c != column(SongColumn::DB) && c != column(SongColumn::Karaoke) &&
            c != column(SongColumn::IDPlayList))
            columns.append(c);
    const QSet<int> right{column(SongColumn::Id)}; // the song numbers stand right-aligned
    QString error;
    // Written as UTF-16, unlike the UTF-8 of the single-song and list exports.
    if (TextExport::writeUtf16(
            path,
            TextExport::columnOverview(m_host.songTable(), m_host.shownSongRows(), columns, right),
            &error))
        SMS(NM(100001305));
    else
        SMS(error);
}

void XmlExchangeWindows::OtevritExport() {
    if (refusedWhileRunning())
        return;
    exportImportWindow().OtevritExport();
}

void XmlExchangeWindows::importOpenLyrics() {
    if (refusedWhileRunning())
        return;
    const QStringList files = chooseFiles(NM(100090014), NM(100090016) + "|*.xml;*.XML");
    if (files.isEmpty())
        return;
    ChordProNaming naming;
    naming.system = TranspositionSettings::load(m_host.settingsPath());
    QList<ChordProSong> songs;
    QStringList failures;
    for (const QString& path : files) {
        QFile file(path);
        QString error;
        std::optional<ChordProSong> song;
        // The size is checked by path before the file is opened; `chopped(1)` drops the last
        // character of the message text.
        if (file.size() > OpenLyrics::MaxFileBytes)
            error = NM(XmlSongTexts::FileTooLarge).chopped(1);
        else if (!file.open(QIODevice::ReadOnly))
            error = file.errorString();
        else
            song = OpenLyrics::read(file.readAll(), naming, &error);
        // Each file stands alone: a failure is listed with its path, and the good songs are still
        // added.
        if (song)
            songs.append(*song);
        else
            failures.append(QDir::toNativeSeparators(path) + ": " + error);
    }
    // The editor is flushed only when something will be added.
    if (!songs.isEmpty()) {
        m_host.flushEditor();
        StringTable table = m_host.songTable();
        const int first = ChordProDatabase::appendSongs(table, songs);
        m_host.replaceSongs(std::move(table), first);
    }
    if (!failures.isEmpty())
        SMS(NM(100090020) + "\n" + failures.join("\n"));
    // The count is shown even when it is zero.
    m_host.showStatus(NM(100091004) + " " + QString::number(songs.size()), StatusColor::Black);
}

void XmlExchangeWindows::exportOpenLyrics() {
    if (refusedWhileRunning())
        return;
    m_host.stopScrollingAndKaraoke();
    m_host.flushEditor();
    const QList<int> rows = m_host.selectedSongRows();
    if (rows.isEmpty()) {
        SMS(NM(XmlSongTexts::NoSelection));
        return;
    }
    const QString folder =
        Dialogs::instance().existingDirectory(NM(100090015), ProgramFolder::path("XML"));
    if (folder.isEmpty())
        return;
    ChordProNaming naming;
    naming.system = TranspositionSettings::load(m_host.settingsPath());
    QSet<QString> used;
    // Every entry already in the folder goes into `used` as its lower-cased base name plus `.cho`:
    // `Amazing Grace.xml` becomes `amazing grace.cho`.
    for (const QString& existing : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        used.insert(QFileInfo(existing).completeBaseName().toLower() + ".cho");
    for (int row : rows) {
        const ChordProSong song = ChordProDatabase::songOfRow(m_host.songTable(), row);
        const QString path =
            QDir(folder).filePath(ChordProExport::fileNameFor(song.name, used).chopped(4) + ".xml");
        QString error;
        // The first failed write ends the export; files already written stay.
        if (!OpenLyrics::write(song, naming).save(path, &error)) {
            SMS(NM(XmlSongTexts::WriteFailed) + " " + QDir::toNativeSeparators(path));
            return;
        }
    }
    m_host.showStatus(NM(XmlSongTexts::SongsExported) + " " + QString::number(rows.size()),
                      StatusColor::Black);
}

void XmlExchangeWindows::importChordSheets() {
    if (refusedWhileRunning())
        return;
    const QStringList files = chooseFiles(NM(100090017), NM(100090019) + "|*.txt;*.TXT");
    if (files.isEmpty())
        return;
    QList<QStringList> rows;
    QStringList failures;
    for (const QString& path : files) {
        QFile file(path);
        // A file too large or unreadable is listed by path alone, without a reason.
        if (file.size() > XmlSongImport::MaxBytes || !file.open(QIODevice::ReadOnly)) {
            failures.append(QDir::toNativeSeparators(path));
            continue;
        }
        // The bytes go through `decodeText`, and the file's base name is passed beside the text.
        const ChordSheet::Song song = ChordSheet::readSong(TextExport::decodeText(file.readAll()),
                                                           QFileInfo(path).completeBaseName());
        rows.append(ChordSheet::songRecord(song));
    }
    // Empty when every file failed; the call then does nothing.
    appendExchangedSongs(rows);
    if (!failures.isEmpty())
        SMS(NM(100090020) + "\n" + failures.join("\n"));
}

void XmlExchangeWindows::pasteChordSheet() {
    const QString text = QApplication::clipboard()->text();
    // Clipboard text of whitespace only counts as empty.
    if (text.trimmed().isEmpty()) {
        SMS(NM(100090021));
        return;
    }
    QString converted = ChordSheet::toSongText(text);
    // CRLF becomes LF before the text enters the editor.
    converted.replace("\r\n", "\n");
    m_host.insertIntoEditor(converted);
}
