#pragma once
// The effects player window TForm19: the home of the MP3 player, with its Play, Pause and Stop
// buttons, the section and position sliders, tempo and key, the recording's information, the
// delay, repeat, device and volume controls. The window shows what PlayerEngine reports.

#include <QDialog>

class EffectsPlayerHost;
class PlayerEngine;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class SpectrumPanel;

class TForm19 : public QDialog {
    Q_OBJECT
public:
    TForm19(PlayerEngine& engine, const QString& settingsFile, QWidget* parent = nullptr);

    // Applies the language texts.
    void NactiPopisky();
    // Writes the window's settings (at program exit).
    void saveSettings();
    // Shows the engine's state, times and information.
    void refresh();
    // The main window's side: transposition and fretboards. Without it those buttons are off.
    void setHost(EffectsPlayerHost* host);
    // The shown song's transposition changed: with CheckBox1 on, the semitones follow it.
    void transpositionChanged();
    // The semitones that play a recording in the key its song is shown in: the offset taken
    // the shorter way round (+7 plays as -5), which changes the sound least.
    static int followingShift(int offset);

    QPushButton* SpeedButton5; // Play
    QPushButton* SpeedButton6; // Pause
    QPushButton* SpeedButton7; // Stop
    QSlider* RxSlider1;        // section start, %
    QSlider* RxSlider2;        // section end, %
    QSlider* RxSlider6;        // position, %
    QSlider* RxSlider3;        // tempo change, %
    QComboBox* ComboBox1;      // original key
    QSpinBox* RxSpinEdit1;     // semitones
    QLabel* Label11;           // new key
    QLabel* Label15;           // status
    QLabel* Label5;            // time
    QLabel* Label3;            // section start / total
    QLabel* Label4;            // section end / total
    QLabel* Label18;           // title
    QLabel* Label23;           // artist
    QLabel* Label24;           // album
    QLabel* Label28;           // file
    QLabel* Label25;           // bit rate
    QComboBox* ComboBox3;      // delayed start
    QCheckBox* CheckBox2;      // repeat
    QComboBox* ComboBox2;      // device
    QPushButton* ButtonObnov;  // re-open the devices
    QSlider* TrackBar1;        // MP3 volume
    QPushButton* ButtonZavrit;
    // Tools (EffectsPlayerTools.cpp): sample rate, spectrum, equaliser and recording.
    QSlider* RxSlider4;        // sample rate, 12,000..60,000 Hz
    QLabel* LabelFrekvence;    // the sample rate shown
    SpectrumPanel* Panel1;     // spectrum
    QCheckBox* RxSwitch1;      // spectrum on
    QCheckBox* RxSwitch3;      // equaliser on
    QSlider* TrackBar2;        // 125 Hz, -10 (top, +10 dB) .. 10
    QSlider* TrackBar3;        // 1 kHz
    QSlider* TrackBar4;        // 8 kHz
    QPushButton* ButtonEQ0;    // all bands to 0
    QPushButton* SpeedButton8; // Rec
    QComboBox* ComboBox4;      // MP3 bit rate of a recording
    // Key and buttons (EffectsPlayerKeys.cpp).
    QLabel* LabelTempo;               // "Tempo = x"
    QCheckBox* CheckBox1;             // the semitones follow the song's transposition
    QPushButton* ButtonTranspoziceDolu;
    QPushButton* ButtonTranspoziceNahoru;
    QPushButton* ButtonTranspoziceOriginal;
    QPushButton* ButtonHmatniky;      // fretboards and scales
    QPushButton* ButtonReset;         // tempo, rate and key back to the recording's own
    QLabel* StartMarker;              // red "I" over the position slider at the section start
    QLabel* EndMarker;                // ... and at its end
    // Places the two markers over the position slider at the section's start and end.
    void NastavZarazky();
    // "Reset": tempo 0, rate 44,100 Hz, the recording's own key, semitones 0 (or following).
    void Reset();

    // The spectrum: started with playback while its switch is on, ended by Stop.
    void VytvorSpekAnal();
    void UkonciSpekAnal();
    // One tick of the spectrum timer: a copy of the latest spectrum drawn on this thread.
    void spectrumTick();
    // Band `band` (0..2) to slider position `position` (gain = -position dB) when on.
    void UpdateEQ(int band, int position);
    // All three positions applied (switch on) or every gain 0 (off).
    void NastaveniEQ();
    // "0": the sliders and gains to 0.
    void ResetEQ();
    // "Rec": asks for the file and records the section into it.
    void SpeedButton8Click();

    // "C" with -1 gives "H/B": the key `shift` semitones from key box item `index`.
    static int shiftedKey(int index, int shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDevices();
    void sectionStartChanged(int value);
    void sectionEndChanged(int value);
    void ComboBoxZmena();
    void showInformation();
    int buildTools(class QGridLayout* grid, int row);
    void wireTools();
    void loadToolSettings();
    void NactiPopiskyTools();
    int buildKeys(class QGridLayout* grid, int row);
    QWidget* buildPositionRow();
    void wireKeys();
    void NactiPopiskyKeys();
    void showButtonsOfHost();

    PlayerEngine& m_engine;
    EffectsPlayerHost* m_host = nullptr;
    QString m_settingsFile;
    QLabel* m_captions[8];
    QLabel* m_toolCaptions[4];
    QTimer* m_spectrumTimer;
    bool m_updating = false;
    QString m_shownPath;
};
