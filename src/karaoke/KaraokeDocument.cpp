/*
 * Produces karaoke's lit view of a song document. litCopy clones the document and gives the text
 * of one block a background colour. When cropping, it also deletes the blocks outside the window
 * that cropWindow computes, so the caller's document stays whole. cropWindow keeps up to 13 lines,
 * 6 of them before the lit one, and shifts the window back at the end of the song.
 */
#include "karaoke/KaraokeDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace KaraokeDocument {

std::pair<int, int> cropWindow(int line, int lines) {
    int first = std::max(0, line - linesBefore);
    int last = first + linesShown - 1;
    if (last >= lines) {
        last = lines - 1;
        first = std::max(0, last - linesShown + 1);
    }
    return {first, last};
}

std::unique_ptr<QTextDocument> litCopy(const QTextDocument& song, int line, const QColor& colour,
                                       bool crop) {
    std::unique_ptr<QTextDocument> copy(song.clone());
    const int lines = copy->blockCount();
    if (line < 0 || line >= lines)
        return copy;
    QTextBlock block = copy->findBlockByNumber(line);
    QTextCursor cursor(block);
    // A block's length includes its separator, so a length of 1 means an empty line.
    if (block.length() <= 1) // an empty line gets a blank so that its light shows
        cursor.insertText(QStringLiteral(" "));
    cursor.setPosition(block.position());
    // The selection stops before the block separator, so only the line's own characters are
    // coloured.
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    QTextCharFormat lit;
    lit.setBackground(colour);
    cursor.mergeCharFormat(lit);
    if (crop) {
        const auto [first, last] = cropWindow(line, lines);
        // The tail is cut before the head, because removing the head first would renumber the
        // blocks that findBlockByNumber(last) relies on.
        if (last + 1 < lines) {
            QTextCursor tail(copy->findBlockByNumber(last));
            tail.movePosition(QTextCursor::EndOfBlock);
            tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            tail.removeSelectedText();
        }
        if (first > 0) {
            QTextCursor head(copy.get());
            // Selects from the start of the document to the start of the first kept block.
            head.setPosition(copy->findBlockByNumber(first).position(), QTextCursor::KeepAnchor);
            head.removeSelectedText();
        }
    }
    return copy;
}

} // namespace KaraokeDocument
