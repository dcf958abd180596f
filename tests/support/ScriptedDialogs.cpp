/*
 * Each override logs what the code under test asked for in a public vector and answers from a
 * queue the test filled; an empty queue yields the default result or a cancel. The open, save,
 * several-files and folder choosers all go through openFileName, so they share one answer queue
 * and one request log.
 */
#include "support/ScriptedDialogs.h"

#include <QPrinter>

QStringList ScriptedDialogs::texts() const {
    QStringList result;
    for (const Shown& s : shown)
        result << s.text;
    return result;
}

void ScriptedDialogs::message(const QString& caption, const QString& text, MsgType type) {
    // A plain message enters the log with an empty request and isQuestion false, so tests can tell
    // it from a question.
    shown.append({caption, text, type, {}, false});
}

MsgResult ScriptedDialogs::question(const MessageRequest& request) {
    shown.append({request.caption, request.message, request.type, request, true});
    return answers.isEmpty() ? request.defaultResult : answers.dequeue();
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& caption, const QString& prompt,
                                                 const QString& value) {
    // Input boxes count as questions in the log but carry no request and the Information type; the
    // offered value goes to inputValues instead.
    shown.append({caption, prompt, MsgType::Information, {}, true});
    inputValues.append(value);
    return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
}

QString ScriptedDialogs::openFileName(const FileDialogRequest& request) {
    fileRequests.append(request);
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QStringList ScriptedDialogs::openFileNames(const FileDialogRequest& request) {
    const QString names = openFileName(request);
    // One queued entry such as "a.txt\nb.txt" becomes two paths; an empty entry or an empty queue
    // becomes no paths.
    return names.isEmpty() ? QStringList() : names.split(u'\n');
}

QString ScriptedDialogs::saveFileName(const FileDialogRequest& request) {
    return openFileName(request);
}

QString ScriptedDialogs::existingDirectory(const QString& caption, const QString& directory) {
    // Only caption and directory are filled, so a folder chooser is logged alongside the other
    // file choosers.
    FileDialogRequest request;
    request.caption = caption;
    request.directory = directory;
    return openFileName(request);
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont&, const QString& title) {
    chooserTitles << title;
    return fonts.isEmpty() ? std::nullopt : std::optional<QFont>(fonts.dequeue());
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor&, const QString& title) {
    chooserTitles << title;
    return colors.isEmpty() ? std::nullopt : std::optional<QColor>(colors.dequeue());
}

bool ScriptedDialogs::print(QPrinter& printer, const PrintDialogRequest& request) {
    printRequests.append(request);
    if (printAnswers.isEmpty())
        return false;
    const PrintAnswer answer = printAnswers.dequeue();
    if (!answer.outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer.outputFile);
    }
    // A positive fromPage selects that page range; otherwise the printer is reset to all pages
    // with 0..0, so a range from an earlier answer does not stay on a reused printer.
    if (answer.fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(answer.fromPage, answer.toPage);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
        printer.setFromTo(0, 0);
    }
    printer.setCopyCount(answer.copies);
    return answer.print;
}

std::optional<QPageLayout> ScriptedDialogs::pageSetup(const QPageLayout& layout,
                                                      const QString& title) {
    chooserTitles << title;
    pageSetupOffered.append(layout);
    return pageLayouts.isEmpty() ? std::nullopt : std::optional<QPageLayout>(pageLayouts.dequeue());
}
