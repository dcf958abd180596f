// TForm11's commands on the book document and the settings: header and footer and contents
// settings (both restore the look file on "Storno"), RTF export and import of the document,
// the contents as RTF, the song and key list as RTF or text, appending on a new page and the
// clipboard.
#include "platform/Dialogs.h"
#include "platform/RtfWriter.h"
#include "print/PageExport.h"
#include "print/Paginator.h"
#include "print/PrintJob.h"
#include "print/SongKeyListExport.h"
#include "print/ui/PagePrinter.h"
#include "print/ui/PrintPreviewWindow.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookOwner.h"
#include "settings/ui/ContentsSettingsWindow.h"
#include "settings/ui/HeaderFooterWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
constexpr int WindowTitle = 100000532;
constexpr int HeaderFooterChanged = 100000534;
constexpr int ListCaption = 100000542;
constexpr int ListQuestion = 100000543;
constexpr int ListToFile = 100000541;
constexpr int Appended = 100000539;
constexpr int Clipboard = 100000540;
constexpr int RtfFilter = 100080024;
constexpr int ListFilter = 100080139;
constexpr int NotRtf = 100080140;
constexpr int CannotRead = 100080142;
} // namespace

void TForm11::setLookOwner(LookOwner* owner) {
    m_lookOwner = owner;
    refreshState();
}

void TForm11::headerFooterSettings() {
    if (!m_lookOwner)
        return;
    const HeaderFooterSettings before = HeaderFooterSettings::fromLook(m_lookOwner->look());
    TForm12 form(this);
    if (form.edit(*m_lookOwner) == QDialog::Accepted) {
        const HeaderFooterSettings after = HeaderFooterSettings::fromLook(m_lookOwner->look());
        if (after == before)
            return;
        Dialogs::instance().message(NM(WindowTitle), NM(HeaderFooterChanged), MsgType::Information);
        m_job.layout.headerFooter = after;
        rebuild();
        return;
    }
    // "Storno": every value and both fonts back, also in the look file, which the font
    // buttons had already written.
    if (HeaderFooterSettings::fromLook(m_lookOwner->look()) != before) {
        before.toLook(m_lookOwner->look());
        saveLookAndRender(*m_lookOwner);
    }
}

void TForm11::contentsSettings() {
    if (!m_lookOwner)
        return;
    const ContentsSettings before = ContentsSettings::fromLook(m_lookOwner->look());
    TForm42 form(this);
    if (form.edit(*m_lookOwner) == QDialog::Accepted) {
        m_job.layout.contents = ContentsSettings::fromLook(m_lookOwner->look());
        m_settingsChanged = true;
        rebuild();
        return;
    }
    // "Storno": the values back, and the fonts its font buttons had already saved.
    if (ContentsSettings::fromLook(m_lookOwner->look()) != before) {
        before.toLook(m_lookOwner->look());
        saveLookAndRender(*m_lookOwner);
    }
}

void TForm11::exportRtf() {
    const QString path =
        chooseSaveFile("RTF", NM(PrintTexts::BookFileName) + ".rtf", RtfFilter, "rtf");
    if (!path.isEmpty())
        writeBytes(path, toRtf(*markerFreeCopy(m_job.document())));
}

void TForm11::importRtf() {
    FileDialogRequest open;
    open.directory = m_programFolder + "/RTF";
    open.filter = NM(RtfFilter);
    const QString path = Dialogs::instance().openFileName(open);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Dialogs::instance().message(
            NM(WindowTitle), NM(CannotRead) + " " + QDir::toNativeSeparators(path), MsgType::Error);
        return;
    }
    if (!m_job.importRtf(file.readAll())) {
        Dialogs::instance().message(
            NM(WindowTitle), NM(NotRtf) + " " + QDir::toNativeSeparators(path), MsgType::Error);
        return;
    }
    m_undo.clear();
    m_current = 0;
    refreshPages();
}

void TForm11::exportContentsRtf() {
    const QString path =
        chooseSaveFile("RTF", NM(PrintTexts::ContentsFileName) + ".rtf", RtfFilter, "rtf");
    if (!path.isEmpty())
        writeBytes(path, toRtf(*m_job.contentsText()));
}

void TForm11::exportSongList() {
    MessageRequest request;
    request.caption = NM(ListCaption);
    request.message = NM(ListQuestion);
    request.type = MsgType::Confirmation;
    request.buttons = MsgButton::Yes | MsgButton::No | MsgButton::Cancel;
    request.buttonCaptions = {{MsgButton::Yes, NM(ListToFile)},
                              {MsgButton::No, NM(Appended)},
                              {MsgButton::Cancel, NM(Clipboard)}};
    request.defaultResult = MsgResult::Yes;
    switch (Dialogs::instance().question(request)) {
    case MsgResult::Yes: {
        const QString path = chooseSaveFile("RTF", "Seznam.rtf", ListFilter, "rtf");
        // A ".txt" name gets plain text, anything else RTF.
        if (!path.isEmpty())
            writeBytes(path, SongKeyListExport::forFile(path, m_job.songKeyList()));
        return;
    }
    case MsgResult::No:
        appendOnNewPage(m_job.songKeyList());
        return;
    case MsgResult::Cancel:
        copyToClipboard(m_job.songKeyList());
        return;
    default:
        return;
    }
}

void TForm11::appendOnNewPage(const QTextDocument& text) {
    // A forced page break before the text, then the pages anew, the last one shown and the
    // document open for editing with the caret at its end.
    m_job.appendOnNewPage(text);
    m_undo.clear();
    m_current = int(m_job.pages().size()) - 1;
    refreshPages();
    setEditMode(true);
    RxRichEdit3->moveCursor(QTextCursor::End);
}

void TForm11::copyToClipboard(const QTextDocument& text) {
    auto* data = new QMimeData;
    data->setHtml(text.toHtml());
    data->setText(text.toPlainText());
    QApplication::clipboard()->setMimeData(data);
}
