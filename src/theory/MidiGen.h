#pragma once
// The note generator `TMidiGen`: its sound settings, plays of note strings and single notes on a
// MIDI output, and stop. One instance, `MidiGen1` of the note playback window, serves every
// window that sounds notes.

#include "theory/MidiEvent.h"
#include "theory/MidiStream.h"

#include <QStringList>

class MidiOutput;
struct NoteEvents;

class TMidiGen {
public:
    // `output` is not owned; nullptr means no MIDI device (every play returns false).
    explicit TMidiGen(MidiOutput* output = nullptr);
    ~TMidiGen();

    // True when `number` is below the count of output devices (-1 is the default device).
    bool SetDevice(int number);
    void SetVolume(int value);
    void SetReverb(int value);
    void SetChorus(int value);
    void SetModulation(int value);
    void SetPan(int value);
    void SetSustain(bool on);
    void SetPitchBend(int value);
    void SetPBDelay(int value);
    void SetPBDuration(int value);
    void SetDuration(int ticks);
    void SetNote(int semitone);
    void SetOctave(int octave);
    void SetInstrument(int instrument);
    void SetChannel(int channel);
    void SetLoops(int loops);

    int device() const { return m_device; }
    int duration() const { return m_duration; }
    int note() const { return m_note; }
    int octave() const { return m_octave; }
    int channel() const { return m_channel; }
    int loops() const { return m_loops; }
    const MidiControls& controls() const { return m_controls; }

    // Plays a note string; true when it started. A play first stops the one before.
    bool PlayString(const QString& text);
    // Plays the generator's note in its octave.
    bool Play();
    bool PlayNote(int note);
    // Cancels everything scheduled and silences at once.
    void Stop();
    bool MidiAvailable() const;
    bool isPlaying() const;

    // The messages of the last play that started (for tests and the command-line tool).
    const QVector<MidiMessage>& lastStream() const { return m_lastStream; }

private:
    bool send(const NoteEvents& notes);

    MidiOutput* m_output;
    int m_device = -1;
    int m_duration = 50;
    int m_note = 0;
    int m_octave = 4;
    int m_channel = 0;
    int m_loops = 1;
    MidiControls m_controls;
    QVector<MidiMessage> m_lastStream;
};

// The MIDI output devices: the synthesiser when it can sound, else the single entry "NO Device".
QStringList MidiDeviceNames(const MidiOutput* output);
