/*
 * Writes a laid-out text document to a file, choosing the format by the path's extension. `write`
 * builds all the bytes in memory first, by `pdf`, `toImage` (PNG), `html` or the RTF writer, and
 * only then writes the file. PDF and PNG share `paperSize` and `paint`, which place the layout
 * inside `Margin` on every side over a filled background. `html` walks the original document for
 * pictures, then edits a clone so that each picture names an embedded PNG.
 */
#include "view/DocumentExport.h"

#include "platform/RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <memory>

namespace DocumentExport {

namespace {

void paint(const QTextDocument& document, QPainter& painter) {
    // Moves the origin so the drawing starts inside the margin that `paperSize` adds on each side.
    painter.translate(Margin, Margin);
    QAbstractTextDocumentLayout::PaintContext context;
    // Text with no colour of its own is drawn black, whatever the application palette holds.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
}

QSizeF paperSize(const QTextDocument& document) {
    const QSizeF size = document.documentLayout()->documentSize();
    // Each side is at least 1 pixel before the margins are added, so an empty document still gives
    // 17 x 17 (1 + 2 × 8).
    return {qMax<qreal>(1, size.width()) + 2 * Margin, qMax<qreal>(1, size.height()) + 2 * Margin};
}

QByteArray pdf(const QTextDocument& document, const QColor& background, qreal dpi) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Kobez Lyravox"));
    // One page as tall as the song; layout pixels become points at the layout's resolution.
    const QSizeF pixels = paperSize(document);
    // Points are 1/72 inch: at 96 dpi, a layout 800 pixels wide plus margins (816) gives a page
    // 612 points wide.
    writer.setPageSize(QPageSize(pixels * 72.0 / dpi, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // With the writer at the same resolution, one painter unit is one layout pixel, so the fill
    // and the drawing need no scaling.
    writer.setResolution(int(dpi));
    QPainter painter(&writer);
    painter.fillRect(QRectF(QPointF(0, 0), pixels), background);
    paint(document, painter);
    painter.end();
    return bytes;
}

// The document as HTML with its pictures embedded as PNG data addresses, so that the file
// shows them on its own.
QByteArray html(const QTextDocument& document) {
    struct Picture {
        int position;
        QTextImageFormat format;
    };
    QList<Picture> pictures;
    // Positions are gathered from the original before any edit, so the format changes made in the
    // copy cannot disturb the fragments being walked.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            // One picture is one character; neighbours of the same format share a fragment.
            for (int i = 0; i < fragment.length(); ++i)
                pictures.append({fragment.position() + i, fragment.charFormat().toImageFormat()});
        }
    }
    // The clone holds the same text, so each position gathered from the original names the same
    // character in the copy.
    std::unique_ptr<QTextDocument> copy(document.clone());
    for (Picture& picture : pictures) {
        const QImage image =
            document.resource(QTextDocument::ImageResource, QUrl(picture.format.name()))
                .value<QImage>();
        // A picture whose resource gives no image keeps its old name in the HTML.
        if (image.isNull())
            continue;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        picture.format.setName(QStringLiteral("data:image/png;base64,") +
                               QString::fromLatin1(png.toBase64()));
        QTextCursor cursor(copy.get());
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        // The selection covers one character, so only this picture's format changes, even when it
        // shared a fragment with neighbours.
        cursor.setCharFormat(picture.format);
    }
    return copy->toHtml().toUtf8();
}

} // namespace

// The pixel count is multiplied in 64 bits because 32767 × 32767 overflows an int; for example,
// 20000 × 6000 = 120 million fails although both sides fit.
bool fitsPicture(const QSize& size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= MaxPictureSide &&
           size.height() <= MaxPictureSide &&
           qint64(size.width()) * size.height() <= MaxPicturePixels;
}

QImage toImage(const QTextDocument& document, const QColor& background) {
    const QSize size = paperSize(document).toSize();
    // The RGB32 image has no alpha, so the background fill is what shows wherever the document
    // paints nothing.
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(document, painter);
    return image;
}

bool write(const QTextDocument& document, const QColor& background, const QString& path,
           QString* error) {
    // The suffix is lower-cased, so "Song.PDF" is written as PDF; a path without an extension
    // gives an empty suffix and the unknown-format message.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == u"pdf") {
        bytes = pdf(document, background, 96);
    } else if (suffix == u"png") {
        // Refused before painting: a picture this size would take gigabytes and the PNG writer
        // cannot hold it.
        const QSize size = paperSize(document).toSize();
        if (!fitsPicture(size)) {
            *error = QStringLiteral("The song is too large for a picture (%1 x %2 pixels; at most "
                                    "%3 pixels a side and %4 million pixels): use .pdf instead.")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(MaxPictureSide)
                         .arg(MaxPicturePixels / 1000000);
            return false;
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const QImage image = toImage(document, background);
        // An empty buffer after a save that reports success still counts as a failure.
        if (image.isNull() || !image.save(&buffer, "PNG") || bytes.isEmpty()) {
            *error = QStringLiteral("Cannot make a picture of %1 x %2 pixels.")
                         .arg(size.width())
                         .arg(size.height());
            return false;
        }
    } else if (suffix == u"html" || suffix == u"htm") {
        bytes = html(document);
    } else if (suffix == u"rtf") {
        bytes = toRtf(document);
    } else {
        *error = QStringLiteral("Unknown output format \"%1\": use .pdf, .png, .html or .rtf.")
                     .arg(suffix);
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so any failure
    // here leaves an existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace DocumentExport
