#pragma once
// The dialog seam: every message box, question, input box and file chooser of the program goes
// through the one installed `Dialogs` object, so tests can answer them without a person.

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QMap>
#include <QPageLayout>
#include <QPoint>
#include <QString>
#include <optional>

class QPrinter;

enum class MsgType { Warning, Error, Information, Confirmation };

enum class MsgButton : unsigned {
    Yes = 0x1,
    No = 0x2,
    OK = 0x4,
    Cancel = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
    All = 0x80,
    Help = 0x100,
};
Q_DECLARE_FLAGS(MsgButtons, MsgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgButtons)

// The pressed button; None when the box was closed without one (no caller tests it).
enum class MsgResult { None, Yes, No, OK, Cancel, Abort, Retry, Ignore, All };

MsgResult resultOf(MsgButton button);

// One question or message box.
struct MessageRequest {
    QString caption;
    QString message;
    MsgType type = MsgType::Information;
    MsgButtons buttons = MsgButton::OK;
    MsgResult defaultResult = MsgResult::OK;
    QMap<MsgButton, QString> buttonCaptions; // buttons missing here keep their standard caption
    std::optional<QPoint> position;          // top-left on screen; centred when empty
};

struct FileDialogRequest {
    QString caption;
    QString directory; // starting folder
    QString fileName;  // proposed name
    QString filter;    // Delphi-style "Description|*.ext|..." pairs
    QString defaultSuffix;
    bool overwritePrompt = true;
};

// The print dialog: the page count bounds the page range the user may choose.
struct PrintDialogRequest {
    QString caption;
    int pageCount = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A plain box with one OK button.
    virtual void message(const QString& caption, const QString& text, MsgType type) = 0;
    virtual MsgResult question(const MessageRequest& request) = 0;
    // A one-line input box; empty optional when cancelled.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& value) = 0;
    // File choosers return the empty text when cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QStringList openFileNames(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    virtual QString existingDirectory(const QString& caption, const QString& directory) = 0;
    // Font and colour choosers with their window titles: empty when cancelled.
    virtual std::optional<QFont> chooseFont(const QFont& initial, const QString& title) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial, const QString& title) = 0;
    // The print dialog on `printer`: the user chooses the printer, the copies and the page
    // range, which the printer then holds. True to print.
    virtual bool print(QPrinter& printer, const PrintDialogRequest& request) = 0;
    // The page-setup dialog on a page layout (paper, orientation, margins): the chosen layout,
    // empty when cancelled.
    virtual std::optional<QPageLayout> pageSetup(const QPageLayout& layout,
                                                 const QString& title) = 0;

    // The installed implementation. Until one is installed, a headless implementation
    // writes messages to stderr and answers every question with its default result.
    static Dialogs& instance();
    // Installs `dialogs` (not owned); nullptr restores the headless default.
    static void install(Dialogs* dialogs);
};

// Used where no window system is wanted (command-line tool, before start-up): messages go to
// stderr, questions get their default result, choosers, print and page setup are cancelled.
class HeadlessDialogs : public Dialogs {
public:
    void message(const QString& caption, const QString& text, MsgType type) override;
    MsgResult question(const MessageRequest& request) override;
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QStringList openFileNames(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    QString existingDirectory(const QString&, const QString&) override { return {}; }
    std::optional<QFont> chooseFont(const QFont&, const QString&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&, const QString&) override {
        return std::nullopt;
    }
    bool print(QPrinter&, const PrintDialogRequest&) override { return false; }
    std::optional<QPageLayout> pageSetup(const QPageLayout&, const QString&) override {
        return std::nullopt;
    }
};

// Translates a Delphi-style filter ("Text|*.txt|All|*.*") into a Qt name filter list.
QString qtNameFilter(const QString& delphiFilter);
