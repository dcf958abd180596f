#pragma once
// Chord pictures by name for other features (the song view's chord pictures, the command-line
// tool): the chord is looked up in a bank by its name only, ignoring case, and painted fresh.

#include "chords/ChordDiagram.h"

class ChordBank;

class ChordPictures {
public:
    struct Picture {
        QImage image;
        bool found = false;
        bool hidden = false; // the chord carries the hide mark
    };

    // `bank` must outlive this object. `namesH`: note labels show "H" for the note "B".
    explicit ChordPictures(const ChordBank& bank, bool namesH = false);

    // The chord's diagram; a chord the bank does not hold is an empty diagram titled with the
    // name and "?" in red. `removeIndex`: the first chord index in braces ("{" to "}") is left
    // out of the caption.
    Picture picture(const QString& name, DiagramSize size, const QColor& background,
                    bool removeIndex = false) const;

private:
    const ChordBank& m_bank;
    bool m_namesH;
};
