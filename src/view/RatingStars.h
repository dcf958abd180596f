#pragma once
// The rating star picture: 20 x 20 pixels, 24 bits a pixel, filled with the song view's
// background and a star drawn at its top left corner.

#include <QColor>
#include <QImage>

namespace RatingStars {
inline constexpr int Size = 20;
QImage starPicture(const QColor& background);
} // namespace RatingStars
