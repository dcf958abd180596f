#pragma once
// TForm29, intervals and chords: the intervals of the octave beside a three-octave keyboard;
// the user marks intervals (or keys) above a first tone, or picks a chord type or a scale, and
// sees and hears the chord they form.

#include <QDialog>
#include <QVector>

class KeyboardStrip;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TMidiGen;

class TForm29 : public QDialog {
    Q_OBJECT
public:
    TForm29(TMidiGen& midi, const QString& settingsFile, QWidget* parent = nullptr);

    // The main window's twelve key names ("Podle programu").
    void setKeyNames(const QStringList& names);

    // `VyberRadek`: marks or unmarks an interval row (0-based).
    void VyberRadek(int row);
    // Reloads the table: names for the first tone, every mark cleared.
    void NactiZaznamy();
    void OdbarvitVse();
    // `SlozAkord`: marks the chosen chord type on the first tone.
    void SlozAkord();
    // Plays the marked tones together.
    bool playChord();

    QList<int> markedRows() const;
    // The chord the marks form as shown: root and suffix labels.
    QString chordName() const;
    // The note names the window uses now (by the accidental choice).
    QStringList toneNames() const;

    QTableWidget* AdvStringGrid1;
    QComboBox* ComboBox1;       // first tone
    QComboBox* ComboBox2;       // scale
    QComboBox* ComboBox3;       // chord type
    QRadioButton* RadioButton1; // "# - jen křížky"
    QRadioButton* RadioButton2; // "b - jen béčka"
    QRadioButton* RadioButton3; // "Podle programu"
    QRadioButton* RadioButton4; // "dur"
    QRadioButton* RadioButton5; // "mol"
    QCheckBox* CheckBox1;       // "Kontrola na 7 tónů"
    QCheckBox* CheckBox2;       // "Automatické přepínání"
    QPushButton* Button1;       // "Odznačit"
    QPushButton* Button2;       // "Základ dur"
    QPushButton* Button3;       // "Základ mol"
    QPushButton* Button4;       // "Přehrát akord"
    QPushButton* Button5;       // "Zavřít"
    QGroupBox* GroupBox1;       // "Akord"
    QLabel* Label1;             // chord root
    QLabel* Label2;             // chord suffix
    KeyboardStrip* Keyboard;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Prepocitej();
    void ObarvitKlavesu();
    void HideKlapky();
    void HotoveAkordy();
    void NastavCombo();
    void NactiStupnice();
    void markScale(int index);
    void keyPressed(int key);
    void setMark(int row, bool on);
    bool isMarked(int row) const;

    TMidiGen& m_midi;
    QString m_settingsFile;
    QStringList m_keyNames;
    QStringList m_scaleTypes;
    QList<int> m_chordTones; // semitones of the chosen chord type, -1 entries none
    bool m_reloading = false;
};
