#pragma once
// A rendered song written out as a picture, a PDF page, HTML or RTF.

#include <QColor>
#include <QImage>
#include <QString>

class QTextDocument;

namespace DocumentExport {

// Room around the document in pictures and on the PDF page, in pixels.
inline constexpr int Margin = 8;

// The largest picture written: far beyond any song (a song is a few thousand pixels each way),
// within what the PNG writer and the painter hold, and a few hundred megabytes at most.
inline constexpr int MaxPictureSide = 32767;
inline constexpr qint64 MaxPicturePixels = 100'000'000;
// Whether a picture of `size` pixels can be painted and written.
bool fitsPicture(const QSize& size);

// The document painted at its layout size plus the margin, on the background.
QImage toImage(const QTextDocument& document, const QColor& background);

// Writes by the file's extension: ".pdf" (one page as tall as the song, vector text), ".png",
// ".html" or ".rtf". False with a message in `error` when the extension is unknown or the file
// cannot be written or a picture would be too large; the file is then left as it was.
bool write(const QTextDocument& document, const QColor& background, const QString& path,
           QString* error);

} // namespace DocumentExport
