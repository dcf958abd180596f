#pragma once
// Reads RTF written by this program or by other word processors (WordPad, LibreOffice, Word)
// into a rich-text document.

#include <QString>

class QByteArray;
class QTextDocument;

// The outcome of reading RTF.
struct RtfReadResult {
    bool ok = false;       // false: the data is not RTF and the document was left as it was
    bool repaired = false; // the RTF was damaged and was read as far as it made sense
    QString message;       // what was wrong, in English for the log; empty when all was well
};

// Replaces the document's content with the RTF: paragraphs with alignment, indents, spacing
// and tab stops; runs with font, size, colours, bold, italic, underline and strike-through;
// PNG and JPEG pictures ("\pngblip", "\jpegblip") as image resources at their goal size.
// Other picture formats, headers, footers, style sheets and other unsupported parts are
// skipped. Damaged RTF gives a best-effort document; reading takes time linear in the size of
// the data and never recurses, whatever the nesting. Like setHtml(), it leaves the document
// unmodified and without undo history.
RtfReadResult fromRtf(const QByteArray& rtf, QTextDocument& document);
