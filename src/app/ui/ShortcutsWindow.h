#pragma once
// TForm33: the overview of the program's keyboard shortcuts in three read-only columns.

#include <QDialog>
#include <functional>

class QKeySequence;
class QPlainTextEdit;
class QPushButton;

class TForm33 : public QDialog {
    Q_OBJECT
public:
    explicit TForm33(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1; // main window keys
    QPlainTextEdit* Memo2; // further keys
    QPlainTextEdit* Memo3; // editor keys
    QPushButton* Button1;  // "OK"

    // Fills the title and the columns from the language table.
    void NactiPopisky();

    // Tells which keys of the main window work now; the lines of the other keys are greyed.
    void setKeyActive(std::function<bool(const QKeySequence&)> isActive);

private:
    void greyInactiveKeys();
    std::function<bool(const QKeySequence&)> m_isActive;
};
