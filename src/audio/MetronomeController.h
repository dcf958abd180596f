#pragma once
// The running metronome: its click track on an output of its own with a short buffer, the red
// flash that follows the beats the output has played, and the settings in the settings file.
// Headless; the main window shows the flash and the settings window edits the settings.

#include "audio/MetronomeSettings.h"

#include <QObject>
#include <memory>

class AudioSink;
class MetronomeSource;
class QTimer;
class SinkProvider;

// The settings as stored (section "Nastaveni": "MSP1", "MSP2", "CO2", "CO3", "MCH1"), clamped.
MetronomeSettings loadMetronomeSettings(const QString& settingsFile);
void saveMetronomeSettings(const QString& settingsFile, const MetronomeSettings& settings);

class MetronomeController : public QObject {
    Q_OBJECT
public:
    // The output's buffer: short, so the flash and a tempo change follow closely.
    static constexpr int bufferMilliseconds = 100;

    explicit MetronomeController(std::unique_ptr<SinkProvider> sinks, QObject* parent = nullptr);
    ~MetronomeController() override;

    // Starts or stops.
    void RunMetronom();
    void ZastavMetronom();
    bool isRunning() const;

    // Applies from the next beat while running.
    void setSettings(const MetronomeSettings& settings);
    MetronomeSettings settings() const { return m_settings; }
    void setTempo(int bpm);

    // Whether the flash is red now: it changes colour with every beat the output has played.
    bool flashRed() const { return m_red; }
    // The flash timer's work: reads the played position and updates the flash.
    void updateFlash();
    AudioSink* sink() const { return m_sink.get(); }
    // The last failure to start the output (empty when none).
    QString error() const { return m_error; }

signals:
    void runningChanged(bool running);
    void flashChanged(bool red);

private:
    std::unique_ptr<SinkProvider> m_sinks;
    std::unique_ptr<MetronomeSource> m_source;
    std::unique_ptr<AudioSink> m_sink;
    QTimer* m_flashTimer;
    MetronomeSettings m_settings;
    bool m_red = false;
    QString m_error;
};
