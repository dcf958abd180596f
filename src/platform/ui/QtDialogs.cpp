/*
 * Implements the program's dialog calls with modal Qt dialogs, each parented to whichever window
 * is active at the moment of the call. Helpers in the anonymous namespace turn the program's
 * message types and buttons into QMessageBox icons and standard buttons, and build a file dialog
 * from a FileDialogRequest; each of the three file methods then sets its own file mode and runs
 * it. Every method blocks until the user closes its dialog, and a cancel becomes an empty string
 * or list, std::nullopt, false or MsgResult::None.
 */
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>

namespace {

QMessageBox::Icon iconOf(MsgType type) {
    switch (type) {
    case MsgType::Warning:
        return QMessageBox::Warning;
    case MsgType::Error:
        return QMessageBox::Critical;
    case MsgType::Information:
        return QMessageBox::Information;
    case MsgType::Confirmation:
        return QMessageBox::Question;
    }
    // Reached only by a value outside the listed cases, which then shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton standardButton(MsgButton button) {
    switch (button) {
    case MsgButton::Yes:
        return QMessageBox::Yes;
    case MsgButton::No:
        return QMessageBox::No;
    case MsgButton::OK:
        return QMessageBox::Ok;
    case MsgButton::Cancel:
        return QMessageBox::Cancel;
    case MsgButton::Abort:
        return QMessageBox::Abort;
    case MsgButton::Retry:
        return QMessageBox::Retry;
    case MsgButton::Ignore:
        return QMessageBox::Ignore;
    case MsgButton::All:
        return QMessageBox::YesToAll;
    case MsgButton::Help:
        return QMessageBox::Help;
    }
    return QMessageBox::NoButton;
}

// Fixes which flags question() looks at and the order in which it adds their buttons; a flag
// missing here never gets a button.
constexpr MsgButton allButtons[] = {MsgButton::Yes,    MsgButton::No,    MsgButton::OK,
                                    MsgButton::Cancel, MsgButton::Abort, MsgButton::Retry,
                                    MsgButton::Ignore, MsgButton::All,   MsgButton::Help};

// May be null when no window of the program has focus; the dialog then opens as a top-level window
// of its own.
QWidget* parentWindow() {
    return QApplication::activeWindow();
}

QString selectedFilterOrEmpty(const FileDialogRequest& request) {
    return request.filter.isEmpty() ? QString() : qtNameFilter(request.filter);
}

// The caller owns the returned dialog: with delete-on-close off, the unique_ptr in each file
// method deletes it only after exec() has returned and the selected files have been read.
QFileDialog* makeFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parentWindow(), request.caption, request.directory,
                                   selectedFilterOrEmpty(request));
    dialog->setAcceptMode(mode);
    dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    // With overwritePrompt false, a save dialog accepts an existing file without asking.
    if (!request.overwritePrompt)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return dialog;
}

} // namespace

void QtDialogs::message(const QString& caption, const QString& text, MsgType type) {
    QMessageBox box(iconOf(type), caption, text, QMessageBox::Ok, parentWindow());
    box.exec();
}

MsgResult QtDialogs::question(const MessageRequest& request) {
    QMessageBox box(iconOf(request.type), request.caption, request.message, QMessageBox::NoButton,
                    parentWindow());
    // Maps each added button back to its flag; the hidden Cancel added below is left out of it, so
    // choosing that button yields MsgResult::None.
    QMap<QAbstractButton*, MsgButton> pressed;
    for (MsgButton b : allButtons) {
        if (!request.buttons.testFlag(b))
            continue;
        QPushButton* button = box.addButton(standardButton(b));
        if (request.buttonCaptions.contains(b))
            button->setText(request.buttonCaptions.value(b));
        pressed.insert(button, b);
        // resultOf turns a flag into its answer; a defaultResult that matches none of the added
        // buttons sets no default button here.
        if (resultOf(b) == request.defaultResult)
            box.setDefaultButton(button);
    }
    // A question whose buttons are all choices (none of them "No" or "Cancel") still closes by
    // Escape or the window's close button, with no answer: a hidden button takes those.
    const bool hasRefusal = std::any_of(pressed.keyBegin(), pressed.keyEnd(), [&box](auto* b) {
        const QMessageBox::ButtonRole role = box.buttonRole(b);
        return role == QMessageBox::RejectRole || role == QMessageBox::NoRole;
    });
    // Example: Yes together with All gives two buttons of the Yes role and no refusal, so a hidden
    // Cancel is added and Escape returns MsgResult::None; a question with a single button is left
    // as it is.
    if (pressed.size() > 1 && !hasRefusal) {
        QPushButton* close = box.addButton(QMessageBox::Cancel);
        close->hide();
        box.setEscapeButton(close);
    }
    if (request.position)
        box.move(*request.position);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // clickedButton() is null when the box closed without any button being chosen.
    return clicked && pressed.contains(clicked) ? resultOf(pressed.value(clicked))
                                                : MsgResult::None;
}

std::optional<QString> QtDialogs::inputBox(const QString& caption, const QString& prompt,
                                           const QString& value) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parentWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    // An accepted but empty entry still yields an empty string; only Cancel gives std::nullopt.
    return ok ? std::optional<QString>(text) : std::nullopt;
}

QString QtDialogs::openFileName(const FileDialogRequest& request) {
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(request, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::ExistingFile);
    // value(0) gives an empty string should an accepted dialog report no file.
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

QStringList QtDialogs::openFileNames(const FileDialogRequest& request) {
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(request, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
}

QString QtDialogs::saveFileName(const FileDialogRequest& request) {
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(request, QFileDialog::AcceptSave));
    dialog->setFileMode(QFileDialog::AnyFile);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

QString QtDialogs::existingDirectory(const QString& caption, const QString& directory) {
    return QFileDialog::getExistingDirectory(parentWindow(), caption, directory);
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& initial, const QString& title) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parentWindow(), title);
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial, const QString& title) {
    const QColor color = QColorDialog::getColor(initial, parentWindow(), title);
    // QColorDialog returns an invalid colour on cancel, which becomes std::nullopt.
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

bool QtDialogs::print(QPrinter& printer, const PrintDialogRequest& request) {
    QPrintDialog dialog(&printer, parentWindow());
    if (!request.caption.isEmpty())
        dialog.setWindowTitle(request.caption);
    // The range is at least 1..1: a pageCount of 0 or below gives 1..1, while 12 gives 1..12.
    dialog.setMinMax(1, qMax(1, request.pageCount));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    // On acceptance the dialog has already written the chosen settings into `printer`, which the
    // caller then prints with.
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QPageLayout> QtDialogs::pageSetup(const QPageLayout& layout, const QString& title) {
    // The dialog edits the layout of a printer: the system's default one, or the PDF printer
    // when there is none.
    QPrinter printer;
    // Set before the layout, so the layout's margins are taken as given rather than held to the
    // printer's minimum margins.
    printer.setFullPage(true);
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, parentWindow());
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The edited layout is read back from the local printer before that printer goes out of scope.
    return printer.pageLayout();
}
