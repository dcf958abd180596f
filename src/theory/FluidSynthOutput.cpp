/*
 * Plays MIDI message lists through a FluidSynth synthesiser that is made and loaded only when
 * first needed, and renders its sound on demand through pull. play splits the messages into groups
 * of equal consecutive ticks, and startPass schedules one sequencer timer per group. callback
 * checks each timer's generation and hands it to onTimer, which applies the group and, after the
 * last one, starts the next pass or a release tail. stop bumps the generation so any timer still
 * queued is ignored, then silences the synth.
 */
#include "theory/FluidSynthOutput.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <fluidsynth.h>

namespace {

// Timer codes besides group indexes.
constexpr int PassEnd = -1;
// Timer codes sit in the low 16 bits as code + 2, so ReleaseEnd, PassEnd and group i pack as 0, 1
// and i + 2.
constexpr int ReleaseEnd = -2;

// The upper bits hold the generation's low 15 bits: generation 3 with group 5 packs as 3 × 65536 +
// 7 = 196615, which callback splits back into 3 and 5.
void* packTimer(unsigned generation, int code) {
    return reinterpret_cast<void*>(intptr_t((generation & 0x7FFF) * 65536u + unsigned(code + 2)));
}

void quietLog(int, const char*, void*) {}

} // namespace

FluidSynthOutput::FluidSynthOutput(const QString& soundFont, int sampleRate)
    : m_format{sampleRate, 2}, m_soundFont(soundFont) {}

// The body runs at most once: m_synthTried is set before anything can fail, so a synth that could
// not be made is not retried, and later calls only report whether m_synth exists.
bool FluidSynthOutput::synthMade() const {
    if (m_synthTried)
        return m_synth != nullptr;
    m_synthTried = true;
    // FluidSynth's warning, info and debug messages are dropped.
    fluid_set_log_function(FLUID_WARN, quietLog, nullptr);
    fluid_set_log_function(FLUID_INFO, quietLog, nullptr);
    fluid_set_log_function(FLUID_DBG, quietLog, nullptr);
    m_settings = new_fluid_settings();
    fluid_settings_setnum(m_settings, "synth.sample-rate", m_format.sampleRate);
    fluid_settings_setnum(m_settings, "synth.gain", 0.5);
    m_synth = new_fluid_synth(m_settings);
    if (!m_synth)
        return false;
    // A sequencer without the system timer advances only as the registered synth renders samples,
    // which ties every scheduled event to pull.
    m_sequencer = new_fluid_sequencer2(0);
    fluid_sequencer_register_fluidsynth(m_sequencer, m_synth);
    // 100 ticks a second, so one tick is 10 ms, the unit of MidiMessage::tick and ReleaseTicks.
    fluid_sequencer_set_time_scale(m_sequencer, 100);
    // The const_cast is needed because this method is const; the pointer comes back as callback's
    // data.
    m_client = fluid_sequencer_register_client(m_sequencer, "lyravox", &FluidSynthOutput::callback,
                                               const_cast<FluidSynthOutput*>(this));
    return true;
}

// The sequencer goes first because it is registered with the synth, which in turn was made from
// the settings.
FluidSynthOutput::~FluidSynthOutput() {
    if (m_sequencer)
        delete_fluid_sequencer(m_sequencer);
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

QString FluidSynthOutput::defaultSoundFont() {
    return QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
}

QString FluidSynthOutput::deviceName() {
    return QStringLiteral("FluidSynth (TimGM6mb)");
}

bool FluidSynthOutput::soundFontLoaded() const {
    if (!m_soundFontTried) {
        m_soundFontTried = true;
        // The file must exist before the synth is even made, so a missing soundfont leaves the
        // synth unmade.
        if (QFileInfo(m_soundFont).isFile() && synthMade()) {
            const int id =
                fluid_synth_sfload(m_synth, QFile::encodeName(m_soundFont).constData(), 1);
            m_soundFontId = id == FLUID_FAILED ? -1 : id;
        }
        // The first-use callback runs on this first attempt whether or not loading succeeded.
        if (m_firstUse)
            m_firstUse();
    }
    return m_soundFontId >= 0;
}

bool FluidSynthOutput::play(const QVector<MidiMessage>& messages, int loops) {
    // Stopping first retires the previous play's timers before new ones are queued.
    stop();
    if (!soundFontLoaded() || messages.isEmpty())
        return false;
    m_messages = messages;
    m_groups.clear();
    // Adjacent messages with equal ticks share a group: ticks 0, 0, 50 give groups {0, first 0,
    // count 2} and {50, first 2, count 1}.
    for (int i = 0; i < m_messages.size(); ++i) {
        if (m_groups.isEmpty() || m_groups.last().tick != m_messages[i].tick)
            m_groups.append({m_messages[i].tick, i, 0});
        ++m_groups.last().count;
    }
    // Zero or negative loops play without end; m_loopsLeft still starts at one, so the countdown
    // never reaches zero.
    m_endless = loops <= 0;
    m_loopsLeft = qMax(1, loops);
    m_playing = true;
    startPass(fluid_sequencer_get_tick(m_sequencer));
    return true;
}

void FluidSynthOutput::stop() {
    // Timers already handed to the callback carry the old generation and are ignored.
    ++m_generation;
    if (m_sequencer)
        fluid_sequencer_remove_events(m_sequencer, -1, m_client, -1);
    silence();
    if (m_synth)
        flushEffects();
    m_playing = false;
}

void FluidSynthOutput::silence() {
    if (!m_synth)
        return;
    for (int channel = 0; channel < 16; ++channel) {
        fluid_synth_all_notes_off(m_synth, channel);
        fluid_synth_all_sounds_off(m_synth, channel);
    }
}

void FluidSynthOutput::flushEffects() {
    // The reverb and chorus keep ringing after the voices are gone. With their output muted,
    // one second of silence is rendered through them and dropped, which empties them.
    double reverb = 0, chorus = 0;
    fluid_synth_get_reverb_group_level(m_synth, 0, &reverb);
    fluid_synth_get_chorus_group_level(m_synth, 0, &chorus);
    fluid_synth_set_reverb_group_level(m_synth, -1, 0);
    fluid_synth_set_chorus_group_level(m_synth, -1, 0);
    // Ten blocks of a tenth of a second each: at 44100 Hz a block is 4410 frames, or 8820
    // interleaved samples.
    QVector<qint16> scratch(m_format.sampleRate / 10 * 2);
    for (int i = 0; i < 10; ++i)
        fluid_synth_write_s16(m_synth, m_format.sampleRate / 10, scratch.data(), 0, 2,
                              scratch.data(), 1, 2);
    // The levels read from group 0 are restored to every group.
    fluid_synth_set_reverb_group_level(m_synth, -1, reverb);
    fluid_synth_set_chorus_group_level(m_synth, -1, chorus);
}

qint64 FluidSynthOutput::pull(qint16* samples, qint64 frames) {
    // Without a synth, silence of the requested length keeps the device fed; a non-positive count
    // yields nothing.
    if (!m_synth || frames <= 0) {
        std::fill_n(samples, std::max<qint64>(0, frames) * m_format.channels, qint16(0));
        return std::max<qint64>(0, frames);
    }
    // Left samples go to even slots and right samples to odd ones, interleaving the stereo frames;
    // rendering also advances the sequencer.
    fluid_synth_write_s16(m_synth, int(frames), samples, 0, 2, samples, 1, 2);
    return frames;
}

void FluidSynthOutput::callback(unsigned int time, fluid_event_t* event, fluid_sequencer_t*,
                                void* data) {
    auto* self = static_cast<FluidSynthOutput*>(data);
    const auto packed = quintptr(fluid_event_get_data(event));
    // Only the generation's low 15 bits are compared, matching what packTimer stored.
    if ((packed >> 16) != (self->m_generation & 0x7FFF))
        return; // left over from a play that was stopped
    self->onTimer(time, int(packed & 0xFFFF) - 2);
}

void FluidSynthOutput::schedule(unsigned int time, int code) {
    fluid_event_t* event = new_fluid_event();
    fluid_event_set_source(event, -1);
    fluid_event_set_dest(event, m_client);
    fluid_event_timer(event, packTimer(m_generation, code));
    // The time is an absolute sequencer tick, not an offset from now.
    fluid_sequencer_send_at(m_sequencer, event, time, 1);
    delete_fluid_event(event);
}

void FluidSynthOutput::startPass(unsigned int start) {
    // Every group of one tick is applied by one timer, in list order, so the order of
    // messages at the same tick is exactly the stream's.
    for (int i = 0; i < m_groups.size(); ++i)
        schedule(start + unsigned(m_groups[i].tick), i);
    // When every message is at tick 0 there is one group, and PassEnd closes the pass a tick
    // later; otherwise the last group's own timer ends it.
    if (m_groups.last().tick == 0)
        schedule(start + 1, PassEnd); // a pass lasts at least one tick
}

void FluidSynthOutput::onTimer(unsigned int time, int code) {
    // A group's timer ends the pass only when it is the last group and its tick is above 0;
    // PassEnd skips both branches and goes straight to the pass end.
    if (code >= 0 && code < m_groups.size()) {
        apply(m_groups[code]);
        if (code < m_groups.size() - 1 || m_groups[code].tick == 0)
            return;
    } else if (code == ReleaseEnd) {
        silence();
        m_playing = false;
        return;
    }
    // The last message of a pass has played.
    if (m_endless || m_loopsLeft > 1) {
        if (!m_endless)
            --m_loopsLeft;
        // The next pass starts at the tick the last group played, so a pass lasts as long as its
        // last tick: groups at 0 and 100 with loops 2 play at T and T + 100, then at T + 100 and T
        // + 200.
        startPass(time);
    } else {
        // After the last pass, sound may ring for ReleaseTicks (two seconds) before ReleaseEnd
        // cuts it and clears m_playing.
        schedule(time + ReleaseTicks, ReleaseEnd);
    }
}

void FluidSynthOutput::apply(const Group& group) {
    for (int i = group.first; i < group.first + group.count; ++i) {
        const MidiMessage& m = m_messages[i];
        const int channel = m.status & 0x0F;
        switch (m.status & 0xF0) {
        case 0x90:
            // A note-on with velocity 0 counts as a note-off, the usual MIDI shorthand.
            if (m.data2 > 0)
                fluid_synth_noteon(m_synth, channel, m.data1, m.data2);
            else
                fluid_synth_noteoff(m_synth, channel, m.data1);
            break;
        case 0x80:
            fluid_synth_noteoff(m_synth, channel, m.data1);
            break;
        case 0xB0:
            fluid_synth_cc(m_synth, channel, m.data1, m.data2);
            break;
        case 0xC0:
            fluid_synth_program_change(m_synth, channel, m.data1);
            break;
        case 0xE0:
            // Pitch bend is 14 bits with data1 as the low part: data1 0 and data2 64 give 8192,
            // the centre.
            fluid_synth_pitch_bend(m_synth, channel, m.data1 | (m.data2 << 7));
            break;
        // Other kinds of message are ignored.
        default:
            break;
        }
    }
}
