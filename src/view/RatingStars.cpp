/*
 * Paints the rating star picture: a square filled with the given background, with an antialiased
 * gold star outlined in its top left corner.
 */
#include "view/RatingStars.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace RatingStars {

QImage starPicture(const QColor& background) {
    QImage image(Size, Size, QImage::Format_RGB888);
    image.fill(background);
    // A five-pointed star of 16 pixels inside the top left corner.
    QPainterPath star;
    const QPointF centre(8.5, 8.5);
    // Ten vertices alternate between radius 8 (even i, the five tips) and radius 3.4, stepping 36
    // degrees from straight up. With its centre at 8.5, the star spans 0.5 to 16.5 and stays
    // inside the 20-pixel image.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 8.0 : 3.4;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xB0, 0x80, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xC8, 0x00));
    painter.drawPath(star);
    return image;
}

} // namespace RatingStars
