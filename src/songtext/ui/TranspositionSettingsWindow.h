#pragma once
// TForm3 "Nastavení transpozice": the naming system, the own-choice names, the re-spelling,
// tone and capo switches and the chord separator.

#include "songtext/ChordNames.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(const QString& settingsFile, QWidget* parent = nullptr);

    // Notes the choices, which `exec` puts back after cancel, and shows them in the controls.
    void load(const TranspositionSettings& settings);
    // The choices the controls hold now.
    TranspositionSettings choices() const;
    // Shows the window modally; after cancel the controls are put back to the noted choices.
    int exec() override;

    QComboBox* ComboBox1; // naming system
    std::array<QComboBox*, 6>
        nameLists;             // names for 1, 3, 6, 8, 10, 11 (ComboBox55, 51, 56, 52, 53, 54)
    QList<QLabel*> noteLabels; // "C", "D", "E", "F", "G", "A"
    QCheckBox* CheckBox1;      // "Povoltranspo"
    QCheckBox* CheckBox2;      // "Transpotony"
    QCheckBox* CheckBox3;      // "TranspoKap"
    QComboBox* ComboBox3;      // "Oddznak"
    QPushButton* Button1;      // "Uložit"
    QPushButton* Button2;      // "Storno"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void save();
    TranspositionSettings m_noted;
    QString m_settingsFile;
};
