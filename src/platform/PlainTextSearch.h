#pragma once
// Searching a document's plain text (`QTextDocument::toPlainText`) instead of its blocks: one
// copy of the text answers many searches, at the same positions as `RichText::find`.

#include <QChar>
#include <QString>

namespace RichText {

// Whether the plain text finds `text` exactly where `find` does (the plain text's positions
// are document positions, a non-breaking space reads as a space in both): true unless `text`
// holds what the plain text turns into a line break, or puts between blocks and frames.
inline bool searchableInPlainText(const QString& text) {
    for (const QChar ch : text)
        switch (ch.unicode()) {
        case u'\n':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
        case 0xfdd0: // a frame's start
        case 0xfdd1: // a frame's end
            return false;
        default:
            break;
        }
    return true;
}

} // namespace RichText
