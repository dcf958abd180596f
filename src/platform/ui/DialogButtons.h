#pragma once
// The button rows at the bottom of the program's small dialogs: the accept / cancel row, where
// "Button1" is the default button (Enter) and "Button2" rejects (Escape does too), and the row
// of a dialog with one button; the buttons are right-aligned.

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

struct DialogButtons {
    QPushButton* accept = nullptr;
    QPushButton* reject = nullptr;
    QHBoxLayout* row = nullptr;
};

// Creates the two buttons on `dialog`. The accept button calls QDialog::accept unless
// `connectAccept` is false (for dialogs that check their fields first).
DialogButtons makeDialogButtons(QDialog* dialog, const QString& acceptText,
                                const QString& rejectText, bool connectAccept = true);

// Lays `dialog` out as `content` above a row with `button` at its right.
void layOutAboveButton(QDialog* dialog, QWidget* content, QPushButton* button);
