// The XML commands: the program's XML export (with and without tags, and for the phone
// application), the XML import window, the export-import-sort window, and OpenLyrics import and
// export.
#include "exchange/ChordProDatabase.h"
#include "exchange/ChordProExport.h"
#include "exchange/OpenLyrics.h"
#include "exchange/XmlSongExport.h"
#include "exchange/XmlSongTexts.h"
#include "exchange/ui/ExchangeCommands.h"
#include "exchange/ui/ExchangeHost.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "platform/XmlWriter.h"
#include "settings/LanguageTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using StatusColor = DatabaseView::StatusColor;

// Exports the selected songs to an XML file chosen by the user, reporting progress in the status
// bar while the document is built.
void ExchangeCommands::ExportXML(bool stripTags, bool mobile) {
    if (refusedWhileRunning())
        return;
    m_host.stopScrollingAndKaraoke();
    m_host.flushEditor(); // an edit not yet stored is exported too
    FileDialogRequest request;
    // `mobile` takes precedence over `stripTags` for the caption, filter and suffix, so the phone
    // export always writes ".akly".
    request.caption = NM(mobile ? 100001425 : stripTags ? 100001424 : 100000148);
    request.directory = ProgramFolder::path("XML");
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
    // The callback gets the count of songs written so far and updates the status only at multiples
    // of 50, e.g. 50, 100, 150.
    const XmlWriter document = XmlSongExport::document(
        m_host.songTable(), m_host.selectedSongRows(), options, [this](int written) {
            if (written % 50 == 0)
                m_host.showStatus("Export: " + QString::number(written), StatusColor::Black);
        });
    QString error;
    const bool saved = document.save(path, &error);
    // The progress text is cleared whether or not the save succeeded.
    m_host.showStatus(QString(), StatusColor::Black);
    // Success needs both a true result from save and the file present on disk afterwards.
    SMS(saved && QFileInfo::exists(path)
            ? NM(XmlSongTexts::ExportSaved)
            : NM(XmlSongTexts::ExportNotSaved) + " " + QDir::toNativeSeparators(path));
}

// The selection is checked against MobileLimit before any dialog opens; exactly MobileLimit songs
// are still exported.
void ExchangeCommands::exportForMobile() {
    if (m_host.selectedSongRows().size() > XmlSongExport::MobileLimit)
        SMS(NM(XmlSongTexts::MobileLimit));
    else
        ExportXML(false, true);
}

// The import window is created on first use and reused afterwards.
void ExchangeCommands::OtevritImportXML(bool mobile) {
    if (refusedWhileRunning())
        return;
    m_host.stopScrollingAndKaraoke();
    importWindow().OtevritImportXML(mobile);
}

void ExchangeCommands::OtevritExport() {
    if (refusedWhileRunning())
        return;
    exportImportWindow().OtevritExport();
}

// Reads each chosen OpenLyrics file into a song and appends all songs read to a copy of the song
// table, which then replaces the main table.
void ExchangeCommands::importOpenLyrics() {
    if (refusedWhileRunning())
        return;
    const QStringList files = chooseFilesToImport(NM(100090014), NM(100090016) + "|*.xml;*.XML");
    if (files.isEmpty())
        return;
    const ChordProNaming naming = chordNaming();
    QList<ChordProSong> songs;
    QStringList failures;
    for (const QString& path : files) {
        QFile file(path);
        QString error;
        std::optional<ChordProSong> song;
        // A file over OpenLyrics::MaxFileBytes is not opened; its message is the shared too-large
        // text without its last character.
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
    // Only when at least one song was read is the editor flushed and the table replaced, showing
    // the first appended row returned by appendSongs.
    if (!songs.isEmpty()) {
        m_host.flushEditor();
        StringTable table = m_host.songTable();
        const int first = ChordProDatabase::appendSongs(table, songs);
        m_host.replaceSongs(std::move(table), first);
    }
    if (!failures.isEmpty())
        SMS(NM(100090020) + "\n" + failures.join("\n"));
    // The count is shown even when it is 0.
    m_host.showStatus(NM(100091004) + " " + QString::number(songs.size()), StatusColor::Black);
}

// Writes each selected song as its own OpenLyrics .xml file in a folder chosen by the user.
void ExchangeCommands::exportOpenLyrics() {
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
    const ChordProNaming naming = chordNaming();
    QSet<QString> used;
    // Names already in the folder enter `used` lowercased, in the same ".cho" form that
    // fileNameFor works with.
    for (const QString& existing : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        used.insert(QFileInfo(existing).completeBaseName().toLower() + ".cho");
    for (int row : rows) {
        const ChordProSong song = ChordProDatabase::songOfRow(m_host.songTable(), row);
        const QString path =
            QDir(folder).filePath(ChordProExport::fileNameFor(song.name, used).chopped(4) + ".xml");
        QString error;
        // The first failed write ends the export; files already written stay, and no count is
        // shown.
        if (!OpenLyrics::write(song, naming).save(path, &error)) {
            SMS(NM(XmlSongTexts::WriteFailed) + " " + QDir::toNativeSeparators(path));
            return;
        }
    }
    m_host.showStatus(NM(XmlSongTexts::SongsExported) + " " + QString::number(rows.size()),
                      StatusColor::Black);
}
