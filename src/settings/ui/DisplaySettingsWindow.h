/*
 * Declares TForm5, a LookDialog whose public members are the controls its constructor creates and
 * binds to look keys. The check box members are filled in through a table of switch numbers, so
 * each member here needs a matching table entry. shown() overrides LookDialog's hook for enabled
 * states. The two private click handlers couple CheckBox10 and CheckBox24 with their dependent
 * switches.
 */
#pragma once
// TForm5 "Nastavení zobrazení zpěvníku": the display switches and values of the look.

#include "settings/ui/LookDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

class TForm5 : public LookDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QCheckBox* CheckBox7;
    QCheckBox* CheckBox8;
    QCheckBox* CheckBox9;
    QCheckBox* CheckBox10;
    QCheckBox* CheckBox11;
    QCheckBox* CheckBox12;
    QCheckBox* CheckBox13;
    QCheckBox* CheckBox14;
    QCheckBox* CheckBox15;
    QCheckBox* CheckBox19;
    QCheckBox* CheckBox20;
    QCheckBox* CheckBox21;
    QCheckBox* CheckBox22;
    QCheckBox* CheckBox23;
    QCheckBox* CheckBox24;
    QCheckBox* CheckBox25;
    QCheckBox* CheckBox26;
    QCheckBox* CheckBox30;
    QLineEdit* Edit1;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QSpinBox* SpinEdit1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QComboBox* ComboBox4;
    QComboBox* ComboBox5;
    QComboBox* ComboBox6;

protected:
    // Called by LookDialog after values are loaded or reset.
    void shown() override;

private:
    void CheckBox10Click();
    void CheckBox24Click();
};

// The display settings action (Vzhled_Nastaveni).
void OtevriNastaveniVzhledu(LookOwner& owner, QWidget* parent);
