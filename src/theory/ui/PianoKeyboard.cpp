/*
 * Draws five octaves of keys, from notes 24 to 83, and turns clicks back into notes. Both painting
 * and hit testing get each key's place from keyRect, which works from the widget's current size,
 * so the drawn keys and the clickable areas match. A flash stores the key in m_flashed and
 * restarts a single-shot timer; its timeout clears the key and repaints.
 */
#include "theory/ui/PianoKeyboard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// Five octaves of seven white keys each, covering the 60 notes from FirstNote to LastNote.
constexpr int WhiteKeys = 35;
const char* const Names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
// The index of each semitone's white key within an octave, or of the white key it follows.
constexpr int WhiteIndex[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
const QColor FlashColour(0xC0, 0xC0, 0xC0);

} // namespace

PianoKeyboard::PianoKeyboard(QWidget* parent) : QWidget(parent), m_flashTimer(new QTimer(this)) {
    m_flashTimer->setSingleShot(true);
    m_flashTimer->setInterval(100);
    connect(m_flashTimer, &QTimer::timeout, this, [this] {
        m_flashed = -1;
        update();
    });
    setMinimumSize(WhiteKeys * 18, 110);
}

QSize PianoKeyboard::sizeHint() const {
    return {WhiteKeys * 24, 140};
}

QString PianoKeyboard::keyName(int note) {
    // The octave is note / 12, so note 24 gives "C2" and note 83 gives "B6".
    return QString::fromLatin1(Names[note % 12]) + QString::number(note / 12);
}

bool PianoKeyboard::isBlack(int note) {
    const int s = note % 12;
    return s == 1 || s == 3 || s == 6 || s == 8 || s == 10;
}

double PianoKeyboard::whiteWidth() const {
    // One pixel is held back so the last key's right outline stays inside the widget: a width of
    // 631 gives keys 18 pixels wide.
    return double(width() - 1) / WhiteKeys;
}

QRect PianoKeyboard::keyRect(int note) const {
    if (note < FirstNote || note > LastNote)
        return {};
    const double w = whiteWidth();
    const int octave = (note - FirstNote) / 12;
    // Using note % 12 for the place in the octave works because FirstNote is a multiple of 12. For
    // example, note 50 (D4) is in octave 2 and gives white key 2 * 7 + 1 = 15.
    const int white = octave * 7 + WhiteIndex[note % 12];
    if (!isBlack(note))
        return QRectF(white * w, 0, w, height() - 1).toRect();
    const double bw = w * 0.6;
    // A black key is centred on the right edge of the white key it follows: note 25 (C#2) follows
    // white key 0, so it is centred at x = w.
    return QRectF((white + 1) * w - bw / 2, 0, bw, (height() - 1) * 0.62).toRect();
}

int PianoKeyboard::keyAt(const QPoint& point) const {
    // Black keys are tested first because they lie over the white keys, so a point on a black key
    // must not report the white key beneath it.
    for (int note = FirstNote; note <= LastNote; ++note)
        if (isBlack(note) && keyRect(note).contains(point))
            return note;
    for (int note = FirstNote; note <= LastNote; ++note)
        if (!isBlack(note) && keyRect(note).contains(point))
            return note;
    return -1;
}

void PianoKeyboard::flash(int note) {
    m_flashed = note;
    m_flashTimer->start();
    update();
}

void PianoKeyboard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    // White keys are drawn in pass 0 and black keys in pass 1, so the black keys are painted over
    // the whites.
    for (int pass = 0; pass < 2; ++pass) {
        for (int note = FirstNote; note <= LastNote; ++note) {
            if (isBlack(note) != (pass == 1))
                continue;
            const QColor normal = isBlack(note) ? Qt::black : Qt::white;
            p.setBrush(note == m_flashed ? FlashColour : normal);
            p.drawRect(keyRect(note));
        }
    }
}

void PianoKeyboard::mousePressEvent(QMouseEvent* event) {
    // Any mouse button counts; a point outside every key gives -1 and no signal.
    const int note = keyAt(event->position().toPoint());
    if (note >= 0)
        emit keyPressed(note);
}
