#pragma once
// TForm28 "Takt a rytmus": the time signature, the rhythm and the form of the text that
// "Vložit takt a rytmus" writes.

#include "editor/TimeAndRhythm.h"

#include <QDialog>
#include <array>

class QComboBox;
class QPushButton;
class QRadioButton;

class TForm28 : public QDialog {
    Q_OBJECT
public:
    explicit TForm28(QWidget* parent = nullptr);

    TimeAndRhythm choice() const;

    QComboBox* ComboBox1; // numerator: empty, 1..32
    QComboBox* ComboBox2; // denominator: empty, 1, 2, 4, 8, 16, 32
    QComboBox* ComboBox3; // rhythm
    // "Vložit jako:": plain text, highlighted text, note 1, note 2.
    std::array<QRadioButton*, 4> RadioButton{};
    QPushButton* Button1; // "Vložit"
    QPushButton* Button2; // "Storno"
};
