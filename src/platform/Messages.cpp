/*
 * Wraps Dialogs::instance() with the program's captions. Plain boxes take the application title,
 * and question boxes get button captions from numbered language texts fetched through the
 * installed text source. Until a source is installed, or when it gives an empty text, buttons keep
 * their standard captions. The file also maps opening-failure codes to English texts and opens
 * files or addresses with the desktop's default program.
 */
#include "platform/Messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

namespace {

MessageTextSource textSource;
QString title = QStringLiteral("Kobez Lyravox");

// Returns the empty text when no source is installed, which ask() treats as "no replacement".
QString text(int number) {
    return textSource ? textSource(number) : QString();
}

// Puts the language texts in place of the standard captions of the listed buttons.
MsgResult ask(const QString& caption, const QString& message, MsgType type, MsgButtons buttons,
              MsgResult defaultResult, const QMap<MsgButton, int>& captions,
              std::optional<QPoint> position = std::nullopt) {
    MessageRequest request;
    request.caption = caption;
    request.message = message;
    request.type = type;
    request.buttons = buttons;
    request.defaultResult = defaultResult;
    request.position = position;
    // Only buttons the box shows get a caption. With Yes|No and the standard map, all eight texts
    // are fetched, but only Yes and No enter buttonCaptions.
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        const QString replacement = text(it.value());
        if (buttons.testFlag(it.key()) && !replacement.isEmpty())
            request.buttonCaptions.insert(it.key(), replacement);
    }
    return Dialogs::instance().question(request);
}

// Built once on first use. OK has no entry, so an OK button keeps its standard caption.
const QMap<MsgButton, int>& standardCaptions() {
    static const QMap<MsgButton, int> captions{
        {MsgButton::Yes, 100001114},    {MsgButton::No, 100001115},
        {MsgButton::Cancel, 100001116}, {MsgButton::Abort, 100001117},
        {MsgButton::Retry, 100001118},  {MsgButton::Help, 100001119},
        {MsgButton::All, 100001120},    {MsgButton::Ignore, 100001121},
    };
    return captions;
}

} // namespace

void setMessageTextSource(MessageTextSource source) {
    textSource = std::move(source);
}

void setApplicationTitle(const QString& newTitle) {
    title = newTitle;
}

QString applicationTitle() {
    return title;
}

// Reads the current title, so a setApplicationTitle call affects every later box.
void SMS(const QString& message) {
    Dialogs::instance().message(title, message, MsgType::Information);
}

MsgResult MujMessageDlg(const QString& caption, const QString& message, MsgType type,
                        MsgButtons buttons, MsgResult defaultResult, int) {
    return ask(caption, message, type, buttons, defaultResult, standardCaptions());
}

MsgResult MujMessageDlgProExit(const QString& caption, const QString& message, MsgType type,
                               MsgButtons buttons, MsgResult defaultResult, int helpContext) {
    return MujMessageDlg(caption, message, type, buttons, defaultResult, helpContext);
}

MsgResult MujMessageDlgPosition(const QString& caption, const QString& message, int left, int top,
                                MsgType type, MsgButtons buttons, MsgResult defaultResult, int) {
    return ask(caption, message, type, buttons, defaultResult, standardCaptions(),
               QPoint(left, top));
}

MsgResult MujMessageDlg3(const QString& caption, const QString& message, MsgType type,
                         MsgButtons buttons, MsgResult defaultResult, int) {
    // Only Yes and Retry are relabelled here. Every other button, including No and Cancel, keeps
    // its standard caption.
    return ask(caption, message, type, buttons, defaultResult,
               {{MsgButton::Yes, 100000232}, {MsgButton::Retry, 100000540}});
}

MsgResult MujMessageDlg4(const QString& caption, const QString& message, MsgType type,
                         MsgButtons buttons, MsgResult defaultResult, int) {
    return ask(caption, message, type, buttons, defaultResult,
               {{MsgButton::Yes, 100001183}, {MsgButton::Retry, 100001184}});
}

void FatalMessage(const QString& message) {
    Dialogs::instance().message(title, message, MsgType::Error);
}

QString VratChybovouHlasku(int code) {
    static const QHash<int, const char*> texts = {
        {0, "The operating system is out of memory or resources."},
        {2, "The specified file was not found."},
        {3, "The specified path was not found."},
        {5, "Windows 95 only: The operating system denied access to the specified file."},
        {8, "Windows 95 only: There was not enough memory to complete the operation."},
        {10, "Wrong Windows version."},
        {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
        {12, "Application was designed for a different operating system."},
        {13, "Application was designed for MS-DOS 4.0."},
        {15, "Attempt to load a real-mode program."},
        {16, "Attempt to load a second instance of an application with non-readonly data "
             "segments."},
        {19, "Attempt to load a compressed application file."},
        {20, "Dynamic-link library (DLL) file failure."},
        {26, "A sharing violation occurred."},
        {27, "The filename association is incomplete or invalid."},
        {28, "The DDE transaction could not be completed because the request timed out."},
        {29, "The DDE transaction failed."},
        {30, "The DDE transaction could not be completed because other DDE transactions were "
             "being processed."},
        {31, "There is no application associated with the given filename extension."},
        {32, "Windows 95 only: The specified dynamic-link library was not found."},
    };
    // Codes missing from the table, such as 1, 4 or anything above 32, give the unknown-error
    // text.
    return QString::fromLatin1(texts.value(code, "Unknown error during executing file."));
}

int OtevriVychozimProgramem(const QString& fileOrUrl) {
    // Text without a scheme is taken as a local path, and a relative one is resolved against the
    // current folder. Text with a scheme such as http stays a web address and skips the checks
    // below.
    const QUrl url = QUrl::fromUserInput(fileOrUrl, QDir::currentPath(), QUrl::AssumeLocalFile);
    if (url.isLocalFile()) {
        const QFileInfo info(url.toLocalFile());
        // The folder is checked before the file, so a path in a missing folder reports 3 rather
        // than 2.
        if (!info.dir().exists())
            return 3;
        if (!info.exists())
            return 2;
    }
    // Any refusal by the desktop, whatever its cause, reports 31.
    return QDesktopServices::openUrl(url) ? 33 : 31;
}
