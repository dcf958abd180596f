#pragma once
// The accept / cancel row at the bottom of the program's small dialogs: "Button1" is the default
// button (Enter), "Button2" rejects (Escape does too), both right-aligned.

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

struct DialogButtons {
    QPushButton* accept = nullptr;
    QPushButton* reject = nullptr;
    QHBoxLayout* row = nullptr;
};

// Creates the two buttons on `dialog`. The accept button calls QDialog::accept unless
// `connectAccept` is false (for dialogs that check their fields first).
DialogButtons makeDialogButtons(QDialog* dialog, const QString& acceptText,
                                const QString& rejectText, bool connectAccept = true);
