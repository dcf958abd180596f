/*
 * Draws and hit-tests a keyboard whose key index counts semitones from the first C, so key % 12 is
 * the pitch class and key / 12 the octave. keyRect derives each key's place from the widget width,
 * and painting, clicks and tooltips all go through it. White keys are painted first and black keys
 * on top, and clicks test black keys first. Setters ignore indexes out of range and repaint.
 */
#include "theory/ui/KeyboardStrip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
// The white keys before each semitone of an octave.
constexpr int WhitesBefore[12] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
const QColor DisabledColour(0xD2, 0xD2, 0xD2);
} // namespace

KeyboardStrip::KeyboardStrip(int octaves, QWidget* parent)
    : QWidget(parent), m_keys(12 * octaves), m_whites(7 * octaves) {
    setCursor(Qt::PointingHandCursor);
}

bool KeyboardStrip::isBlack(int key) {
    const int s = key % 12;
    return s == 1 || s == 3 || s == 6 || s == 8 || s == 10;
}

double KeyboardStrip::whiteWidth() const {
    // One pixel is held back so the right outline stays inside the widget; three octaves at 757 px
    // give 756 / 21 = 36 px per white key.
    return double(width() - 1) / m_whites;
}

QRect KeyboardStrip::keyRect(int key) const {
    const double w = whiteWidth();
    const int octave = key / 12;
    const int semitone = key % 12;
    // Key 13, the C# of the second octave: (1 * 7 + 1) * w = 8w. Its black rect starts 0.3w left
    // of that white boundary, is 0.6w wide and 0.6 of the height.
    const double left = (octave * 7 + WhitesBefore[semitone]) * w;
    if (!isBlack(key))
        return QRectF(left, 0, w, height() - 1).toRect();
    const double bw = w * 0.6;
    return QRectF(left - bw / 2, 0, bw, (height() - 1) * 0.6).toRect();
}

int KeyboardStrip::keyAt(const QPoint& point) const {
    // Black keys are tested first because they cover the tops of the whites, so a point there
    // belongs to the black key.
    for (int key = 0; key < keyCount(); ++key)
        if (isBlack(key) && keyRect(key).contains(point))
            return key;
    for (int key = 0; key < keyCount(); ++key)
        if (!isBlack(key) && keyRect(key).contains(point))
            return key;
    return -1;
}

void KeyboardStrip::setKeyColour(int key, const QColor& colour) {
    if (key < 0 || key >= keyCount())
        return;
    m_keys[key].colour = colour;
    update();
}

QColor KeyboardStrip::keyColour(int key) const {
    // value() yields a default Key for an index out of range, which has no colour and is enabled.
    const Key k = m_keys.value(key);
    if (k.colour.isValid())
        return k.colour;
    if (!k.enabled)
        return DisabledColour;
    return isBlack(key) ? Qt::black : Qt::white;
}

void KeyboardStrip::setKeyEnabled(int key, bool enabled) {
    if (key < 0 || key >= keyCount())
        return;
    m_keys[key].enabled = enabled;
    update();
}

void KeyboardStrip::setKeyCaption(int key, const QString& caption) {
    if (key < 0 || key >= keyCount())
        return;
    m_keys[key].caption = caption;
    update();
}

void KeyboardStrip::setKeyHint(int key, const QString& hint) {
    if (key >= 0 && key < keyCount())
        m_keys[key].hint = hint;
}

void KeyboardStrip::resetColours() {
    for (Key& k : m_keys)
        k.colour = QColor();
    update();
}

QSize KeyboardStrip::sizeHint() const {
    return {m_whites * 36 + 1, 120};
}

void KeyboardStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFont small = font();
    small.setPointSizeF(qMax(6.0, small.pointSizeF() - 1.5));
    p.setFont(small);
    for (bool black : {false, true}) {
        for (int key = 0; key < keyCount(); ++key) {
            if (isBlack(key) != black)
                continue;
            const QRect r = keyRect(key);
            const QColor fill = keyColour(key);
            p.setPen(Qt::black);
            p.setBrush(fill);
            p.drawRect(r);
            const QString caption = m_keys[key].caption;
            if (!caption.isEmpty()) {
                // Dark fills get white text so the caption stays readable.
                p.setPen(qGray(fill.rgb()) > 110 ? Qt::black : Qt::white);
                p.drawText(r.adjusted(1, 0, -1, -4), Qt::AlignHCenter | Qt::AlignBottom, caption);
            }
        }
    }
}

void KeyboardStrip::mousePressEvent(QMouseEvent* event) {
    const int key = keyAt(event->position().toPoint());
    if (key >= 0 && m_keys[key].enabled)
        emit keyPressed(key);
}

bool KeyboardStrip::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int key = keyAt(help->pos());
        // Outside every key keyAt gives -1, and value(-1) has an empty hint, which hides the
        // tooltip; returning true keeps the base handler from showing its own.
        const QString hint = m_keys.value(key).hint;
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(event);
}
