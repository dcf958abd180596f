/*
 * Copies a block's text into a target cursor fragment by fragment. Each fragment keeps its own
 * character format, optionally adjusted first. Characters are left out by an omit mask indexed
 * from the block's start. Block formats that carry tab stops get an extra property holding a hash
 * of those stops.
 */
#include "print/DocumentCopy.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QtGlobal>

namespace DocumentCopy {

void insertBlockText(QTextCursor& cursor, const QTextBlock& block, const QList<bool>& omit,
                     const AdjustFormat& adjust) {
    const int blockStart = block.position();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        QTextCharFormat format = fragment.charFormat();
        if (adjust)
            adjust(format);
        const QString text = fragment.text();
        if (omit.isEmpty()) {
            cursor.insertText(text, format);
            continue;
        }
        // The runs of kept characters.
        const int offset = fragment.position() - blockStart;
        qsizetype run = -1;
        // The loop runs one past the end so a run reaching the text's end is still flushed. Mask
        // entries past the list's end count as kept. For example, "abc" with mask false, true,
        // false inserts "a", then "c".
        for (qsizetype i = 0; i <= text.size(); ++i) {
            const bool kept = i < text.size() && !omit.value(offset + i);
            if (kept && run < 0)
                run = i;
            if (!kept && run >= 0) {
                cursor.insertText(text.mid(run, i - run), format);
                run = -1;
            }
        }
    }
}

QTextBlockFormat withTabStopsHash(QTextBlockFormat format) {
    if (!format.hasProperty(QTextFormat::TabPositions))
        return format;
    size_t hash = 0;
    for (const QTextOption::Tab& tab : format.tabPositions())
        hash = qHashMulti(hash, tab.position, int(tab.type), tab.delimiter);
    // The hash is masked so the stored int is never negative.
    format.setProperty(TabStopsHash, int(hash & 0x7fffffff));
    return format;
}

} // namespace DocumentCopy
