// The main window's music tools: the note playback window and piano on the shared MIDI
// generator, and the chords window, which plays its chords on that generator too.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SongPage.h"
#include "audio/AudioDevices.h"
#include "audio/AudioSink.h"
#include "chords/ChordPlayer.h"
#include "chords/ui/ChordsWindow.h"
#include "theory/MidiGen.h"
#include "theory/ui/MusicToolWindows.h"
#include "theory/ui/NotePlaybackWindow.h"
#include "theory/ui/PianoWindow.h"

#include <QComboBox>

namespace {

// Sounds the chords window's note strings on the shared generator.
class MidiChordPlayer final : public ChordPlayer {
public:
    explicit MidiChordPlayer(TMidiGen& midi) : m_midi(midi) {}
    void playNoteString(const QString& notes, int channel, int volume) override {
        m_midi.SetChannel(channel);
        m_midi.SetVolume(volume);
        m_midi.PlayString(notes);
    }
    void stop() override { m_midi.Stop(); }

private:
    TMidiGen& m_midi;
};

} // namespace

void TForm1::wireMusicTools() {
    m_musicTools =
        std::make_unique<MusicToolWindows>(AudioDevices::createSink(0), m_settingsPath, this);
    m_chordPlayer = std::make_unique<MidiChordPlayer>(m_musicTools->MidiGen1());
    m_actions->connectCommand("Transpozice_Klavir", this, [this] {
        m_musicTools->piano().show();
        m_musicTools->piano().raise();
    });
    m_actions->connectCommand("Transpozice_Temp_Ladeni", this,
                              [this] { m_musicTools->noteWindow().exec(); });
    m_actions->connectCommand("Ovladani_Editor_Akordu", this, [this] { EditorAkordu(); });
}

TForm17& TForm1::chordsWindow() {
    if (!Form17) {
        Form17 = new TForm17(m_settingsPath, this);
        Form17->setChordPlayer(m_chordPlayer.get());
        // The key box names the note B "H" when its last key is called so.
        Form17->setKeyBoxNamesH([this] { return m_songPage->keyNamesH(); });
    }
    return *Form17;
}

void TForm1::EditorAkordu() {
    TForm17& chords = chordsWindow();
    chords.setRequestedChord({});
    chords.setCenterOnActivation(true);
    chords.exec();
    Refresh();
}
