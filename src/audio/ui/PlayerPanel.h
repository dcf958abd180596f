#pragma once
// The main window's MP3 player: the player engine with the effects player and sound card
// windows, the side panel beside the song view (volume sliders, mute switches, play, pause and
// stop), play, pause and stop on the full-screen bar, the countdown on the quick panel, the
// delay box's link to the engine and the state colours. The window places the panel's widgets,
// runs its commands and tells it the shown song; the panel asks the window for the rest through
// PlayerPanelHost.

#include "audio/EffectsPlayerHost.h"
#include "audio/PlayerHost.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class PlayerEngine;
class PlayerPanelHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QToolButton;
class QWidget;
class TForm19;
class TForm39;

class PlayerPanel final : public QObject, private PlayerHost, private EffectsPlayerHost {
public:
    // `window` parents the effects player and sound card windows; `settingsFile` keeps their
    // settings.
    PlayerPanel(const QString& settingsFile, QWidget* window);
    ~PlayerPanel() override;

    // The side panel beside the song view: master and wave volume with their mute switches,
    // and play, pause and stop (67, 76, 77).
    QWidget* buildSidePanel(QWidget* parent);
    // Play, pause and stop for the full-screen bar (85, 84, 83), in that order.
    QList<QToolButton*> buildFullScreenButtons(QWidget* bar);
    // The delayed start's countdown (Label14), on the quick panel.
    void buildCountdown(QWidget* quickPanel);
    // The panel's own numbered buttons built so far, by number.
    const QHash<int, QToolButton*>& buttons() const { return m_buttons; }

    // Starts the player on the system's outputs with its effects player window, showing on
    // the window through `host`; wires the buttons of the three groups (the window's and the
    // panel's) and keeps the window's delay box (`delayBox`, seconds 0 to 10) and the engine's
    // delay in step. Before it, every command does nothing.
    void start(std::unique_ptr<PlayerPanelHost> host, QComboBox* delayBox);
    // Null until started.
    PlayerEngine* engine() const { return m_engine.get(); }
    TForm19* effectsPlayer() const;
    PlayerState state() const { return m_state; }

    // The shown song's record (empty: no song): the player takes its recording and attached
    // file (a re-render of the same song keeps playing), and the effects player's semitones
    // follow the key it is shown in.
    void songShown(const QStringList& record);

    // Commands
    void play();
    void pause();
    void stop();
    // Switches every player button off.
    void disableButtons();
    // Shows the effects player; a hidden one opens beside the song view.
    void openEffectsPlayer();
    // The sound card settings, made when first asked for.
    void openSoundCard();
    // Opens the song's recording in the desktop's program after the delay, or says it is
    // missing.
    void openRecordingExternally();

    // Applies the language texts.
    void NactiPopisky();
    // Writes the effects player's settings (at program exit).
    void saveSettings();

private:
    // PlayerHost: what the engine shows on the window.
    void showPlayerButtons(const PlayerButtons& buttons) override;
    void showPlayerState(PlayerState state, bool recording) override;
    void showPlayerStatus(const QString& text) override;
    void showCountdown(const QString& text) override;
    void showMediaHints(const QString& mp3Hint, const QString& fileHint, bool fileEnabled) override;
    // EffectsPlayerHost: the window's own commands, as its menu runs them.
    int transpositionOffset() const override;
    void transposeDown() override;
    void transposeUp() override;
    void transposeToOriginal() override;
    void openFretboards() override;

    // The panel's button or else the window's with this number.
    QToolButton* button(int number) const;
    QToolButton* ownButton(QWidget* parent, int number, const char* icon, int hint);
    void triggerAction(const char* name) const;
    void wireButtons();
    void wireDelayBox();
    void wireWaveVolume();

    QString m_settingsFile;
    QWidget* m_window;
    std::unique_ptr<PlayerPanelHost> m_host;
    std::unique_ptr<PlayerEngine> m_engine;
    QPointer<TForm19> m_form19;
    QPointer<TForm39> m_form39;
    QHash<int, QToolButton*> m_buttons;
    QComboBox* m_delayBox = nullptr; // the window's
    QSlider* RxSlider2 = nullptr;    // master volume (not the program's to change: disabled)
    QSlider* RxSlider3 = nullptr;    // wave volume: the program's output gain
    QCheckBox* RxSwitch1 = nullptr;  // mute master
    QCheckBox* RxSwitch2 = nullptr;  // mute wave
    QLabel* Label14 = nullptr;       // countdown of the delayed start
    PlayerState m_state = PlayerState::Stopped;
    int m_waveRemembered = 65535; // the wave volume that "mute" off puts back
};
