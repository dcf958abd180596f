#pragma once
// The sound output of the music tools: the synthesiser and any tones mixed into one audio sink,
// which starts when something first sounds and then runs for the life of this object.

#include <QByteArray>
#include <memory>

class AudioSink;
class FluidSynthOutput;
class MixerSource;
class QString;

class SoundOutput {
public:
    // Starts `sink` (owned) on the mix; `soundFont` is the synthesiser's General MIDI soundfont.
    SoundOutput(std::unique_ptr<AudioSink> sink, const QString& soundFont);
    ~SoundOutput();

    FluidSynthOutput& synth() { return *m_synth; }
    AudioSink& sink() { return *m_sink; }
    MixerSource& mixer() { return *m_mixer; }

    // Plays a PCM WAV image (8 or 16 bits, mono or stereo, 44,100 Hz) once beside everything
    // else; false when the image is not such a file.
    bool playWav(const QByteArray& image);

private:
    void startSink();

    std::unique_ptr<FluidSynthOutput> m_synth;
    std::unique_ptr<MixerSource> m_mixer;
    std::unique_ptr<AudioSink> m_sink;
    bool m_sinkStarted = false;
};
