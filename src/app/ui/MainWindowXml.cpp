// The main window's XML and text exchange: the XML export (with and without tags, and for the
// phone application), the XML import window, the text exports of the songs and database menus,
// the export-import-sort window, OpenLyrics import and export, and chords-over-lyrics sheets
// (imported from files or pasted into the editor). The work is done by the exchange subsystem;
// this file only asks for files, runs it and shows the result.
#include "app/ui/LongRun.h"
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "database/DatabaseOperations.h"
#include "database/DatabaseSession.h"
#include "database/RecordsTexts.h"
#include "database/SongDatabase.h"
#include "exchange/ChordProDatabase.h"
#include "exchange/ChordProExport.h"
#include "exchange/ChordSheet.h"
#include "exchange/OpenLyrics.h"
#include "exchange/TextExport.h"
#include "exchange/XmlSongDatabase.h"
#include "exchange/XmlSongExport.h"
#include "exchange/XmlSongTexts.h"
#include "exchange/ui/ExportImportWindow.h"
#include "exchange/ui/XmlImportWindow.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "platform/XmlWriter.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSet>

// The two exchange windows, created when first needed, and their side of the main window.
class XmlExchangeWindows : public QObject, public XmlImportHost, public ExportImportHost {
public:
    // As a child of the window, it is deleted by Qt together with the window.
    explicit XmlExchangeWindows(TForm1& window) : QObject(&window), m_window(window) {}

    // The window is created on first use and then reused. Its host is this object, so its
    // callbacks reach the main window through the overrides below.
    TForm35& importWindow() {
        if (!m_import)
            m_import = new TForm35(m_window.settingsPath(), *this, &m_window);
        return *m_import;
    }
    TForm7& exportImportWindow() {
        if (!m_exportImport)
            m_exportImport = new TForm7(*this, &m_window);
        return *m_exportImport;
    }

    void appendImportedSongs(const QList<QStringList>& rows) override {
        m_window.appendExchangedSongs(rows);
    }
    void databaseFilesChanged() override { m_window.ListDatabazi(); }
    // The pending editor edit is stored first, so the exchanged table includes it.
    StringTable songListForExchange() override {
        m_window.flushEditor();
        return m_window.songTable();
    }
    // After the table is replaced, the highest ID is recomputed from the new table, so a song made
    // later gets an ID beyond every loaded one.
    void replaceSongList(const StringTable& table) override {
        m_window.setSongTable(table);
        m_window.songTableLoaded();
        m_window.database().setHighestId(GetNejvetsiID(table));
        m_window.database().NezalohovanaDB();
    }

private:
    TForm1& m_window;
    TForm35* m_import = nullptr;
    TForm7* m_exportImport = nullptr;
};

namespace {

// Returns true after telling the user the program is busy. Every caller stops right away in that
// case.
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
    return Dialogs::instance().saveFileName(request);
}

// Callers treat an empty result as cancelled and do nothing.
QStringList chooseFiles(const QString& caption, const QString& filter) {
    FileDialogRequest request;
    request.caption = caption;
    request.directory = ProgramFolder::path("TXT");
    request.filter = filter;
    return Dialogs::instance().openFileNames(request);
}

} // namespace

// Every XML and text command first restores the window's focus through SpravnyFocus, then runs its
// own work.
void TForm1::wireXml() {
    m_xmlWindows = new XmlExchangeWindows(*this);
    const auto wire = [this](const char* name, std::function<void()> command) {
        m_actions->connectCommand(name, this, [this, command] {
            SpravnyFocus();
            command();
        });
    };
    wire("Pisne_ExportXML_Tagy", [this] { ExportXML(false, false); });
    wire("Pisne_ExportXML_BezTagu", [this] { ExportXML(true, false); });
    // The phone export is refused outright when more rows are selected than
    // XmlSongExport::MobileLimit; nothing is written then.
    wire("Pisne_ExportXML_Android", [this] {
        if (selectedSongRows().size() > XmlSongExport::MobileLimit)
            SMS(NM(XmlSongTexts::MobileLimit));
        else
            ExportXML(false, true);
    });
    // Both import actions open the same import window.
    wire("Pisne_ImportXML", [this] { OtevritImportXML(); });
    wire("Pisne_ImportXML_Android", [this] { OtevritImportXML(); });
    wire("Pisne_Export_TXT", [this] { ExportTXT(); });
    wire("Pisne_Export_TXT_Vybrane", [this] { ExportVybranychTXT(); });
    wire("Database_Export_Seznam_Pisni", [this] { ExportSeznamPisni(false); });
    wire("Database_Export_Vyb_Pisni", [this] { ExportSeznamPisni(true); });
    wire("Database_TXT_Info_Sloupce", [this] { ExportTextInfo(); });
    wire("Database_Export_Import", [this] { OtevritExport(); });
    wire("Pisne_ImportOpenLyrics", [this] { importOpenLyrics(); });
    wire("Pisne_ExportOpenLyrics", [this] { exportOpenLyrics(); });
    wire("Pisne_ImportAkordyNadTextem", [this] { importChordSheets(); });
    wire("Pisne_VlozitAkordyNadTextem", [this] { pasteChordSheet(); });
}

// An empty list changes nothing. Otherwise first is the index of the first appended row, and the
// grid selects it and moves to it.
void TForm1::appendExchangedSongs(const QList<QStringList>& rows) {
    if (rows.isEmpty())
        return;
    flushEditor(); // the edit belongs to the table the new songs are added to
    StringTable songs = songTable();
    const int first = XmlSongDatabase::appendRows(songs, rows);
    setSongTable(std::move(songs));
    songTableLoaded();
    // A new song made afterwards takes its ID after the appended ones.
    m_database->setHighestId(GetNejvetsiID(songTable()));
    AdvStringGrid1->selectGridRow(first, true);
    ZmenitRadek(first);
    m_database->NezalohovanaDB();
}

// The caption depends on both flags, and the phone flag wins: mobile uses 100001425, otherwise
// stripTags picks 100001424, otherwise 100000148.
void TForm1::ExportXML(bool stripTags, bool mobile) {
    if (refusedWhileRunning())
        return;
    flushEditor(); // an edit not yet stored is exported too
    FileDialogRequest request;
    request.caption = NM(mobile ? 100001425 : stripTags ? 100001424 : 100000148);
    request.directory = ProgramFolder::path("XML");
    // The proposed name is the current database file's name without its suffixes, so a database
    // named songs.db proposes songs.
    request.fileName = QFileInfo(m_database->currentFile()).completeBaseName();
    request.filter = mobile ? "*.akly|*.akly" : "*.xml|*.xml";
    request.defaultSuffix = mobile ? "akly" : "xml";
    request.overwritePrompt = true;
    const QString path = Dialogs::instance().saveFileName(request);
    if (path.isEmpty())
        return;
    XmlSongExport::Options options;
    options.stripTags = stripTags;
    options.mobile = mobile;
    options.labelCharacter = look().text("Znak");
    const QList<int> rows = selectedSongRows();
    // Progress shows on the status bar every 50 songs written (50, 100, ...), and the status is
    // cleared once the save is done.
    const XmlWriter document =
        XmlSongExport::document(songTable(), rows, options, [this](int written) {
            if (written % 50 == 0)
                showStatusText("Export: " + QString::number(written), StatusColor::Black);
        });
    QString error;
    const bool saved = document.save(path, &error);
    showStatusText(QString(), StatusColor::Black);
    // Success requires both a reported save and the file being present afterwards. On failure, the
    // message names the path in the platform's separators.
    SMS(saved && QFileInfo::exists(path)
            ? NM(XmlSongTexts::ExportSaved)
            : NM(XmlSongTexts::ExportNotSaved) + " " + QDir::toNativeSeparators(path));
}

void TForm1::OtevritImportXML() {
    if (refusedWhileRunning())
        return;
    m_xmlWindows->importWindow().OtevritImportXML();
}

// Exactly one row must be selected. The song text from the DB column is written as UTF-8, and the
// file name offered is the song's name.
void TForm1::ExportTXT() {
    const QList<int> rows = selectedSongRows();
    if (rows.size() != 1) {
        SMS(NM(100001327));
        return;
    }
    flushEditor(); // the text exactly as the editor holds it
    const QString path =
        chooseTextFile(songTable().cell(column(SongColumn::Name), rows[0]), NM(100000145));
    if (path.isEmpty())
        return;
    QString error;
    if (!TextExport::writeUtf8(path, songTable().cell(column(SongColumn::DB), rows[0]), &error))
        SMS(error);
}

// The user confirms with the number of selected songs. There is no file chooser: the texts go into
// the program's TXT folder, which must already exist.
void TForm1::ExportVybranychTXT() {
    if (refusedWhileRunning())
        return;
    const QList<int> rows = selectedSongRows();
    if (MujMessageDlg(NM(100001330),
                      NM(100001331) + " (" + QString::number(rows.size()) + ") " + NM(100001332),
                      MsgType::Warning, MsgButton::Yes | MsgButton::No,
                      MsgResult::Yes) != MsgResult::Yes)
        return;
    const QString folder = ProgramFolder::path("TXT");
    if (!QFileInfo(folder).isDir()) {
        SMS(NM(100001334));
        return;
    }
    flushEditor();
    QString error;
    TextExport::writeSongTexts(folder, songTable(), rows, &error);
    if (!error.isEmpty()) {
        SMS(error);
        return;
    }
    showStatusText(NM(100001333), StatusColor::Black);
}

// Without a selection, every row from 1 up is listed, so row 0 is left out. The lines are built
// before the answer is checked.
void TForm1::ExportSeznamPisni(bool selectedOnly) {
    QList<int> rows;
    if (selectedOnly) {
        rows = selectedSongRows();
    } else {
        for (int row = 1; row < songTable().rowCount(); ++row)
            rows.append(row);
    }
    const QString proposed =
        QFileInfo(m_database->currentFile()).completeBaseName() + " - seznam písní.txt";
    const MsgResult answer = MujMessageDlg3(
        NM(selectedOnly ? 100001318 : 100001314), NM(selectedOnly ? 100001319 : 100001315),
        MsgType::Confirmation, MsgButton::Yes | MsgButton::Retry, MsgResult::Yes);
    const QStringList lines =
        TextExport::songListLines(songTable(), rows, m_programSettings.exportSongOrder);
    // Yes writes a file with CRLF line ends, Retry copies to the clipboard with LF line ends, and
    // any other answer does nothing.
    if (answer == MsgResult::Yes) {
        const QString path = chooseTextFile(proposed, NM(selectedOnly ? 100001318 : 100001314));
        if (path.isEmpty())
            return;
        QString error;
        if (TextExport::writeUtf8(path, lines.join("\r\n") + "\r\n", &error))
            SMS(NM(100001316));
        else
            SMS(error);
    } else if (answer == MsgResult::Retry) {
        QApplication::clipboard()->setText(lines.join("\n") + "\n");
        SMS(NM(100001317));
    }
}

// The overview is written as UTF-16, unlike the UTF-8 exports above.
void TForm1::ExportTextInfo() {
    const QString path = chooseTextFile(QFileInfo(m_database->currentFile()).completeBaseName() +
                                            " - textové informace.txt",
                                        NM(100001423));
    if (path.isEmpty())
        return;
    // The columns the song list shows, in their shown order, without the text, karaoke timing
    // and playlist identity; the rows in list order.
    QList<int> columns;
    QHeaderView* header = AdvStringGrid1->horizontalHeader();
    // Columns are taken in the order the header shows them; logicalIndex maps each shown position
    // to the table's column.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int c = header->logicalIndex(visual);
        if (c != column(SongColumn::DB) && c != column(SongColumn::Karaoke) &&
            c != column(SongColumn::IDPlayList) && !AdvStringGrid1->isColumnHidden(c))
            columns.append(c);
    }
    QList<int> rows;
    // Rows follow the grid's shown order, so a filtered or sorted list is exported as it is seen.
    for (int position = 0; position < AdvStringGrid1->shownRowCount(); ++position)
        rows.append(AdvStringGrid1->shownGridRow(position));
    const QSet<int> right{column(SongColumn::Id)}; // the song numbers stand right-aligned
    QString error;
    if (TextExport::writeUtf16(path, TextExport::columnOverview(songTable(), rows, columns, right),
                               &error))
        SMS(NM(100001305));
    else
        SMS(error);
}

void TForm1::OtevritExport() {
    if (refusedWhileRunning())
        return;
    TForm7& window = m_xmlWindows->exportImportWindow();
    window.OtevritExport();
}

// Each file is read on its own. A file that is too large, cannot be opened or cannot be parsed
// adds a line to the failure list, and the other files still load.
void TForm1::importOpenLyrics() {
    if (refusedWhileRunning())
        return;
    const QStringList files = chooseFiles(NM(100090014), NM(100090016) + "|*.xml;*.XML");
    if (files.isEmpty())
        return;
    ChordProNaming naming;
    naming.system = TranspositionSettings::load(m_settingsPath);
    QList<ChordProSong> songs;
    QStringList failures;
    for (const QString& path : files) {
        QFile file(path);
        QString error;
        std::optional<ChordProSong> song;
        // The size is checked before the file is opened; chopped(1) drops the last character of
        // the message text.
        if (file.size() > OpenLyrics::MaxFileBytes)
            error = NM(XmlSongTexts::FileTooLarge).chopped(1);
        else if (!file.open(QIODevice::ReadOnly))
            error = file.errorString();
        else
            song = OpenLyrics::read(file.readAll(), naming, &error);
        if (song)
            songs.append(*song);
        else
            failures.append(QDir::toNativeSeparators(path) + ": " + error);
    }
    // The table is changed only when at least one song was read. The status line shows the count
    // even when it is zero.
    if (!songs.isEmpty()) {
        flushEditor();
        StringTable table = songTable();
        const int first = ChordProDatabase::appendSongs(table, songs);
        setSongTable(std::move(table));
        songTableLoaded();
        m_database->setHighestId(GetNejvetsiID(songTable()));
        AdvStringGrid1->selectGridRow(first, true);
        ZmenitRadek(first);
        m_database->NezalohovanaDB();
    }
    if (!failures.isEmpty())
        SMS(NM(100090020) + "\n" + failures.join("\n"));
    showStatusText(NM(100091004) + " " + QString::number(songs.size()), StatusColor::Black);
}

// The songs are exported in the grid's selection, each to its own file in the chosen folder.
void TForm1::exportOpenLyrics() {
    if (refusedWhileRunning())
        return;
    flushEditor();
    QList<int> rows = selectedSongRows();
    if (rows.isEmpty()) {
        SMS(NM(XmlSongTexts::NoSelection));
        return;
    }
    const QString folder =
        Dialogs::instance().existingDirectory(NM(100090015), ProgramFolder::path("XML"));
    if (folder.isEmpty())
        return;
    ChordProNaming naming;
    naming.system = TranspositionSettings::load(m_settingsPath);
    QSet<QString> used;
    // fileNameFor is given the names already in the folder as lowercase .cho names, because .cho
    // is the name it produces. chopped(4) then removes ".cho" so that ".xml" can be appended.
    for (const QString& existing : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        used.insert(QFileInfo(existing).completeBaseName().toLower() + ".cho");
    for (int row : rows) {
        const ChordProSong song = ChordProDatabase::songOfRow(songTable(), row);
        const QString path =
            QDir(folder).filePath(ChordProExport::fileNameFor(song.name, used).chopped(4) + ".xml");
        QString error;
        // The first failed write stops the export. Files written before it remain.
        if (!OpenLyrics::write(song, naming).save(path, &error)) {
            SMS(NM(XmlSongTexts::WriteFailed) + " " + QDir::toNativeSeparators(path));
            return;
        }
    }
    showStatusText(NM(XmlSongTexts::SongsExported) + " " + QString::number(rows.size()),
                   StatusColor::Black);
}

// A file that is too large or cannot be opened is listed by path only; its row is never built.
void TForm1::importChordSheets() {
    if (refusedWhileRunning())
        return;
    const QStringList files = chooseFiles(NM(100090017), NM(100090019) + "|*.txt;*.TXT");
    if (files.isEmpty())
        return;
    QList<QStringList> rows;
    QStringList failures;
    for (const QString& path : files) {
        QFile file(path);
        if (file.size() > XmlSongImport::MaxBytes || !file.open(QIODevice::ReadOnly)) {
            failures.append(QDir::toNativeSeparators(path));
            continue;
        }
        const ChordSheet::Song song = ChordSheet::readSong(TextExport::decodeText(file.readAll()),
                                                           QFileInfo(path).completeBaseName());
        // Each row starts with every column empty, and then gets the sheet's name, artist and text
        // along with fixed starting values for list, tempo, capo, evaluation and columns.
        QStringList row(SongColumnCount);
        row[column(SongColumn::Name)] = song.name;
        row[column(SongColumn::Artist)] = song.artist;
        row[column(SongColumn::List)] = "1";
        row[column(SongColumn::Tempo)] = "100";
        row[column(SongColumn::DB)] = song.text;
        row[column(SongColumn::Capo)] = "0";
        row[column(SongColumn::Evaluation)] = "0";
        row[column(SongColumn::Sloupce)] = "0";
        rows.append(row);
    }
    // When no file could be read, rows is empty and appendExchangedSongs leaves the table as it
    // is.
    appendExchangedSongs(rows);
    if (!failures.isEmpty())
        SMS(NM(100090020) + "\n" + failures.join("\n"));
}

// Empty or blank clipboard text is refused with a message. Otherwise the editor page is shown if
// needed, and the converted text, with CRLF turned into LF, is inserted at the editor's cursor.
void TForm1::pasteChordSheet() {
    const QString text = QApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        SMS(NM(100090021));
        return;
    }
    if (currentPage() != Editace)
        TabSet_Editace();
    QString converted = ChordSheet::toSongText(text);
    converted.replace("\r\n", "\n");
    Memo1->insertPlainText(converted);
    Memo1->setFocus();
}
