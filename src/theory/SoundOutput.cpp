#include "theory/SoundOutput.h"

#include "audio/AudioSink.h"
#include "audio/BufferSource.h"
#include "audio/MixerSource.h"
#include "audio/WavImage.h"
#include "theory/FluidSynthOutput.h"

SoundOutput::SoundOutput(std::unique_ptr<AudioSink> sink, const QString& soundFont)
    : m_synth(std::make_unique<FluidSynthOutput>(soundFont)),
      m_mixer(std::make_unique<MixerSource>(m_synth->format())), m_sink(std::move(sink)) {
    m_mixer->add(m_synth.get());
    // The device opens when the synthesiser is first wanted (or a tone first plays): an idle
    // program keeps no audio stream running.
    m_synth->setFirstUseCallback([this] { startSink(); });
}

void SoundOutput::startSink() {
    if (m_sink && !m_sinkStarted) {
        m_sinkStarted = true;
        m_sink->start(m_mixer.get());
    }
}

SoundOutput::~SoundOutput() {
    if (m_sink)
        m_sink->stop();
}

bool SoundOutput::playWav(const QByteArray& image) {
    const auto pcm = readWavImage(image);
    if (!pcm || pcm->format.sampleRate != m_mixer->format().sampleRate || pcm->format.channels > 2)
        return false;
    m_mixer->addOwned(std::make_unique<BufferSource>(pcm->samples, pcm->format));
    startSink();
    return true;
}
