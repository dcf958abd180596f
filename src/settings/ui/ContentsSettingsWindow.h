#pragma once
// TForm42 "Nastavení obsahu": title, order, distance and fonts of the table of contents.

#include "settings/ui/LookDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TForm42 : public LookDialog {
    Q_OBJECT
public:
    explicit TForm42(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    QCheckBox* CheckBox17;
    QCheckBox* CheckBox18;
    QSpinBox* SpinEdit2;
    QPushButton* Button1; // title font ("Font16")
    QPushButton* Button2; // entry font ("Font15")

private:
    void editFont(const QString& key);
};

// The table of contents window (OtevritObsah).
void OtevritObsah(LookOwner& owner, QWidget* parent);
