#pragma once
// The state shared by the steps of one rendering: the document being built, the look as used,
// the input and the notices. Internal to the renderer.

#include "view/SongRender.h"

#include <QFont>
#include <QHash>
#include <QTextCharFormat>

class QTextCursor;

struct RenderContext {
    RenderContext(const RenderInput& input, QTextDocument& document, Look& look)
        : input(input), document(document), look(look) {}

    const RenderInput& input;
    QTextDocument& document;
    Look& look;
    // The status panel's text (each notice replaces the one before) and its colour.
    QString statusText;

    bool check(int number) const;
    // Sets a check box of the look as used (the checks read so far are remembered).
    void setCheck(int number, bool on);
    int number(const QString& key) const { return look.number(key); }
    // A look font ("Font1" = 1) as a QFont and its colour.
    QFont font(int number) const;
    QColor fontColour(int number) const;
    // A character format with the font and its colour.
    QTextCharFormat format(int fontNumber) const;
    QColor colour(const QString& key) const;
    // The alignment of a look value 0 left, 1 right, 2 centre.
    static Qt::Alignment alignment(int value);
    Qt::Alignment alignmentOf(int centrovaniNumber) const;
    // Pixels and points at the layout's resolution.
    qreal pixelsToPoints(qreal pixels) const { return pixels * 72.0 / input.dpi; }
    qreal pointsToPixels(qreal points) const { return points * input.dpi / 72.0; }
    // The text between two positions.
    QString text(qsizetype start, qsizetype end) const;
    // Deletes the block of `position` when it holds nothing.
    void deleteLineIfEmpty(qsizetype position);

private:
    // Look values read once per rendering: the passes ask for them per tag and per chord.
    struct Font {
        QFont font;
        QColor colour;
        QTextCharFormat format; // the font and its colour
    };
    const Font& lookFont(int number) const;
    mutable QHash<int, bool> m_checks;
    mutable QHash<int, Font> m_fonts;
};
