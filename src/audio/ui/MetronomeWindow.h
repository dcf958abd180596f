#pragma once
// The metronome settings window TForm13: tempo, amplitude, measure and accent, with a test run
// of the edited values. "Uložit" (or Enter) keeps the values, "Storno", Esc or closing puts the
// values it was opened with back.

#include "audio/MetronomeSettings.h"

#include <QDialog>

class MetronomeController;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TForm13 : public QDialog {
    Q_OBJECT
public:
    TForm13(MetronomeController& metronome, QWidget* parent = nullptr);

    void NactiPopisky();
    // Shows the values and remembers them for "Storno".
    void setValues(const MetronomeSettings& settings);
    // The edited values (clamped).
    MetronomeSettings values() const;
    // "Původní": 120 BPM, amplitude 127, 4/4, accent on.
    void Puvodni();
    // "Test": runs the edited values or stops the run.
    void Test();

    QSpinBox* SpinEdit1;  // tempo
    QSpinBox* SpinEdit4;  // amplitude
    QComboBox* ComboBox2; // beats per bar
    QComboBox* ComboBox3; // note value
    QCheckBox* CheckBox1; // accent the first beat
    QPushButton* ButtonTest;
    QPushButton* ButtonPuvodni;
    QPushButton* ButtonStorno;
    QPushButton* ButtonUlozit;

protected:
    void done(int result) override;

private:
    void setTestControlsEnabled(bool enabled);

    MetronomeController& m_metronome;
    MetronomeSettings m_opened;
    QLabel* m_labels[3];
};
