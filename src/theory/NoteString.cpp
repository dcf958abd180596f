#include "theory/NoteString.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A whole field as a decimal number (an optional minus sign, then digits only).
std::optional<qint64> number(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || text.contains(u'+'))
        return std::nullopt;
    return value;
}

// What an item sounds: a program change or a note, or nothing valid.
struct What {
    bool valid = false;
    bool program = false;
    int value = 0;
    std::optional<int> octave; // the octave the item named, which later items inherit
};

What parseWhat(const QString& field, int currentOctave) {
    What what;
    if (field.startsWith(u'I')) {
        const auto value = number(field.mid(1));
        if (value && *value >= 0 && *value <= 174)
            what = {true, true, int(*value), std::nullopt};
        return what;
    }
    if (field.startsWith(u'N')) {
        const auto value = number(field.mid(1));
        if (value && *value >= 0 && *value <= 127)
            what = {true, false, int(*value), std::nullopt};
        return what;
    }
    const int nameLength = field.size() >= 2 && !isDigit(field[1]) ? 2 : 1;
    const int semitone = noteSemitone(field.left(nameLength));
    const QString octaveText = field.mid(nameLength);
    int octave = currentOctave;
    if (!octaveText.isEmpty()) {
        const auto value = number(octaveText);
        if (!value || *value < 0 || *value > 10)
            return what;
        octave = int(*value);
        what.octave = octave;
    }
    const int note = semitone + 12 * octave;
    if (semitone < 0 || note > 127)
        return What{};
    what.valid = true;
    what.value = note;
    return what;
}

// Percussion notes sound the key of the instrument on the percussion channel.
int noteChannel(int instrument, int playChannel) {
    return instrument >= 128 ? PercussionChannel : playChannel;
}

// The fields "delay;what;length" of an item with what it leaves out filled in: a missing delay
// is the previous item's, a missing length the current default length.
QStringList completedFields(QString item, const QString& previousDelay, qint64 length) {
    if (item.isEmpty() || (!isDigit(item[0]) && item[0] != u';'))
        item.prepend(u';');
    if (item.startsWith(u';'))
        item.prepend(previousDelay);
    if (item.count(u';') == 1)
        item.append(u';');
    if (item.endsWith(u';'))
        item.append(QString::number(length));
    return item.split(u';');
}

// The events of one valid item at `time`: a program change (none on the percussion channel),
// which becomes `instrument` for the items after it, or a note's on and off.
QVector<MidiEvent> itemEvents(const What& what, qint64 time, qint64 length, int& instrument,
                              int playChannel) {
    QVector<MidiEvent> events;
    if (what.program) {
        instrument = what.value;
        if (playChannel != PercussionChannel)
            events.append({int(time), MidiEvent::Kind::ProgramChange, what.value,
                           noteChannel(instrument, playChannel)});
        return events;
    }
    const int channel = noteChannel(instrument, playChannel);
    const int key = instrument >= 128 ? instrument : what.value;
    events.append({int(time), MidiEvent::Kind::NoteOn, key, channel});
    events.append({int(time + length), MidiEvent::Kind::NoteOff, key, channel});
    return events;
}

void sortEvents(QVector<MidiEvent>& events) {
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        if (a.time != b.time)
            return a.time < b.time;
        return a.kind == MidiEvent::Kind::ProgramChange && b.kind != MidiEvent::Kind::ProgramChange;
    });
}

} // namespace

int noteSemitone(const QString& name) {
    static const QHash<QString, int> table = {
        {"C", 0},  {"C+", 1}, {"C#", 1},  {"D-", 1},  {"D", 2},   {"D+", 3}, {"D#", 3}, {"E-", 3},
        {"E", 4},  {"F", 5},  {"F+", 6},  {"F#", 6},  {"G-", 6},  {"G", 7},  {"G+", 8}, {"G#", 8},
        {"A-", 8}, {"A", 9},  {"A+", 10}, {"A#", 10}, {"B-", 10}, {"B", 11}};
    return table.value(name, -1);
}

NoteEvents noteStringEvents(const QString& text, const NoteContext& context) {
    QString clean = text.trimmed().toUpper();
    clean.remove(u' ');
    NoteEvents result;
    if (clean.isEmpty())
        return result;

    const QStringList items = clean.split(u',');
    QString previousDelay = "0";
    qint64 length = context.duration;
    qint64 delay = 0;
    qint64 time = 0;
    int octave = context.octave;
    int instrument = context.instrument;
    bool allChord = true;
    std::optional<qint64> chordLength;

    for (const QString& item : items) {
        const QStringList fields = completedFields(item, previousDelay, length);
        if (const auto value = number(fields.value(0)))
            delay = *value;
        previousDelay = QString::number(delay);
        const What what = parseWhat(fields.value(1), octave);
        if (what.octave)
            octave = *what.octave;
        qint64 itemLength = length;
        if (const auto value = number(fields.value(2))) {
            itemLength = *value;
            if (*value > 0)
                length = *value;
        }

        // A rest keeps its place: an invalid item still moves time by its delay.
        if (delay >= 0)
            time += delay;
        const bool valid = what.valid && delay >= 0 && itemLength >= 0 &&
                           time + itemLength <= std::numeric_limits<qint32>::max();
        if (!valid)
            continue;
        if (delay != 0 || (chordLength && *chordLength != itemLength))
            allChord = false;
        chordLength = itemLength;

        const QVector<MidiEvent> added =
            itemEvents(what, time, itemLength, instrument, context.channel);
        // The list is capped by whole items, so no note loses its note off.
        if (result.events.size() + added.size() > MaxMidiEvents)
            break;
        result.events += added;
    }
    sortEvents(result.events);
    result.bendable = allChord && chordLength.has_value();
    result.noteLength = result.bendable ? int(*chordLength) : 0;
    return result;
}

NoteEvents singleNoteEvents(int note, const NoteContext& context) {
    NoteEvents result;
    const int length = qMax(0, context.duration);
    const bool percussion = context.instrument >= 128;
    const int channel = noteChannel(context.instrument, context.channel);
    int key = qBound(0, note, 127);
    if (percussion && context.channel != PercussionChannel)
        key = context.instrument;
    if (context.channel != PercussionChannel)
        result.events.append({0, MidiEvent::Kind::ProgramChange, context.instrument, channel});
    result.events.append({0, MidiEvent::Kind::NoteOn, key, channel});
    result.events.append({length, MidiEvent::Kind::NoteOff, key, channel});
    result.bendable = true;
    result.noteLength = length;
    return result;
}
