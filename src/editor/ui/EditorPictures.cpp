/*
 * Inserts picture tags into the editor. Both commands end in `insertTag`, which focuses the
 * editor, applies the insert at the caret and sets the moved cursor back. `SpeedButton10Click`
 * goes through the picture window, which is created lazily, and uses its saved tag path.
 * `SpeedButton47Click` picks a JPEG and uses it in place when a tag path reaches it. Otherwise,
 * after a confirmation, it copies the file into the image folder. `m_openFolder` keeps where that
 * file dialog starts next time.
 */
#include "editor/ui/EditorPictures.h"

#include "database/PicturePaths.h"
#include "editor/EditorInserts.h"
#include "editor/PictureEdits.h"
#include "editor/ui/PictureWindow.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

EditorPictures::EditorPictures(QPlainTextEdit* editor, QString programFolder, QObject* parent)
    : QObject(parent), m_editor(editor), m_programFolder(std::move(programFolder)) {}

EditorPictures::~EditorPictures() = default;

TForm8* EditorPictures::window() {
    // Created once, parented to the editor's top-level window, and reused afterwards.
    if (!m_window)
        m_window = new TForm8(m_programFolder, m_editor->window());
    return m_window;
}

void EditorPictures::insertTag(const QString& tagPath, bool caretBeforeClosing) {
    m_editor->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = m_editor->textCursor();
    // The flag is passed to the insert as 1 or 0.
    applyInsert(cursor, {PicturePaths::tag(tagPath), caretBeforeClosing ? 1 : 0});
    m_editor->setTextCursor(cursor);
}

void EditorPictures::SpeedButton10Click() {
    TForm8* form = window();
    // Reset before each showing; only an accepted dialog with a non-empty saved path inserts a
    // tag.
    form->reset();
    if (form->exec() != QDialog::Accepted || form->savedTagPath().isEmpty())
        return;
    insertTag(form->savedTagPath(), false);
}

void EditorPictures::SpeedButton47Click() {
    const QString imageFolder = PicturePaths::folder(m_programFolder);
    FileDialogRequest request;
    request.caption = NM(100050060);
    request.directory = m_openFolder.isEmpty() ? imageFolder : m_openFolder;
    request.filter = QStringLiteral("JPEG Image File (*.jpg)|*.jpg");
    request.defaultSuffix = QStringLiteral("jpg");
    const QString file = Dialogs::instance().openFileName(request);
    if (file.isEmpty())
        return;
    const QString chosenFolder = QFileInfo(file).absolutePath();
    const PicturePaths::TagPath inside = PicturePaths::tagPathOf(m_programFolder, file);
    // Ok inserts directly and Unwritable reports and stops. Any other status falls through to the
    // offer to copy the file.
    if (inside.status == PicturePaths::TagPath::Ok) {
        insertTag(inside.path, true);
        m_openFolder = chosenFolder;
        return;
    }
    if (inside.status == PicturePaths::TagPath::Unwritable) {
        SMS(NM(100050061) + u' ' + file);
        m_openFolder = chosenFolder;
        return;
    }
    if (MujMessageDlg(NM(100000014), NM(100001294) + QStringLiteral(" IMAGE. ") + NM(100001701),
                      MsgType::Confirmation, MsgButton::Yes | MsgButton::No,
                      MsgResult::Yes) != MsgResult::Yes) {
        // Declining reports and leaves m_openFolder as it was.
        SMS(NM(100001294) + QStringLiteral(" IMAGE."));
        return;
    }
    m_openFolder = chosenFolder;
    const QString name = QFileInfo(file).fileName();
    // The folder is already remembered here, even when the name cannot be used in a tag.
    if (!PicturePaths::canStandInTag(name)) {
        SMS(NM(100050061) + u' ' + file);
        return;
    }
    const QString target = imageFolder + u'/' + name;
    // An existing file of that name is never overwritten; the command stops with a message.
    if (QFileInfo::exists(target)) {
        SMS(NM(100001702));
        return;
    }
    QString error;
    // mkpath creates the image folder when missing; a copy error text, if any, is appended in
    // parentheses.
    if (!QDir().mkpath(imageFolder) || !PictureEdits::copyFile(file, target, &error)) {
        SMS(NM(100000368) + u' ' + target + (error.isEmpty() ? QString() : " (" + error + u')'));
        return;
    }
    // The copy lies directly in the image folder, so the bare file name serves as the tag path.
    insertTag(name, true);
}
