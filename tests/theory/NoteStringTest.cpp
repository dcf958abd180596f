// The note-string language against exact event lists, without sound.
#include "theory/NoteString.h"

#include <gtest/gtest.h>

namespace {

using K = MidiEvent::Kind;

MidiEvent on(int t, int v, int ch = 0) {
    return {t, K::NoteOn, v, ch};
}
MidiEvent off(int t, int v, int ch = 0) {
    return {t, K::NoteOff, v, ch};
}
MidiEvent pc(int t, int v, int ch = 0) {
    return {t, K::ProgramChange, v, ch};
}

struct Case {
    const char* text;
    NoteContext context;
    QVector<MidiEvent> expected;
};

const NoteContext Plain{50, 4, 0, 0};
const NoteContext Drums{50, 4, 130, 0}; // a percussion instrument on channel 0
const NoteContext OnNine{50, 4, 0, 9};  // playing on the percussion channel

} // namespace

void PrintTo(const MidiEvent& e, std::ostream* os) {
    static const char* kinds[] = {"pc", "on", "off"};
    *os << kinds[int(e.kind)] << "(" << e.time << "," << e.value << ",ch" << e.channel << ")";
}

TEST(NoteString, EventListsOfTheGrammar) {
    const Case cases[] = {
        {"C", Plain, {on(0, 48), off(50, 48)}}, // C4 is note 48
        {"c#5", Plain, {on(0, 61), off(50, 61)}},
        {"H4", Plain, {}}, // not a note name
        {"E#4", Plain, {}},
        {"C-4", Plain, {}},
        {"", Plain, {}},
        {"   ", Plain, {}},
        {"0;C4;50,50;E4;50", Plain, {on(0, 48), off(50, 48), on(50, 52), off(100, 52)}},
        {"C4,E4", Plain, {on(0, 48), on(0, 52), off(50, 48), off(50, 52)}},
        {" c 4 , e4 ", Plain, {on(0, 48), on(0, 52), off(50, 48), off(50, 52)}},
        {"I40,C4", Plain, {pc(0, 40), on(0, 48), off(50, 48)}},
        {"C4,I40", Plain, {pc(0, 40), on(0, 48), off(50, 48)}}, // program changes first
        {"N60", Plain, {on(0, 60), off(50, 60)}},
        {"N128", Plain, {}},
        {"I175", Plain, {}},
        {"B-4,D+4,G-4,A+4",
         Plain,
         {on(0, 58), on(0, 51), on(0, 54), on(0, 58), off(50, 58), off(50, 51), off(50, 54),
          off(50, 58)}},
        {"G10", Plain, {on(0, 127), off(50, 127)}},
        {"A10", Plain, {}}, // above 127
        {"C11", Plain, {}}, // no octave 11
        // Length and octave carry over to later items; a zero length does not.
        {"C4;100,E4", Plain, {on(0, 48), on(0, 52), off(100, 48), off(100, 52)}},
        {"0;C4;0,E4", Plain, {on(0, 48), off(0, 48), on(0, 52), off(50, 52)}},
        {"C5,D", Plain, {on(0, 60), on(0, 62), off(50, 60), off(50, 62)}},
        // The delay carries over; an invalid item still takes its place in time.
        {"0;C4,20;D4,E4",
         Plain,
         {on(0, 48), on(20, 50), on(40, 52), off(50, 48), off(70, 50), off(90, 52)}},
        {"0;C4,20;H4,E4", Plain, {on(0, 48), on(40, 52), off(50, 48), off(90, 52)}},
        {"-5;C4", Plain, {}},
        {"0;C4;-5", Plain, {}},
        {"0;C4;X", Plain, {on(0, 48), off(50, 48)}}, // no number: the current length
        // Percussion: the key of the instrument on channel 9, the program change there too.
        {"C4,D5", Drums, {on(0, 130, 9), on(0, 130, 9), off(50, 130, 9), off(50, 130, 9)}},
        {"I130,C4,I40,D4",
         Plain,
         {pc(0, 130, 9), pc(0, 40), on(0, 130, 9), on(0, 50), off(50, 130, 9), off(50, 50)}},
        // On the percussion channel no program change is listed.
        {"I40,C4", OnNine, {on(0, 48, 9), off(50, 48, 9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(noteStringEvents(c.text, c.context).events, c.expected);
    }
}

TEST(NoteString, OnlyChordsAndSingleNotesTakeAPitchBend) {
    EXPECT_TRUE(noteStringEvents("C4,E4,G4", Plain).bendable);
    EXPECT_EQ(noteStringEvents("C4;80,E4;80", Plain).noteLength, 80);
    EXPECT_FALSE(noteStringEvents("C4;80,E4;40", Plain).bendable);
    EXPECT_FALSE(noteStringEvents("0;C4;50,50;E4;50", Plain).bendable);
    EXPECT_FALSE(noteStringEvents("H4", Plain).bendable);
}

TEST(NoteString, TheListIsCappedByWholeItemsSoEveryNoteEnds) {
    QStringList items;
    for (int i = 0; i < 3001; ++i)
        items << "10;C4;5";
    const QVector<MidiEvent> events = noteStringEvents(items.join(','), Plain).events;
    EXPECT_EQ(events.size(), MaxMidiEvents);
    const auto count = [&](K kind) {
        return std::count_if(events.begin(), events.end(), [&](auto& e) { return e.kind == kind; });
    };
    EXPECT_EQ(count(K::NoteOn), count(K::NoteOff));
}

TEST(NoteString, SingleNotes) {
    EXPECT_EQ(singleNoteEvents(57, Plain).events,
              (QVector<MidiEvent>{pc(0, 0), on(0, 57), off(50, 57)}));
    EXPECT_EQ(singleNoteEvents(200, Plain).events,
              (QVector<MidiEvent>{pc(0, 0), on(0, 127), off(50, 127)}));
    EXPECT_EQ(singleNoteEvents(-3, OnNine).events,
              (QVector<MidiEvent>{on(0, 0, 9), off(50, 0, 9)}));
    // A percussion instrument on another channel: the instrument is the note.
    EXPECT_EQ(singleNoteEvents(60, Drums).events,
              (QVector<MidiEvent>{pc(0, 130, 9), on(0, 130, 9), off(50, 130, 9)}));
}
