/*
 * Flattens a QTextDocument into plain lists of character runs and paragraph layouts so tests can
 * compare rich text by value, and prints both for gtest failure messages. runsOf walks every block
 * and its fragments, turning each fragment's format into a TextRun through runOf and merging
 * neighbours that differ only in text. An empty paragraph still gets one run, taken from the
 * block's character format, so it stays visible in the list. paragraphsOf gives one layout per
 * block, with alignment, margins, indent and tab stops.
 */
#include "richtext/DocumentRuns.h"

#include <QTextBlock>
#include <QTextDocument>
#include <ostream>

namespace {

TextRun runOf(const QTextDocument& document, const QTextCharFormat& format) {
    // Resolving against the document's default font fills in a family and size the fragment leaves
    // unset.
    const QFont font = format.font().resolve(document.defaultFont());
    TextRun run;
    run.family = font.family();
    run.points = font.pointSizeF();
    // A colour is taken only when a brush is set, otherwise the run keeps its own default.
    if (format.foreground().style() != Qt::NoBrush)
        run.foreground = format.foreground().color();
    if (format.background().style() != Qt::NoBrush)
        run.background = format.background().color();
    run.bold = font.bold();
    run.italic = font.italic();
    run.strike = font.strikeOut();
    // An explicit underline style wins; otherwise the font's underline flag maps to single or
    // none, so both spellings of the same underline compare equal.
    run.underline = format.hasProperty(QTextFormat::TextUnderlineStyle)
                        ? int(format.underlineStyle())
                        : int(font.underline() ? QTextCharFormat::SingleUnderline
                                               : QTextCharFormat::NoUnderline);
    return run;
}

} // namespace

QList<TextRun> runsOf(const QTextDocument& document) {
    QList<TextRun> runs;
    int paragraph = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++paragraph) {
        // Marks where this paragraph's runs begin, so merging never joins runs across paragraphs.
        const qsizetype first = runs.size();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            TextRun run = runOf(document, it.fragment().charFormat());
            run.paragraph = paragraph;
            run.text = it.fragment().text();
            // Fragments split where formats differ in ways RTF does not carry: such neighbours
            // make one run.
            if (runs.size() > first) {
                // The previous run is copied with the new text so that == compares every other
                // field; a run "ab" followed by "c" in the same resolved format becomes "abc".
                TextRun previous = runs.last();
                previous.text = run.text;
                if (previous == run) {
                    runs.last().text += run.text;
                    continue;
                }
            }
            runs << run;
        }
        // A paragraph with no fragment still yields one run with empty text.
        if (runs.size() == first) {
            TextRun mark = runOf(document, block.charFormat());
            mark.paragraph = paragraph;
            runs << mark;
        }
    }
    return runs;
}

QList<ParagraphLayout> paragraphsOf(const QTextDocument& document) {
    QList<ParagraphLayout> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        ParagraphLayout paragraph;
        // The mask keeps only the horizontal alignment bits.
        paragraph.alignment = int(format.alignment() & Qt::AlignHorizontal_Mask);
        paragraph.left = format.leftMargin();
        paragraph.right = format.rightMargin();
        paragraph.firstLine = format.textIndent();
        for (const QTextOption::Tab& tab : format.tabPositions())
            paragraph.tabs.append({tab.position, int(tab.type)});
        paragraphs << paragraph;
    }
    return paragraphs;
}

// Colours print by name, so a failing comparison shows their hex values.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << "{paragraph " << run.paragraph << " \"" << run.text.toStdString() << "\" "
         << run.family.toStdString() << ' ' << run.points << "pt fg "
         << run.foreground.name().toStdString() << " bg " << run.background.name().toStdString()
         << (run.bold ? " bold" : "") << (run.italic ? " italic" : "")
         << (run.strike ? " strike" : "") << " underline " << run.underline << '}';
}

void PrintTo(const ParagraphLayout& paragraph, std::ostream* out) {
    *out << "{align " << paragraph.alignment << " left " << paragraph.left << " right "
         << paragraph.right << " first " << paragraph.firstLine << " tabs";
    for (const auto& [position, type] : paragraph.tabs)
        *out << ' ' << position << '/' << type;
    *out << '}';
}
