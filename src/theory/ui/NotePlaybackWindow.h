#pragma once
// TForm14, note playback: 24 note buttons over two octaves that sound the chosen instrument or a
// generated sine tone; it owns the program's shared note generator `MidiGen1`.

#include "theory/NotePlaybackSettings.h"

#include <QDialog>
#include <QVector>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SoundOutput;
class TMidiGen;

class TForm14 : public QDialog {
    Q_OBJECT
public:
    // `sound` carries the synthesiser and the tone output (not owned); `settingsFile` holds the
    // window's settings.
    TForm14(SoundOutput& sound, const QString& settingsFile, QWidget* parent = nullptr);
    ~TForm14() override;

    // The shared note generator.
    TMidiGen& MidiGen1() { return *m_midiGen; }
    // The piano window that "Klavír" shows; without one the button is disabled.
    void setPianoWindow(QWidget* piano);

    // The frequency of note button `index` (0..23) in tone mode.
    static int toneFrequency(int index);
    // The window's values as they stand.
    NotePlaybackSettings currentSettings() const;

    QVector<QPushButton*> noteButtons; // SpeedButton1..SpeedButton24
    QVector<QLabel*> frequencyLabels;  // Label1..Label24
    QComboBox* ComboBox1;              // instrument
    QLineEdit* Edit1;                  // note length in ms
    QLabel* Label25;                   // "Délka tónu (ms)"
    QRadioButton* RadioButton1;        // "Nástroj"
    QRadioButton* RadioButton2;        // "Generovaný tón"
    QPushButton* Button1;              // "Původní"
    QPushButton* Button2;              // "OK"
    QPushButton* Button3;              // "Klavír"

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteClicked(int index);
    void lengthLeft();
    void restoreDefaults();
    void accept() override;

    SoundOutput& m_sound;
    QString m_settingsFile;
    std::unique_ptr<TMidiGen> m_midiGen;
    QWidget* m_piano = nullptr;
};
