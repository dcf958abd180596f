// The text commands: a song's text, the selected songs' texts, the song list and the column
// overview written as text files, and chords-over-lyrics sheets imported from files or pasted
// into the editor.
#include "database/SongDatabase.h"
#include "exchange/ChordSheet.h"
#include "exchange/TextExport.h"
#include "exchange/XmlSongImport.h"
#include "exchange/ui/ExchangeCommands.h"
#include "exchange/ui/ExchangeHost.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using StatusColor = DatabaseView::StatusColor;

namespace {

// The chooser of a text file to write, as every text export asks it.
QString chooseTextFile(const QString& proposed, const QString& caption) {
    // Shows a save dialog in the program's TXT folder that adds ".txt" and asks before
    // overwriting; every caller treats an empty result as a cancel and stops.
    FileDialogRequest request;
    request.caption = caption;
    request.directory = ProgramFolder::path("TXT");
    request.fileName = proposed;
    request.filter = "Text file|*.txt";
    request.defaultSuffix = "txt";
    request.overwritePrompt = true;
    return Dialogs::instance().saveFileName(request);
}

} // namespace

// Writes one song's text (its DB cell) to a UTF-8 file, proposing the song's Name cell as the file
// name.
void ExchangeCommands::ExportTXT() {
    m_host.stopScrollingAndKaraoke();
    const QList<int> rows = m_host.selectedSongRows();
    // No selection and a multiple selection are refused alike, with the same message.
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
    // Only the DB cell of the single selected row is written; on failure the writer's own error
    // text is shown.
    if (!TextExport::writeUtf8(path, m_host.songTable().cell(column(SongColumn::DB), rows[0]),
                               &error))
        SMS(error);
}

// Writes every selected song's text as its own file in the TXT folder, after a confirmation that
// shows the count, e.g. "(3)" for three selected songs.
void ExchangeCommands::ExportVybranychTXT() {
    if (refusedWhileRunning())
        return;
    m_host.stopScrollingAndKaraoke();
    const QList<int> rows = m_host.selectedSongRows();
    if (MujMessageDlg(NM(100001330),
                      NM(100001331) + " (" + QString::number(rows.size()) + ") " + NM(100001332),
                      MsgType::Warning, MsgButton::Yes | MsgButton::No,
                      MsgResult::Yes) != MsgResult::Yes)
        return;
    const QString folder = ProgramFolder::path("TXT");
    // The TXT folder must already exist; it is not created here.
    if (!QFileInfo(folder).isDir()) {
        SMS(NM(100001334));
        return;
    }
    // The editor is flushed only after both checks pass, just before the songs are read.
    m_host.flushEditor();
    QString error;
    TextExport::writeSongTexts(folder, m_host.songTable(), rows, &error);
    // Success is judged by the error text alone, and the status message appears only when it stays
    // empty.
    if (!error.isEmpty()) {
        SMS(error);
        return;
    }
    m_host.showStatus(NM(100001333), StatusColor::Black);
}

// Without `selectedOnly` every song row is listed, from 1 up to rowCount - 1, since row 0 is the
// header; a table of 4 rows gives rows 1, 2 and 3.
void ExchangeCommands::ExportSeznamPisni(bool selectedOnly) {
    QList<int> rows;
    if (selectedOnly) {
        rows = m_host.selectedSongRows();
    } else {
        for (int row = 1; row < m_host.songTable().rowCount(); ++row)
            rows.append(row);
    }
    // The name comes from the database file's complete base name, so "rock.db2" proposes "rock -
    // seznam písní.txt".
    const QString proposed =
        QFileInfo(m_host.databaseFile()).completeBaseName() + " - seznam písní.txt";
    // Three outcomes: Yes writes a file, Retry copies the list to the clipboard, and any other
    // answer does nothing.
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
        // The file gets CRLF line ends, including one after the last line, while the clipboard
        // copy uses LF.
        if (TextExport::writeUtf8(path, lines.join("\r\n") + "\r\n", &error))
            SMS(NM(100001316));
        else
            SMS(error);
    } else if (answer == MsgResult::Retry) {
        QApplication::clipboard()->setText(lines.join("\n") + "\n");
        SMS(NM(100001317));
    }
}

// Writes a plain-text table of the song list exactly as shown: its visible columns in their order,
// and its filtered and sorted rows.
void ExchangeCommands::ExportTextInfo() {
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
    // This export is written as UTF-16, while the song and list exports are written as UTF-8.
    if (TextExport::writeUtf16(
            path,
            TextExport::columnOverview(m_host.songTable(), m_host.shownSongRows(), columns, right),
            &error))
        SMS(NM(100001305));
    else
        SMS(error);
}

// Reads each chosen text file as a chords-over-lyrics sheet and appends the resulting songs in one
// step, naming each song after its file's complete base name.
void ExchangeCommands::importChordSheets() {
    if (refusedWhileRunning())
        return;
    const QStringList files = chooseFilesToImport(NM(100090017), NM(100090019) + "|*.txt;*.TXT");
    if (files.isEmpty())
        return;
    QList<QStringList> rows;
    QStringList failures;
    for (const QString& path : files) {
        QFile file(path);
        // A file larger than XmlSongImport::MaxBytes is skipped before it is opened; skipped and
        // unopenable files are listed together after the import.
        if (file.size() > XmlSongImport::MaxBytes || !file.open(QIODevice::ReadOnly)) {
            failures.append(QDir::toNativeSeparators(path));
            continue;
        }
        const ChordSheet::Song song = ChordSheet::readSong(TextExport::decodeText(file.readAll()),
                                                           QFileInfo(path).completeBaseName());
        rows.append(ChordSheet::songRecord(song));
    }
    // The songs read are appended even when some files failed.
    appendExchangedSongs(rows);
    if (!failures.isEmpty())
        SMS(NM(100090020) + "\n" + failures.join("\n"));
}

// Converts the clipboard's chords-over-lyrics text into song text and inserts it at the editor's
// cursor; a clipboard of only whitespace is refused.
void ExchangeCommands::pasteChordSheet() {
    const QString text = QApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        SMS(NM(100090021));
        return;
    }
    QString converted = ChordSheet::toSongText(text);
    // Windows line ends become "\n" before insertion, so the editor receives one line-end form.
    converted.replace("\r\n", "\n");
    m_host.insertIntoEditor(converted);
}
