// The main window's side of the editor page: which song its text belongs to, and storing an
// edit back into that song before anything replaces the text or tests the saved flag.
#include "app/ui/MainWindow.h"
#include "database/SongDatabase.h"
#include "platform/StringTableModel.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The editor's text as a song text: paragraph breaks become CR LF. The raw text keeps
// non-breaking spaces, which the plain text would turn into ordinary ones.
QString songTextOf(const QPlainTextEdit& editor) {
    QString text = editor.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

} // namespace

void TForm1::loadEditor(int gridRow) {
    const StringTable& songs = m_songModel->table();
    if (gridRow >= 1 && gridRow < songs.rowCount()) {
        Memo1->setPlainText(songs.cell(column(SongColumn::DB), gridRow));
        m_editorSource = m_songModel->index(StringTableModel::modelRowOf(gridRow),
                                            column(SongColumn::DB));
    } else {
        Memo1->clear();
        m_editorSource = QPersistentModelIndex();
    }
    m_editorSnapshot = songTextOf(*Memo1);
}

bool TForm1::flushEditor() {
    // The persistent index follows its song through sorts and is invalid once the song was
    // deleted or the table replaced: an edit of a song that is gone is dropped.
    if (!m_editorSource.isValid())
        return false;
    const QString text = songTextOf(*Memo1);
    if (text == m_editorSnapshot)
        return false;
    m_songModel->setCell(column(SongColumn::DB),
                         StringTableModel::gridRowOf(m_editorSource.row()), text);
    m_editorSnapshot = text;
    m_database->NezalohovanaDB();
    return true;
}

void TForm1::storeEditorText() {
    flushEditor();
}

std::optional<DatabaseView::PendingEdit> TForm1::pendingEditorEdit() const {
    if (!m_editorSource.isValid())
        return std::nullopt;
    const QString text = songTextOf(*Memo1);
    if (text == m_editorSnapshot)
        return std::nullopt;
    return PendingEdit{StringTableModel::gridRowOf(m_editorSource.row()), text};
}
