/*
 * Ties the editor text to the song it was loaded from and writes edits back into that song. `load`
 * records a persistent index into the songs model and a snapshot of the text; `flushEditor` and
 * `pendingEdit` compare the current text with that snapshot and act only when it differs and the
 * song still exists. `UlozeniMemoDoDatabaze`, `ExitMemo1` and `ExterniEditor` all build on
 * `flushEditor`, while `rendered` refreshes quick words, variable captions and the open-file
 * action. The file opener gets the shared starter at construction and again from
 * `setExternalStarter`.
 */
#include "editor/ui/EditorPageController.h"

#include "database/SongDatabase.h"
#include "editor/ExternalPrograms.h"
#include "editor/ui/EditorPage.h"
#include "platform/StringTableModel.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookFile.h"
#include "songtext/ChordNames.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The editor's text as a song text: paragraph breaks become CR LF. The raw text keeps
// non-breaking spaces, which the plain text would turn into ordinary ones.
QString songTextOf(const QPlainTextEdit& editor) {
    // Both Unicode separators become CR LF, so "a" U+2029 "b" turns into "a\r\nb", the form stored
    // in the song table.
    QString text = editor.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

} // namespace

EditorPageController::EditorPageController(EditorPageHost& host, EditorPage* page,
                                           StringTableModel* songs, const QString& settingsFile,
                                           QObject* parent)
    : QObject(parent), m_host(host), m_page(page), m_songs(songs), m_settingsFile(settingsFile),
      m_starter(std::make_shared<ExternalStarter>(ExternalStarter::real())),
      m_fileOpener(new AttachedFileOpener(*m_starter, this)) {
    // A missing attached file disables the action until a later render enables it again.
    connect(m_fileOpener, &AttachedFileOpener::missing, this, [this] {
        if (m_openFile)
            m_openFile->setEnabled(false);
    });
    connect(m_page, &EditorPage::exited, this, [this] { ExitMemo1(); });
}

EditorPageController::~EditorPageController() = default;

void EditorPageController::setOpenFileAction(QAction* openFile) {
    m_openFile = openFile;
}

void EditorPageController::load(int gridRow) {
    const StringTable& songs = m_songs->table();
    // Only grid rows from 1 up to below rowCount load a song. Any other row, such as -1, empties
    // the editor and clears the source, so later flushes store nothing.
    if (gridRow >= 1 && gridRow < songs.rowCount()) {
        m_page->Memo1->setPlainText(songs.cell(column(SongColumn::DB), gridRow));
        // The index sits on the model row that gridRow maps to, so it keeps pointing at the same
        // song when rows are sorted.
        m_source = m_songs->index(StringTableModel::modelRowOf(gridRow), column(SongColumn::DB));
    } else {
        m_page->Memo1->clear();
        m_source = QPersistentModelIndex();
    }
    // The snapshot goes through the same conversion as later reads, so an unedited text compares
    // equal.
    m_snapshot = songTextOf(*m_page->Memo1);
}

bool EditorPageController::flushEditor() {
    // The persistent index follows its song through sorts and is invalid once the song was
    // deleted or the table replaced: an edit of a song that is gone is dropped.
    if (!m_source.isValid())
        return false;
    const QString text = songTextOf(*m_page->Memo1);
    if (text == m_snapshot)
        return false;
    // The source's current model row is mapped back to a grid row at store time, so a sort since
    // loading still hits the right song.
    m_songs->setCell(column(SongColumn::DB), StringTableModel::gridRowOf(m_source.row()), text);
    // With the snapshot updated, a second flush without new typing returns false and does not mark
    // the database unsaved again.
    m_snapshot = text;
    m_host.songTextStored();
    return true;
}

std::optional<DatabaseView::PendingEdit> EditorPageController::pendingEdit() const {
    if (!m_source.isValid())
        return std::nullopt;
    const QString text = songTextOf(*m_page->Memo1);
    if (text == m_snapshot)
        return std::nullopt;
    // Same checks as flushEditor, but nothing is stored and the snapshot is untouched.
    return DatabaseView::PendingEdit{StringTableModel::gridRowOf(m_source.row()), text};
}

void EditorPageController::UlozeniMemoDoDatabaze() {
    // Without a change nothing is stored and the database stays as saved as it was.
    if (flushEditor())
        m_host.clearStatus();
}

bool EditorPageController::ExitMemo1() {
    if (!flushEditor())
        return false;
    // The information is set only when something was stored; takePendingInformation hands it out
    // once and leaves it empty.
    m_pendingInformation = NM(100001299);
    return true;
}

QString EditorPageController::takePendingInformation() {
    return std::exchange(m_pendingInformation, QString());
}

void EditorPageController::HledejTextvMemo(const QString& searched, bool newSearch) {
    m_host.showEditingPage();
    m_page->showSearchHit(searched, newSearch);
}

void EditorPageController::NastavPopiskyPromenne(bool fromWindow, const QString& lookFile,
                                                 const Look& inForce) {
    if (fromWindow) {
        m_page->NastavPopiskyPromenne(inForce);
        return;
    }
    // A fresh Look read from the file; the look in force is not touched.
    Look look;
    NactiVzhled(look, lookFile);
    m_page->NastavPopiskyPromenne(look);
}

void EditorPageController::ExterniEditor() {
    // The edit is stored first, so the table holds the editor's text before the external program
    // starts.
    flushEditor();
    ::ExterniEditor(m_settingsFile, *m_starter);
}

void EditorPageController::RunExterniFile() {
    m_fileOpener->open(m_attachedFile, m_host.openDelay());
}

void EditorPageController::rendered(const Look& look, const QString& attachedFile,
                                    bool attachedFileExists) {
    m_page->showQuickWords(look);
    m_page->NastavPopiskyPromenne(look);
    m_attachedFile = attachedFile;
    if (m_openFile)
        m_openFile->setEnabled(attachedFileExists);
}

void EditorPageController::forgetShownSong() {
    m_page->Memo1->clear();
    m_attachedFile.clear();
}

// Assigned into the shared object, so every holder of the pointer sees the new starter; the opener
// is given it separately.
void EditorPageController::setExternalStarter(const ExternalStarter& starter) {
    *m_starter = starter;
    m_fileOpener->setStarter(starter);
}

void EditorPageController::setChordNames(std::shared_ptr<ChordNameSource> names) {
    m_chordNames = std::move(names);
}
