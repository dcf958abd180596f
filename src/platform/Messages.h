#pragma once
// The program's message helpers: the plain box `SMS` and the question family `MujMessageDlg`.
// Button captions come from the language table through a text source installed at start-up.

#include "platform/Dialogs.h"

#include <functional>

// Fetches a language text by number; installed once the language table is loaded.
using MessageTextSource = std::function<QString(int)>;
void setMessageTextSource(MessageTextSource source);

// The caption of every plain message box (the application title).
void setApplicationTitle(const QString& title);
QString applicationTitle();

// A modal box with the text and one OK button.
void SMS(const QString& text);

MsgResult MujMessageDlg(const QString& caption, const QString& message, MsgType type,
                        MsgButtons buttons, MsgResult defaultResult, int helpContext = 0);
// The same box, used by close handlers of windows.
MsgResult MujMessageDlgProExit(const QString& caption, const QString& message, MsgType type,
                               MsgButtons buttons, MsgResult defaultResult, int helpContext = 0);
// The same box placed with its top-left corner at (left, top).
MsgResult MujMessageDlgPosition(const QString& caption, const QString& message, int left, int top,
                                MsgType type, MsgButtons buttons, MsgResult defaultResult,
                                int helpContext = 0);
// Yes and Retry read "save to file" and "copy to clipboard".
MsgResult MujMessageDlg3(const QString& caption, const QString& message, MsgType type,
                         MsgButtons buttons, MsgResult defaultResult, int helpContext = 0);
// Yes and Retry carry the two choices of the colour-legend insert.
MsgResult MujMessageDlg4(const QString& caption, const QString& message, MsgType type,
                         MsgButtons buttons, MsgResult defaultResult, int helpContext = 0);

// The fixed English messages of start-up and of a damaged language table: shown before (or
// instead of) any language text.
void FatalMessage(const QString& text);

// The error text for a failed opening of a file with its associated program, by the code
// that the opening reported (0 to 32; any other code gives the unknown-error text).
QString VratChybovouHlasku(int code);

// Opens a file or a web address with the desktop's default program. Returns 33 on success,
// otherwise the code of the failure (2: file missing, 3: its folder missing, 31: no program
// could open it), for VratChybovouHlasku.
int OtevriVychozimProgramem(const QString& fileOrUrl);
