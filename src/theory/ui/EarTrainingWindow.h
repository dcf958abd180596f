#pragma once
// TForm30, ear training: plays a few random notes on the shared generator; the user finds them
// in order on a two-octave keyboard, with hints that reveal the answers.

#include "theory/EarTraining.h"

#include <QDialog>
#include <QVector>

class KeyboardStrip;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TMidiGen;

class TForm30 : public QDialog {
    Q_OBJECT
public:
    TForm30(TMidiGen& midi, const QString& settingsFile, QWidget* parent = nullptr);

    // The main window's twelve key names ("Podle programu").
    void setKeyNames(const QStringList& names);
    // Exercises drawn from now on follow this seed (tests).
    void setRandomSeed(unsigned seed) { m_random.seed(seed); }

    // Labels the keyboard for the chosen naming, octave and restrictions; resets the answers.
    void NacistKlapky();
    // "Přehraje nové tóny".
    void newExercise();
    // Plays the current exercise again.
    bool repeat();
    // A key of the keyboard (0..23): plays it and compares it with the next answer.
    void pressKey(int key);
    void Ukaz();
    void UkazJeden();
    void reset();

    const EarTraining::Exercise& exercise() const { return m_exercise; }
    EarTrainingSettings currentSettings() const;
    QString lastPlayed() const { return m_lastPlayed; }

    QComboBox* ComboBox1;       // difficulty
    QComboBox* ComboBox2;       // octave
    QComboBox* ComboBox3;       // instrument
    QLineEdit* Edit1;           // speed
    QCheckBox* CheckBox1;       // "Jen jedna oktáva"
    QCheckBox* CheckBox2;       // "Jen základní tóny"
    QCheckBox* CheckBox3;       // "Postupné"
    QRadioButton* RadioButton1; // sharps
    QRadioButton* RadioButton2; // flats
    QRadioButton* RadioButton3; // the program's names
    QRadioButton* RadioButton4; // "Vzestupně"
    QRadioButton* RadioButton5; // "Sestupně"
    KeyboardStrip* Keyboard;
    QLabel* Label4;                // "4" over the first octave
    QLabel* Label5;                // "5" over the second octave
    QVector<QLabel*> answerKeys;   // Shape1..Shape10
    QVector<QLabel*> answerLabels; // Answer1..Answer10
    QLabel* LabelResult;
    QPushButton* SpeedButton1; // "Přehraje nové tóny"
    QPushButton* SpeedButton2; // "Zopakuje přehrávání"
    QPushButton* SpeedButton3; // "Nápověda - ukáže všechny tóny"
    QPushButton* SpeedButton4; // "Nápověda - ukáže další tón"
    QPushButton* Button1;      // "Reset"
    QPushButton* Button2;      // "Zavřít"

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Shapes();
    void NastaveniZvuku();
    void showAnswers();
    void apply(const EarTrainingSettings& settings);
    void speedLeft();

    TMidiGen& m_midi;
    QStringList m_keyNames;
    QStringList m_display;
    EarTraining::Exercise m_exercise;
    std::mt19937 m_random;
    QString m_lastPlayed;
    bool m_loading = false;
};
