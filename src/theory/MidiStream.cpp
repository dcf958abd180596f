/*
 * Builds the message list of one play, in order. It starts with a controller header for the play
 * channel and the percussion channel, then a program change unless the events begin with one. Each
 * event then becomes a channel message, with a pitch-bend ramp placed before the first note off.
 * It ends with all-notes-off on both channels at the last event's tick. StreamBuilder writes every
 * message and masks the channel to 4 bits and the data bytes to 7 bits.
 */
#include "theory/MidiStream.h"

#include "theory/NoteString.h"

namespace {

constexpr quint8 NoteOnStatus = 0x90;
constexpr quint8 ControlStatus = 0xB0;
constexpr quint8 ProgramStatus = 0xC0;
constexpr quint8 PitchStatus = 0xE0;

int scaled(int percent) {
    // Maps 0..100 percent onto 0..127, truncating: 100 gives 127 and 50 gives 63.
    return percent * 127 / 100;
}

class StreamBuilder {
public:
    explicit StreamBuilder(int playChannel) : m_playChannel(playChannel) {}

    void control(int tick, int channel, int controller, int value) {
        add(tick, ControlStatus, channel, controller, value);
    }
    void program(int tick, int channel, int value) {
        // The percussion channel takes the standard kit: the soundfont may lack any other.
        add(tick, ProgramStatus, channel, channel == PercussionChannel ? 0 : qMin(value, 127), 0);
    }
    void note(int tick, int channel, int key, bool on) {
        // A percussion key that arrives as an instrument number 128..174 becomes 35..81 (128 gives
        // 35, 140 gives 47); a plain key 0..127 on a percussion play channel is kept.
        if (channel == PercussionChannel && (m_playChannel != PercussionChannel || key > 127))
            key = qBound(35, key - 93, 81);
        add(tick, NoteOnStatus, channel, key, on ? 127 : 0);
    }
    void bend(int tick, int channel, int value) {
        // Splits a 14-bit wheel value into a low and a high 7-bit byte: 10239 gives 127 and 79.
        add(tick, PitchStatus, channel, value & 0x7F, (value >> 7) & 0x7F);
    }
    QVector<MidiMessage> take() { return std::move(m_messages); }

private:
    void add(int tick, quint8 status, int channel, int data1, int data2) {
        m_messages.append(
            {tick, quint8(status | (channel & 0x0F)), quint8(data1 & 0x7F), quint8(data2 & 0x7F)});
    }
    int m_playChannel;
    QVector<MidiMessage> m_messages;
};

} // namespace

int pitchBendValue(int bend, int step, int steps) {
    // Integer division truncates toward zero: bend 60 at step 2 of 4 gives 8192 + 2047 = 10239;
    // bend 120 at the last step gives 16383, and -120 gives 1.
    const qint64 value = 8192 + qint64(bend) * 8191 * step / (120LL * steps);
    return int(std::clamp<qint64>(value, 0LL, 16383LL));
}

QVector<MidiMessage> midiStream(const NoteEvents& notes, const MidiControls& controls,
                                int playChannel) {
    StreamBuilder out(playChannel);
    const int ch = playChannel;
    const int drums = PercussionChannel;
    out.control(0, ch, 121, 0);
    out.control(0, drums, 121, 0);
    // Controllers 101 and 100 at 0 select the pitch-bend-range parameter for controller 6; setting
    // both to 127 afterwards deselects it, so no later data entry changes the range.
    out.control(0, ch, 100, 0);
    out.control(0, ch, 101, 0);
    out.control(0, ch, 6, 12); // pitch bend range of +-12 semitones
    out.control(0, ch, 100, 127);
    out.control(0, ch, 101, 127);
    // Pan -100..100 maps to 1..127, with 0 at the centre value 64.
    const int pan = 64 + controls.pan * 63 / 100;
    out.control(0, ch, 10, pan);
    out.control(0, drums, 10, pan);
    out.control(0, ch, 1, scaled(controls.modulation));
    out.control(0, ch, 7, scaled(controls.volume));
    out.control(0, drums, 7, scaled(controls.volume));
    out.control(0, ch, 64, controls.sustain ? 127 : 0);
    out.control(0, ch, 91, scaled(controls.reverb));
    out.control(0, ch, 93, scaled(controls.chorus));

    const QVector<MidiEvent>& events = notes.events;
    // An instrument of 128 or above is a percussion sound, so this default program goes to the
    // percussion channel, where program() forces 0.
    if (events.isEmpty() || events.first().kind != MidiEvent::Kind::ProgramChange)
        out.program(0, controls.instrument >= 128 ? drums : ch, controls.instrument);

    const int length = notes.noteLength;
    const bool bend = notes.bendable && controls.pitchBend != 0 && length != 0 &&
                      controls.bendDuration != 0 && controls.bendDelay != 100;
    bool bent = false;
    int lastTick = 0;
    for (const MidiEvent& e : events) {
        // Bendable lists hold events only at tick 0 and at the note length, so the bend ticks
        // start+1..start+steps, at most the length, keep the list in tick order. Length 100, delay
        // 20 and duration 50 give start 20, steps 40 and bends at ticks 21..60.
        if (e.kind == MidiEvent::Kind::NoteOff && bend && !bent) {
            bent = true;
            const int start = length * controls.bendDelay / 100;
            const int steps = controls.bendDuration * (length - start) / 100;
            const int bendChannel = e.channel;
            if (steps >= 1 && steps <= 8191)
                for (int i = 1; i <= steps; ++i)
                    out.bend(start + i, bendChannel, pitchBendValue(controls.pitchBend, i, steps));
        }
        switch (e.kind) {
        case MidiEvent::Kind::ProgramChange:
            out.program(e.time, e.channel, e.value);
            break;
        case MidiEvent::Kind::NoteOn:
        case MidiEvent::Kind::NoteOff:
            out.note(e.time, e.channel, e.value, e.kind == MidiEvent::Kind::NoteOn);
            break;
        }
        // noteStringEvents and singleNoteEvents give events in time order, so this ends as the
        // latest tick, or 0 for an empty list.
        lastTick = e.time;
    }
    // No note may outlive the play, whatever the list held.
    out.control(lastTick, ch, 123, 0);
    out.control(lastTick, drums, 123, 0);
    return out.take();
}
