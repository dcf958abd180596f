#pragma once
// The dialog seam's test double: records every box shown and gives the answers a test queued.
// Installed for its lifetime; unqueued questions get their default result, unqueued file
// choosers, input boxes, print and page-setup dialogs are cancelled.

#include "platform/Dialogs.h"

#include <QQueue>
#include <QStringList>
#include <QVector>

class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        QString caption;
        QString text;
        MsgType type;
        MessageRequest request; // for questions
        bool isQuestion = false;
    };

    ScriptedDialogs() { Dialogs::install(this); }
    ~ScriptedDialogs() override { Dialogs::install(nullptr); }

    QQueue<MsgResult> answers;
    QQueue<std::optional<QString>> inputs;
    QQueue<QString> fileNames; // open, save and folder choosers take from one queue; for a
                               // several-files chooser an entry holds its paths one per line
    QVector<Shown> shown;
    QVector<FileDialogRequest> fileRequests;
    QStringList inputValues;   // the text each input box offered
    QQueue<QFont> fonts;       // font choosers; empty queue cancels
    QQueue<QColor> colors;     // colour choosers; empty queue cancels
    QStringList chooserTitles; // titles of the font and colour choosers shown

    // What the user does in the print dialog: print or cancel, and what the dialog leaves in
    // the printer (an output file makes it the PDF printer; pages 0 keep all pages).
    struct PrintAnswer {
        bool print = true;
        QString outputFile;
        int fromPage = 0;
        int toPage = 0;
        int copies = 1;
    };
    QQueue<PrintAnswer> printAnswers; // empty queue cancels
    QVector<PrintDialogRequest> printRequests;
    QQueue<QPageLayout> pageLayouts;       // page-setup answers; empty queue cancels
    QVector<QPageLayout> pageSetupOffered; // the layout each page-setup dialog opened on

    // Texts of every box shown, in order.
    QStringList texts() const;
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }

    void message(const QString& caption, const QString& text, MsgType type) override;
    MsgResult question(const MessageRequest& request) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& value) override;
    QString openFileName(const FileDialogRequest& request) override;
    QStringList openFileNames(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    QString existingDirectory(const QString& caption, const QString& directory) override;
    std::optional<QFont> chooseFont(const QFont& initial, const QString& title) override;
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title) override;
    bool print(QPrinter& printer, const PrintDialogRequest& request) override;
    std::optional<QPageLayout> pageSetup(const QPageLayout& layout, const QString& title) override;
};
