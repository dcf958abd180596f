/*
 * Paints one picture of the circle of fifths: twelve positions clockwise from the top, and
 * subdominant, tonic and dominant discs on the outer ring with lighter discs under them on the
 * inner ring. It also draws arrows to both tonics and the minor names. position() is the single
 * source of geometry, and the cadence dialog also uses it to place its labels after any resize.
 */
#include "theory/ui/CircleOfFifthsPicture.h"

#include "settings/ColorText.h"
#include "theory/CircleOfFifths.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

const unsigned CircleOfFifthsPicture::LegendColours[6] = {0x3BC247, 0x547AF5, 0xC3724E,
                                                          0x6EC276, 0x7795F6, 0xBD8A74};

CircleOfFifthsPicture::CircleOfFifthsPicture(QWidget* parent) : QWidget(parent) {}

void CircleOfFifthsPicture::setPicture(int picture) {
    m_picture = ((picture % 12) + 12) % 12;
    update();
}

void CircleOfFifthsPicture::setMinorNames(const QStringList& names) {
    m_minorNames = names;
    update();
}

double CircleOfFifthsPicture::radius() const {
    return qMin(width(), height()) / 2.0 - 36;
}

QPointF CircleOfFifthsPicture::position(int circleIndex, bool inner) const {
    // Subtracting 90° puts index 0 at the top, and because screen y points down, higher indexes
    // run clockwise; in a 600 × 600 widget radius() is 264, so outer index 0 lies at (300, 300 -
    // 221.76).
    const double angle = qDegreesToRadians(30.0 * circleIndex - 90.0);
    const double r = radius() * (inner ? 0.56 : 0.84);
    return {width() / 2.0 + r * qCos(angle), height() / 2.0 + r * qSin(angle)};
}

void CircleOfFifthsPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double r = radius();
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    p.setBrush(QColor(0xFA, 0xF8, 0xF0));
    p.drawEllipse(centre, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    // The 0.7 circle lies between the inner (0.56) and outer (0.84) rings, and the spokes are
    // turned 15° off the key angles so they fall between keys.
    p.drawEllipse(centre, r * 0.7, r * 0.7);
    for (int i = 0; i < 12; ++i) {
        const double angle = qDegreesToRadians(30.0 * i - 75.0);
        p.drawLine(centre + QPointF(r * 0.42 * qCos(angle), r * 0.42 * qSin(angle)),
                   centre + QPointF(r * qCos(angle), r * qSin(angle)));
    }

    // The chosen major key at circle position t; the inner ring names each key's relative minor
    // under it, so the minor functions lie under the major ones.
    const int tonic = (m_picture + 1) % 12;
    const double disc = r * 0.12;
    for (int f = 0; f < 3; ++f) {
        // f = 0, 1, 2 gives tonic - 1, tonic and tonic + 1; the + 12 keeps tonic 0 (picture 11)
        // from going negative, so its subdominant is position 11.
        const int major = (tonic - 1 + f + 12) % 12;
        const int minor = major;
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(toQColor(TColor(LegendColours[f])));
        p.drawEllipse(position(major, false), disc, disc);
        p.setBrush(toQColor(TColor(LegendColours[3 + f])));
        p.drawEllipse(position(minor, true), disc * 0.85, disc * 0.85);
    }
    // Arrows from the centre to both tonics.
    const auto arrow = [&](const QPointF& from, const QPointF& to, const QColor& colour) {
        const QPointF d = to - centre;
        const double length = qSqrt(d.x() * d.x() + d.y() * d.y());
        const QPointF unit = d / length;
        // The tip stops 1.1 disc radii short of the target, and the shaft ends 10 px earlier so
        // its round cap stays under the head.
        const QPointF tip = to - unit * disc * 1.1;
        const QPointF normal(-unit.y(), unit.x());
        p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, tip - unit * 10);
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip - unit * 16 + normal * 8);
        head.lineTo(tip - unit * 16 - normal * 8);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(head);
    };
    const QPointF inner = position(tonic, true);
    // (inner - centre) has length r × 0.56, so this starts the first arrow one disc radius outside
    // the inner tonic.
    arrow(inner + (inner - centre) / (r * 0.56) * disc, position(tonic, false),
          toQColor(TColor(LegendColours[1])).darker(130));
    arrow(centre, inner, toQColor(TColor(LegendColours[4])).darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x60, 0x60, 0x60));
    p.drawEllipse(centre, 6, 6);
    // The relative minors on the inner ring.
    QFont minorFont = font();
    minorFont.setBold(true);
    p.setFont(minorFont);
    p.setPen(QColor(0x40, 0x40, 0x40));
    // The loop is bounded by both the list size and 12, so a short list leaves positions blank.
    for (int i = 0; i < m_minorNames.size() && i < 12; ++i) {
        const QPointF at = position(i, true);
        p.drawText(QRectF(at.x() - 30, at.y() - 10, 60, 20), Qt::AlignCenter, m_minorNames[i]);
    }
}
