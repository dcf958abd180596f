/*
 * Looks the name up in the bank, fills the diagram content from the found row or from a red
 * placeholder, and paints a fresh image on every call.
 */
#include "chords/ChordPictures.h"

#include "chords/ChordBank.h"
#include "chords/ChordNotes.h"

ChordPictures::ChordPictures(const ChordBank& bank, bool namesH) : m_bank(bank), m_namesH(namesH) {}

ChordPictures::Picture ChordPictures::picture(const QString& name, DiagramSize size,
                                              const QColor& background, bool removeIndex) const {
    Picture result;
    DiagramContent content;
    const int row = m_bank.findName(name);
    if (row < 0) {
        // An unknown chord keeps the requested name plus "?" over six '6' characters, the same
        // value the editor produces when no box is ticked.
        content.name = name + u'?';
        content.nameColor = QColor(255, 0, 0);
        content.value = QStringLiteral("666666");
    } else {
        result.found = true;
        result.hidden = m_bank.isHidden(row);
        content.name = m_bank.name(row);
        content.value = m_bank.value(row).left(6);
        content.baseFret = m_bank.baseFret(row);
        content.noteLabels =
            ChordNoteRules::notesOf(m_bank.instrument(), content.value, content.baseFret, m_namesH)
                .labels;
    }
    if (removeIndex) {
        const qsizetype open = content.name.indexOf(u'{');
        const qsizetype close = open < 0 ? -1 : content.name.indexOf(u'}', open);
        // Only a "}" after the first "{" counts: "C{2}" becomes "C", while "C{" stays whole.
        if (close > open)
            content.name.remove(open, close - open + 1);
    }
    result.image = ChordDiagram::paint(m_bank.instrument(), content, size, background);
    return result;
}
