#pragma once
// TForm10 "Délka linky": asks how many "_" characters "Vložit linku" writes.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

    // The chosen length: 1..200; an empty field gives 30.
    int length() const;

    QLineEdit* Edit1;
    QPushButton* Button1; // "Vložit"
    QPushButton* Button2; // "Storno"
};
