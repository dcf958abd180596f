// The MIDI messages of a play: header, percussion mapping, pitch bend, the closing all-notes-off.
#include "theory/MidiStream.h"

#include "theory/MidiGen.h"
#include "theory/NoteString.h"

#include <gtest/gtest.h>

namespace {

// The channel goes in the status byte's low four bits, so channel 9 gives 0xB9.
MidiMessage cc(int tick, int ch, int controller, int value) {
    return {tick, quint8(0xB0 | ch), quint8(controller), quint8(value)};
}

QVector<MidiMessage> ofKind(const QVector<MidiMessage>& stream, int status) {
    QVector<MidiMessage> out;
    for (const MidiMessage& m : stream)
        if ((m.status & 0xF0) == status)
            out.append(m);
    return out;
}

} // namespace

// gtest uses this to print mismatched messages as tick, hex status and both data bytes.
void PrintTo(const MidiMessage& m, std::ostream* os) {
    *os << "@" << m.tick << " " << std::hex << int(m.status) << " " << std::dec << int(m.data1)
        << " " << int(m.data2);
}

TEST(MidiStream, HeaderThenProgramThenNotesThenAllNotesOff) {
    MidiControls controls;
    controls.volume = 95;
    controls.pan = -100;
    controls.reverb = 50;
    controls.sustain = true;
    controls.instrument = 24;
    const auto stream = midiStream(noteStringEvents("C4", {50, 4, 24, 0}), controls, 0);
    // Read by the MIDI controller numbers: 121 resets channels 0 and 9, 100/101/6 set registered
    // parameter 0 (bend range) to 12 and 127/127 deselect it, 10 is pan, 1 modulation, 7 volume,
    // 64 sustain on, 91 reverb (50 × 127 / 100 = 63) and 93 chorus, and 123 ends with all notes
    // off on both channels.
    const QVector<MidiMessage> expected = {
        cc(0, 0, 121, 0),   cc(0, 9, 121, 0),  cc(0, 0, 100, 0),
        cc(0, 0, 101, 0),   cc(0, 0, 6, 12),   cc(0, 0, 100, 127),
        cc(0, 0, 101, 127), cc(0, 0, 10, 1),   cc(0, 9, 10, 1),  // 64 + (-100 x 63 / 100)
        cc(0, 0, 1, 0),     cc(0, 0, 7, 120),  cc(0, 9, 7, 120), // 95 x 127 / 100
        cc(0, 0, 64, 127),  cc(0, 0, 91, 63),  cc(0, 0, 93, 0),
        {0, 0xC0, 24, 0}, // the generator's instrument, since the list starts with a note
        {0, 0x90, 48, 127}, {50, 0x90, 48, 0}, cc(50, 0, 123, 0),
        cc(50, 9, 123, 0)};
    EXPECT_EQ(stream, expected);
}

TEST(MidiStream, PercussionSoundsTheInstrumentsKeyWithTheStandardKit) {
    MidiControls controls;
    controls.instrument = 130;
    const auto stream = midiStream(singleNoteEvents(60, {50, 4, 130, 0}), controls, 0);
    // The program change goes to channel 9 (0xC9) as program 0, the standard kit, rather than the
    // instrument number.
    EXPECT_EQ(ofKind(stream, 0xC0), (QVector<MidiMessage>{{0, 0xC9, 0, 0}}));
    EXPECT_EQ(ofKind(stream, 0x90),
              (QVector<MidiMessage>{{0, 0x99, 37, 127}, {50, 0x99, 37, 0}})); // 130 - 93
    // Keys are clamped to the percussion range 35..81.
    controls.instrument = 174;
    // 174 − 93 gives 81, the top of the range.
    const auto high = midiStream(singleNoteEvents(60, {50, 4, 174, 0}), controls, 0);
    EXPECT_EQ(ofKind(high, 0x90).first().data1, 81);
}

TEST(MidiStream, PitchBendReachesItsTargetOverTheSetPartOfTheNote) {
    MidiControls controls;
    controls.pitchBend = 120;
    controls.bendDelay = 50;
    controls.bendDuration = 100;
    const auto stream = midiStream(singleNoteEvents(57, {100, 4, 0, 0}), controls, 0);
    const auto bends = ofKind(stream, 0xE0);
    // For a 100-tick note with bendDelay 50 and bendDuration 100, one bend message per tick runs
    // from tick 51 to 100.
    ASSERT_EQ(bends.size(), 50);
    EXPECT_EQ(bends.first().tick, 51);
    EXPECT_EQ(bends.last().tick, 100);
    int previous = 8192;
    for (const MidiMessage& m : bends) {
        // Bend values are 14 bits with the low seven in data1; 8192 is the centre, and 16383 and 1
        // are the ends reached up and down.
        const int value = m.data1 | (m.data2 << 7);
        EXPECT_GT(value, previous);
        previous = value;
    }
    EXPECT_EQ(previous, 16383); // the full bend, not short of it
    // The note off follows the bend.
    const qsizetype lastBend = stream.indexOf(bends.last());
    // indexOf finds the first equal message; the bend values rise strictly, so the last bend
    // occurs once.
    EXPECT_EQ(stream[lastBend + 1], (MidiMessage{100, 0x90, 57, 0}));

    controls.pitchBend = -120;
    const auto down = ofKind(midiStream(singleNoteEvents(57, {100, 4, 0, 0}), controls, 0), 0xE0);
    EXPECT_EQ(down.last().data1 | (down.last().data2 << 7), 1);
}

TEST(MidiStream, NoBendForMelodiesOrWhenSwitchedOff) {
    MidiControls controls;
    controls.pitchBend = 60;
    // A melody with offsets gets no bend, a chord of one length gets 50 messages, and a bend delay
    // of 100 leaves none.
    EXPECT_TRUE(
        ofKind(midiStream(noteStringEvents("0;C4;50,50;E4;50", {}), controls, 0), 0xE0).isEmpty());
    EXPECT_EQ(ofKind(midiStream(noteStringEvents("C4,E4", {}), controls, 0), 0xE0).size(), 50);
    controls.bendDelay = 100;
    EXPECT_TRUE(ofKind(midiStream(noteStringEvents("C4,E4", {}), controls, 0), 0xE0).isEmpty());
}

TEST(MidiGen, PropertiesAreClampedAndNothingPlaysWithoutADevice) {
    TMidiGen gen;
    gen.SetVolume(150);
    gen.SetPan(-300);
    gen.SetPitchBend(500);
    gen.SetInstrument(999);
    gen.SetChannel(-1);
    gen.SetOctave(12);
    // Out-of-range setters are pulled to their limits: volume 100, pan -100, bend 120, instrument
    // 174, channel 0, octave 10.
    EXPECT_EQ(gen.controls().volume, 100);
    EXPECT_EQ(gen.controls().pan, -100);
    EXPECT_EQ(gen.controls().pitchBend, 120);
    EXPECT_EQ(gen.controls().instrument, 174);
    EXPECT_EQ(gen.channel(), 0);
    EXPECT_EQ(gen.octave(), 10);
    EXPECT_FALSE(gen.MidiAvailable());
    EXPECT_FALSE(gen.PlayString("C4"));
    EXPECT_FALSE(gen.Play());
    EXPECT_FALSE(gen.SetDevice(0));
    // Without a device, every play and device choice fails, and the device list holds the single
    // placeholder name.
    EXPECT_EQ(MidiDeviceNames(nullptr), QStringList{"NO Device"});
}
