#pragma once
// The sound card settings TForm39: the player's output device and the MIDI output, each with a
// button that re-opens its list.

#include <QDialog>

class MidiDeviceChoice;
class PlayerEngine;
class QComboBox;
class QLabel;
class QPushButton;

class TForm39 : public QDialog {
    Q_OBJECT
public:
    // `midi` may be nullptr (no MIDI generator): the list then holds "NO Device".
    TForm39(PlayerEngine& engine, MidiDeviceChoice* midi, const QString& settingsFile,
            QWidget* parent = nullptr);

    void NactiPopisky();

    QComboBox* ComboBox3; // sound card
    QPushButton* Button2; // "Obnov" of the sound card
    QComboBox* ComboBox1; // MIDI device
    QPushButton* Button3; // "Obnov" of the MIDI device
    QPushButton* Button1; // "OK"

private:
    void fillDevices();
    void fillMidi(int select);

    PlayerEngine& m_engine;
    MidiDeviceChoice* m_midi;
    QString m_settingsFile;
    QLabel* m_cardLabel;
    QLabel* m_midiLabel;
};
