/*
 * Converts a chord's fingering into the pitches each string sounds and their note labels, and
 * builds from those a play string for the instrument. notesOf fills both arrays in a ChordNotes,
 * skipping strings the instrument lacks or that are not played, and noteString reads the sounding
 * pitches back out of it.
 */
#include "chords/ChordNotes.h"

#include "chords/ChordInstrument.h"

#include <QStringList>

bool ChordNotes::anySounds() const {
    return std::any_of(sound.begin(), sound.end(), [](int pitch) { return pitch >= 0; });
}

namespace ChordNoteRules {

// "0" is the open string and "1" to "5" count up from the base fret, so "3" at base fret 5 is fret
// 7. Any other character gives -1, meaning the string is not played.
int fretOf(QChar c, int baseFret) {
    if (c == u'0')
        return 0;
    if (c >= u'1' && c <= u'5')
        return baseFret + (c.unicode() - u'1');
    return -1;
}

// Only a leading "B" changes: "B3" becomes "H3", while "A#3" is unchanged.
QString withH(const QString& label) {
    return label.startsWith(u'B') ? u'H' + label.mid(1) : label;
}

ChordNotes notesOf(const ChordInstrument& instrument, QStringView value, int baseFret,
                   bool namesH) {
    ChordNotes notes;
    for (int s = 0; s < 6; ++s) {
        const int fret = s < value.size() ? fretOf(value[s], baseFret) : -1;
        if (!instrument.hasString(s) || fret < 0)
            continue;
        const int pitch = instrument.tuning[std::size_t(s)] + fret;
        // The sounding pitch is stored one octave above the labelled pitch; for example, the open
        // low guitar string is labelled "E2" but stored as 40.
        notes.sound[std::size_t(s)] = pitch + 12;
        const QString label = NoteTable::name(pitch);
        notes.labels[std::size_t(s)] = namesH ? withH(label) : label;
    }
    return notes;
}

// Returns empty when no string sounds. Otherwise the string is built like this for notes E3 and B3
// on guitar: "I24,35;E3,B3,100;I24,5;E3;130,B3;130". The notes come from the stored pitches, not
// from the labels.
QString noteString(const ChordInstrument& instrument, const ChordNotes& notes) {
    QStringList names;
    for (int pitch : notes.sound) {
        if (pitch >= 0)
            names << NoteTable::name(pitch);
    }
    if (names.isEmpty())
        return {};
    const QString& i = instrument.playInstrument;
    QString text = i + QStringLiteral(",35;") + names.join(u',') + QStringLiteral(",100;") + i +
                   QStringLiteral(",5;");
    for (qsizetype n = 0; n < names.size(); ++n)
        text += (n ? QStringLiteral(",") : QString()) + names[n] + QStringLiteral(";130");
    return text;
}

} // namespace ChordNoteRules
