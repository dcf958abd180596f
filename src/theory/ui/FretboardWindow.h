#pragma once
// TForm18, fretboards and scales: the fretboard of a six-, four- or five-string instrument in
// any tuning with every fret named, chosen notes or a scale marked in colour, and strings, frets
// and scales played on the shared note generator.

#include "theory/Fretboard.h"

#include <QDialog>
#include <QVector>
#include <functional>

class FretboardPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TForm23;
class TMidiGen;

class TForm18 : public QDialog {
    Q_OBJECT
public:
    TForm18(TMidiGen& midi, const QString& settingsFile, QWidget* parent = nullptr);
    ~TForm18() override;

    // The main window's twelve key names and its current key index (for "Automaticky
    // nastavovat tón podle aktuální písně").
    void setKeyNames(const QStringList& names);
    void setSongKey(std::function<int()> songKey) { m_songKey = std::move(songKey); }

    // Standard tuning of the chosen instrument ("Základní nastavení", instrument change).
    void NactiNastroj();
    // The saved settings (on opening).
    void NactiNastroj2();
    void NactiRadek();
    void ZobazStupnice();
    // Plays a note string on the generator.
    bool Prehraj(const QString& notes);

    // The window's values as they stand (written when the user keeps the changes).
    FretboardSettings currentSettings() const;
    bool changed() const { return m_changed; }
    // The label of fret k (1..16) of string s (1..6).
    QLabel* fretLabel(int string, int fret) const;
    int visibleStrings() const;
    TForm23* noteOverview() const { return m_overview; }

    QComboBox* ComboBox1;              // instrument
    QVector<QComboBox*> stringNotes;   // ComboBox2..ComboBox7
    QVector<QComboBox*> stringOctaves; // ComboBox10..ComboBox15
    QVector<QToolButton*> stringPlay;  // SpeedButton1..SpeedButton6
    QVector<QLabel*> fretLabels;       // Label1..Label96
    QComboBox* ComboBox8;              // "Ukázat vybrané tóny na hmatníku"
    QComboBox* ComboBox9;              // MIDI instrument
    QComboBox* ComboBox16;             // scale type
    QComboBox* ComboBox17;             // scale root
    QComboBox* ComboBox18;             // playing octave
    QLabel* Label99;                   // scale line
    QCheckBox* CheckBox1;              // "Automaticky zobrazovat stupnice"
    QCheckBox* CheckBox2;              // "Automaticky nastavovat tón podle aktuální písně"
    QPushButton* Button1;              // "Základní nastavení"
    QPushButton* Button2;              // "Přehraj všechny struny"
    QPushButton* Button3;              // "Přehraj stupnici"
    QPushButton* Button4;              // "Nová stupnice"
    QPushButton* Button5;              // "Smazat stupnici"
    QPushButton* Button6;              // "Přehled not"
    QPushButton* Button7;              // "Barva hmatníku"
    QPushButton* Button8;              // "Uložit"
    QPushButton* Button9;              // "Storno"
    FretboardPanel* Panel1;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut(int instrument, const std::array<int, 6>& notes, const std::array<int, 6>& octaves);
    void NactiUlozeneNastaveni();
    void markNote(int index);
    void paintStringBox(QComboBox* box, const QColor& colour);
    void playString(int string);
    void playAllStrings();
    void newScale();
    void deleteScale();
    void chooseColour();
    void showOverview();
    void setChanged() {
        if (!m_loading)
            m_changed = true;
    }
    int pitchOfString(int string) const;

    TMidiGen& m_midi;
    QString m_settingsFile;
    QStringList m_keyNames;
    QStringList m_names;   // name list (120)
    QStringList m_pitches; // pitch list (120)
    std::function<int()> m_songKey;
    QString m_colourName = "clGreen";
    bool m_changed = false;
    bool m_loading = false;
    TForm23* m_overview = nullptr;
};
