#pragma once
// Reduces a rich-text document to what RTF carries, resolved against the document's default
// font, so that tests compare two documents paragraph by paragraph and run by run.

#include <QColor>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextOption>
#include <iosfwd>

class QTextDocument;

// A stretch of one paragraph's text with one formatting. An empty paragraph gives one run with
// no text and the formatting of its paragraph mark.
struct TextRun {
    int paragraph = 0;
    QString text = {};
    QString family = {};
    qreal points = 0;
    QColor foreground = {}; // invalid: automatic
    QColor background = {}; // invalid: none
    bool bold = false;
    bool italic = false;
    bool strike = false;
    int underline = 0; // QTextCharFormat::UnderlineStyle

    bool operator==(const TextRun&) const = default;
};

// A paragraph's formatting; lengths in pixels.
struct ParagraphLayout {
    int alignment = 0; // horizontal Qt::Alignment flags
    qreal left = 0;
    qreal right = 0;
    qreal firstLine = 0;
    QList<std::pair<qreal, int>> tabs = {}; // position and QTextOption::TabType

    bool operator==(const ParagraphLayout&) const = default;
};

QList<TextRun> runsOf(const QTextDocument& document);
QList<ParagraphLayout> paragraphsOf(const QTextDocument& document);

void PrintTo(const TextRun& run, std::ostream* out);
void PrintTo(const ParagraphLayout& paragraph, std::ostream* out);
