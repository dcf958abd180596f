/*
 * Paints three equal columns, each with a bold title. The second and third columns get an upper
 * staff, treble then bass clef, with their note list raised one octave. Every column gets a lower
 * bass-clef staff, showing the guitar list in the first two and the bass list in the third. Notes
 * are (letter, octave) pairs turned into diatonic steps, and drawStaff places each one half a gap
 * per step from the clef's bottom-line step. Fixed y positions lay the picture out for the 780 x
 * 380 size hint.
 */
#include "theory/ui/NoteOverviewPicture.h"

#include "settings/LanguageTable.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Gap = 9; // between staff lines

enum class Clef { Treble, Bass };

// Diatonic steps of a note (letter 0 C .. 6 B, scientific octave).
int step(int letter, int octave) {
    // Seven steps per octave give one step per staff line or space, e.g. E4 = 2 + 28 = 30.
    return letter + 7 * octave;
}
// The step on the bottom line of a clef: E4 for the treble clef, G2 for the bass clef.
int bottomStep(Clef clef) {
    return clef == Clef::Treble ? step(2, 4) : step(4, 2);
}

void drawTrebleClef(QPainter& p, qreal x, qreal bottom) {
    const qreal g = bottom - Gap; // the G line
    const qreal top = bottom - 4 * Gap;
    QPainterPath path;
    path.moveTo(x + 2, bottom + Gap * 1.6);
    path.cubicTo(x - 5, bottom + Gap * 1.8, x - 6, bottom + Gap * 0.6, x + 1, bottom + Gap * 0.7);
    path.lineTo(x + 5, top - Gap * 1.3);
    path.cubicTo(x + 12, top - Gap * 0.3, x - 8, top + Gap * 1.2, x - 9, g + 1);
    path.cubicTo(x - 9, g + Gap * 1.6, x + 11, g + Gap * 1.6, x + 11, g);
    path.cubicTo(x + 11, g - Gap * 1.2, x - 1, g - Gap * 1.2, x, g + 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
}

void drawBassClef(QPainter& p, qreal x, qreal bottom) {
    const qreal f = bottom - 3 * Gap; // the F line
    QPainterPath path;
    path.moveTo(x - 6, f);
    path.cubicTo(x - 6, f - Gap * 1.4, x + 12, f - Gap * 1.4, x + 12, f + Gap * 0.4);
    path.cubicTo(x + 12, f + Gap * 2, x + 1, f + Gap * 3, x - 8, f + Gap * 3.2);
    p.setPen(QPen(Qt::black, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x - 5, f), 3.2, 3.2);
    p.drawEllipse(QPointF(x + 18, f - Gap / 2.0), 2, 2);
    p.drawEllipse(QPointF(x + 18, f + Gap / 2.0), 2, 2);
}

// A staff from x to x + width with its bottom line at `bottom`, a clef and whole notes.
void drawStaff(QPainter& p, qreal x, qreal width, qreal bottom, Clef clef,
               const QList<std::pair<int, int>>& notes) {
    p.setPen(QPen(Qt::black, 1));
    for (int line = 0; line < 5; ++line)
        p.drawLine(QPointF(x, bottom - line * Gap), QPointF(x + width, bottom - line * Gap));
    if (clef == Clef::Treble)
        drawTrebleClef(p, x + 14, bottom);
    else
        drawBassClef(p, x + 14, bottom);
    const int base = bottomStep(clef);
    // The first 50 px hold the clef, and the rest is cut into equal slots with each note centred
    // in its own. qMax keeps an empty list from dividing by zero.
    const qreal spacing = (width - 50) / qMax<qsizetype>(1, notes.size());
    static const char* const Letters[7] = {"C", "D", "E", "F", "G", "A", "H"};
    for (int i = 0; i < notes.size(); ++i) {
        const int s = step(notes[i].first, notes[i].second);
        const qreal cx = x + 50 + spacing * (i + 0.5);
        // Each step is half a gap: E3 on the treble clef is step 23, seven below E4's 30, so it
        // sits 31.5 px under the bottom line.
        const qreal cy = bottom - (s - base) * Gap / 2.0;
        p.setPen(QPen(Qt::black, 1));
        // Ledger lines fall on even steps below the staff down to the note. On the treble clef E3
        // gets lines at 28, 26 and 24; on the bass clef, whose base G2 is 18, E2 at 16 gets one.
        for (int ledger = base - 2; ledger >= s; ledger -= 2) {
            const qreal ly = bottom - (ledger - base) * Gap / 2.0;
            p.drawLine(QPointF(cx - 9, ly), QPointF(cx + 9, ly));
        }
        // The top line is base + 8, so ledger lines above the staff start at base + 10.
        for (int ledger = base + 10; ledger <= s; ledger += 2) {
            const qreal ly = bottom - (ledger - base) * Gap / 2.0;
            p.drawLine(QPointF(cx - 9, ly), QPointF(cx + 9, ly));
        }
        p.setPen(QPen(Qt::black, 1.6));
        p.setBrush(Qt::NoBrush);
        p.save();
        p.translate(cx, cy);
        // The head is an ellipse tilted 20 degrees about its centre; save and restore undo the
        // transform before the caption is drawn.
        p.rotate(-20);
        p.drawEllipse(QPointF(0, 0), 6, 4);
        p.restore();
        p.setPen(Qt::darkGray);
        p.drawText(QRectF(cx - 10, bottom + 5.2 * Gap, 20, 14), Qt::AlignCenter,
                   QString::fromLatin1(Letters[notes[i].first]));
    }
}

} // namespace

NoteOverviewPicture::NoteOverviewPicture(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void NoteOverviewPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont title = font();
    title.setBold(true);
    title.setPointSize(title.pointSize() + 2);
    // The open strings of the guitar (E2 A2 D3 G3) and of the bass (E1 A1 D2 G2), scientific
    // octaves; guitar and bass are written an octave higher than they sound.
    const QList<std::pair<int, int>> guitar{{2, 2}, {5, 2}, {1, 3}, {4, 3}};
    const QList<std::pair<int, int>> bass{{2, 1}, {5, 1}, {1, 2}, {4, 2}};
    // Takes the list by value, so the stored lists stay unchanged and a raised copy is returned.
    const auto up = [](QList<std::pair<int, int>> notes) {
        for (auto& n : notes)
            ++n.second;
        return notes;
    };
    const qreal column = width() / 3.0;
    const QString instruments[3] = {NM(100001366), NM(100001367), NM(100001368)};
    for (int c = 0; c < 3; ++c) {
        const qreal x = c * column + 12;
        const qreal w = column - 24;
        p.setFont(title);
        p.setPen(Qt::black);
        p.drawText(QRectF(x, 6, w, 22), Qt::AlignCenter, instruments[c]);
        p.setFont(font());
        if (c > 0) {
            p.drawText(QRectF(x, 34, w, 16), Qt::AlignLeft, NM(100001370));
            drawStaff(p, x, w, 100, c == 1 ? Clef::Treble : Clef::Bass, up(c == 1 ? guitar : bass));
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(x, 178, w, 16), Qt::AlignLeft, NM(100001369));
        drawStaff(p, x, w, 254, Clef::Bass, c == 2 ? bass : guitar);
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(12, 330, width() - 24, 40), Qt::AlignLeft | Qt::TextWordWrap, NM(100001371));
}
