#pragma once
// The replace window: what to find and what to put instead, for replacing in all song texts
// and for repairing MP3 and file paths.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TForm16 : public QDialog {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);

    QString searchText() const;
    QString replacement() const;

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;     // "Co hledat:"
    QLineEdit* Edit2;     // "Nahradit čím:"
    QPushButton* Button1; // OK
    QPushButton* Button2; // Storno

private:
    // OK takes only a non-empty search text that differs from the replacement.
    void Button1Click();
};
