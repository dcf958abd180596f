#pragma once
// The edits of the picture window (`TForm8`) on its picture: reducing an opened picture to fit
// 600 × 600 px, stretching to the size fields, quarter and half turns, grey, cropping to a
// selection, the size fields' aspect-ratio rule, and the checked writes into `IMAGE/`.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace PictureEdits {

// The largest width and height of the window's picture, and the size fields' default.
inline constexpr int MaxSide = 600;

// Whether `image` counts as a picture for the edits: wider and higher than 1 px.
bool isEditable(const QImage& image);

// `ReloadPicture`'s reduction, in whole numbers: a wide picture over 600 px wide becomes
// 600 × (h × 600 / w), a high one over 600 px high (w × 600 / h) × 600, a square one 600 × 600;
// anything else keeps its size.
QSize fittedSize(QSize size);
// The picture of a file reduced by `fittedSize` (stretched, as the window draws it). Very large
// files are decoded at a reduced scale first. A null image when the file cannot be read.
QImage loadFitted(const QString& path);

// The picture stretched to `size`.
QImage resized(const QImage& image, QSize size);
// `Rotace`: turned by 90 (a quarter turn clockwise on screen), 180 or 270 degrees about its
// centre; a quarter turn exchanges width and height. Other angles leave the picture as it is.
QImage rotated(const QImage& image, int degrees);
// The grey of a colour: round(0.3 × red + 0.6 × green + 0.1 × blue), halves to even.
int greyOf(QRgb colour);
// `ConvertBitmapToGrayscale1`: every pixel its grey.
QImage greyed(const QImage& image);
// The selection between two corners, normalised and clipped to a picture of `size`; empty when
// it has no width or no height inside the picture.
QRect selection(QPoint corner1, QPoint corner2, QSize size);
// `Orez`: the part of the picture inside `rect` (from `selection`).
QImage cropped(const QImage& image, const QRect& rect);

// The size fields; an empty field holds nothing.
struct Fields {
    std::optional<int> width;
    std::optional<int> height;
    bool operator==(const Fields&) const = default;
};
enum class Field { Width, Height };
// The fields after leaving one of them while "Zachovat poměr" is ticked. `picture` is the size
// of the window's picture, empty without one: then only empty fields change (to 600), since
// there is no proportion to keep.
Fields afterLeaving(Field left, Fields fields, QSize picture);

// Writes the picture as a JPEG file in one piece; false with the reason in `error`, and the
// file as it was, when it cannot be written.
bool saveJpeg(const QImage& image, const QString& path, QString* error);
// Copies a file in one piece; false with the reason in `error` when it cannot be read or
// written.
bool copyFile(const QString& from, const QString& to, QString* error);

} // namespace PictureEdits
