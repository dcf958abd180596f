#pragma once
// The metronome on the song page's strip: the tempo bar it drives, the tempo label `Label10`,
// the start/stop button `SpeedButton13` in its flash panel `Panel12` (red on each beat), and
// the settings window TForm13. It owns the metronome; the window connects its menu command
// and Ctrl+P to `RunMetronom` and `KonfiguraceMetronumu`.

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>

class MetronomeController;
class QLabel;
class QSlider;
class QToolButton;
class QWidget;
class TForm13;

class MetronomeStrip : public QObject {
    Q_OBJECT
public:
    // Puts the label and the flash panel into `strip`'s layout right after `tempo`, which gets
    // the metronome's range and stored tempo. `idleColour` is the panel's colour between
    // flashes; the settings window belongs to `dialogParent`.
    MetronomeStrip(QWidget* strip, QSlider* tempo, const QString& settingsFile,
                   std::function<QColor()> idleColour, QWidget* dialogParent);

    MetronomeController& metronome() { return *m_metronome; }
    TForm13* settingsWindow() const { return m_form13; }

    void NactiPopisky();
    // Starts or stops at the tempo bar's tempo; a failed start is reported.
    void RunMetronom();
    void ZastavMetronom();
    // Stops the metronome and opens the settings window with the tempo bar's tempo.
    void KonfiguraceMetronumu();

    QWidget* Panel12;           // the metronome's flash, holding SpeedButton13
    QToolButton* SpeedButton13; // starts and stops the metronome
    QLabel* Label10;            // the metronome's tempo

private:
    void showFlash(bool red);

    MetronomeController* m_metronome; // a child object
    QSlider* m_tempo;
    QString m_settingsFile;
    std::function<QColor()> m_idleColour;
    QWidget* m_dialogParent;
    TForm13* m_form13 = nullptr;
};
