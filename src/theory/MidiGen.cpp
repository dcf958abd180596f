/*
 * TMidiGen collects the play parameters, clamping them as they are set. It turns a note string or
 * a single note into note events and then into a MIDI message stream with the current controls and
 * channel, and hands that stream to the MidiOutput for m_loops passes. MidiDeviceNames lists the
 * one output device or a placeholder.
 */
#include "theory/MidiGen.h"

#include "theory/FluidSynthOutput.h"
#include "theory/MidiOutput.h"
#include "theory/NoteString.h"

TMidiGen::TMidiGen(MidiOutput* output) : m_output(output) {}

TMidiGen::~TMidiGen() {
    Stop();
}

bool TMidiGen::SetDevice(int number) {
    m_device = number;
    // There is one device when the output is available and none otherwise; m_device is stored even
    // when the number is refused.
    const int count = MidiAvailable() ? 1 : 0;
    return number < count;
}

void TMidiGen::SetVolume(int value) {
    m_controls.volume = qBound(0, value, 100);
}
void TMidiGen::SetReverb(int value) {
    m_controls.reverb = qBound(0, value, 100);
}
void TMidiGen::SetChorus(int value) {
    m_controls.chorus = qBound(0, value, 100);
}
void TMidiGen::SetModulation(int value) {
    m_controls.modulation = qBound(0, value, 100);
}
void TMidiGen::SetPan(int value) {
    m_controls.pan = qBound(-100, value, 100);
}
void TMidiGen::SetSustain(bool on) {
    m_controls.sustain = on;
}
void TMidiGen::SetPitchBend(int value) {
    m_controls.pitchBend = qBound(-120, value, 120);
}
void TMidiGen::SetPBDelay(int value) {
    m_controls.bendDelay = qBound(0, value, 100);
}
void TMidiGen::SetPBDuration(int value) {
    m_controls.bendDuration = qBound(0, value, 100);
}
void TMidiGen::SetDuration(int ticks) {
    m_duration = ticks;
}
void TMidiGen::SetNote(int semitone) {
    m_note = qBound(0, semitone, 11);
}
void TMidiGen::SetOctave(int octave) {
    m_octave = qBound(0, octave, 10);
}
void TMidiGen::SetInstrument(int instrument) {
    m_controls.instrument = qBound(0, instrument, 174);
}
void TMidiGen::SetChannel(int channel) {
    m_channel = qBound(0, channel, 15);
}
void TMidiGen::SetLoops(int loops) {
    m_loops = loops;
}

bool TMidiGen::PlayString(const QString& text) {
    // The duration, octave, instrument and channel current at call time shape the events.
    return send(noteStringEvents(text, {m_duration, m_octave, m_controls.instrument, m_channel}));
}

bool TMidiGen::Play() {
    // The note index is the semitone plus 12 per octave: note 9 in octave 4 gives 57.
    return PlayNote(m_note + 12 * m_octave);
}

bool TMidiGen::PlayNote(int note) {
    return send(singleNoteEvents(note, {m_duration, m_octave, m_controls.instrument, m_channel}));
}

bool TMidiGen::send(const NoteEvents& notes) {
    // Nothing is sent without an output or with an empty event list.
    if (!MidiAvailable() || notes.events.isEmpty())
        return false;
    QVector<MidiMessage> stream = midiStream(notes, m_controls, m_channel);
    if (!m_output->play(stream, m_loops))
        return false;
    // The stream is kept only once the output has accepted it.
    m_lastStream = std::move(stream);
    return true;
}

void TMidiGen::Stop() {
    if (m_output)
        m_output->stop();
}

bool TMidiGen::MidiAvailable() const {
    return m_output && m_output->available();
}

bool TMidiGen::isPlaying() const {
    return m_output && m_output->isPlaying();
}

QStringList MidiDeviceNames(const MidiOutput* output) {
    // There is only one name when the output can play; otherwise a placeholder entry keeps the
    // list from being empty.
    if (output && output->available())
        return {FluidSynthOutput::deviceName()};
    return {QStringLiteral("NO Device")};
}
