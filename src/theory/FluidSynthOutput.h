#pragma once
// The MIDI output on FluidSynth with a General MIDI soundfont. Messages are scheduled on
// FluidSynth's sequencer at 100 ticks a second; the sequencer advances with the rendered
// samples, so timing follows the sound exactly, on a device or offline into a file.

#include "audio/PullSource.h"
#include "theory/MidiOutput.h"

#include <QString>
#include <QVector>
#include <functional>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_sequencer_t;
struct _fluid_event_t;

class FluidSynthOutput : public MidiOutput, public PullSource {
public:
    // Uses `soundFont`, loaded when first needed (asking whether the output is available or
    // playing): it takes about 11 MB, and most sessions never play a note. The synthesiser
    // itself is made then too; until then the output renders silence without working. When
    // the soundfont cannot be loaded the output is not available.
    explicit FluidSynthOutput(const QString& soundFont = defaultSoundFont(),
                              int sampleRate = 44100);
    ~FluidSynthOutput() override;
    FluidSynthOutput(const FluidSynthOutput&) = delete;
    FluidSynthOutput& operator=(const FluidSynthOutput&) = delete;

    // The installed General MIDI soundfont of the Debian package timgm6mb-soundfont.
    static QString defaultSoundFont();
    // The name under which the output is listed as a MIDI device.
    static QString deviceName();

    bool available() const override { return soundFontLoaded(); }
    bool play(const QVector<MidiMessage>& messages, int loops) override;
    void stop() override;
    bool isPlaying() const override { return m_playing; }

    AudioFormat format() const override { return m_format; }
    // Renders sound; never ends (silence when nothing plays).
    qint64 pull(qint16* samples, qint64 frames) override;

    // Called once, when the output is first asked to play or whether it can (after the
    // soundfont was tried).
    void setFirstUseCallback(std::function<void()> callback) { m_firstUse = std::move(callback); }

    // Ticks (10 ms) that a release tail lasts after the last pass before all sound is cut.
    static constexpr int ReleaseTicks = 200;

private:
    struct Group {
        int tick;
        int first;
        int count;
    };
    static void callback(unsigned int time, _fluid_event_t* event, _fluid_sequencer_t* sequencer,
                         void* data);
    void onTimer(unsigned int time, int code);
    void startPass(unsigned int start);
    void apply(const Group& group);
    void schedule(unsigned int time, int code);
    void silence();
    void flushEffects();
    bool soundFontLoaded() const;
    // Makes the synthesiser and its sequencer on first call; false when it cannot be made.
    bool synthMade() const;

    AudioFormat m_format;
    QString m_soundFont;
    // Made on first use (see synthMade).
    mutable bool m_synthTried = false;
    mutable _fluid_hashtable_t* m_settings = nullptr;
    mutable _fluid_synth_t* m_synth = nullptr;
    mutable _fluid_sequencer_t* m_sequencer = nullptr;
    mutable short m_client = -1;
    std::function<void()> m_firstUse;
    mutable bool m_soundFontTried = false;
    mutable int m_soundFontId = -1;
    QVector<MidiMessage> m_messages;
    QVector<Group> m_groups;
    int m_loopsLeft = 0;
    bool m_endless = false;
    bool m_playing = false;
    unsigned m_generation = 0;
};
