/*
 * Creates the sound output, then the note window on it, then the piano on the note window's
 * generator. This follows member declaration order, since each initialiser uses the one before it.
 */
#include "theory/ui/MusicToolWindows.h"

#include "audio/AudioSink.h"
#include "theory/FluidSynthOutput.h"
#include "theory/SoundOutput.h"
#include "theory/ui/NotePlaybackWindow.h"
#include "theory/ui/PianoWindow.h"

MusicToolWindows::MusicToolWindows(std::unique_ptr<AudioSink> sink, const QString& settingsFile,
                                   QWidget* parent)
    : m_sound(std::make_unique<SoundOutput>(std::move(sink), FluidSynthOutput::defaultSoundFont())),
      m_form14(std::make_unique<TForm14>(*m_sound, settingsFile, parent)),
      m_form40(std::make_unique<TForm40>(m_form14->MidiGen1(), parent)) {
    // Links the two windows, which enables the note window's piano button.
    m_form14->setPianoWindow(m_form40.get());
}

// The piano goes first: it uses the generator that the note window owns.
MusicToolWindows::~MusicToolWindows() {
    m_form40.reset();
    m_form14.reset();
}

TMidiGen& MusicToolWindows::MidiGen1() {
    return m_form14->MidiGen1();
}
