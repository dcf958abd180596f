#include "print/PageExport.h"

#include "print/PrintUnits.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace PageExport {

namespace {

QPageSize pageSizeOf(const Page& page) {
    return QPageSize(QSizeF(page.size) / 100.0, QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

// A PDF writer at the layout resolution, so pages replay without any resolution scale: fonts
// recorded in a picture are resolved against the device, and an extra scale would enlarge them
// a second time.
template <typename Draw>
QByteArray writePdf(const QList<Page>& pages, const QString& title, Draw draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Kobez Lyravox"));
    writer.setTitle(title);
    writer.setResolution(qRound(PrintUnits::layoutDpi()));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (pages.isEmpty()) {
        QPainter painter(&writer); // an empty document still has one blank page
        return bytes;
    }
    writer.setPageSize(pageSizeOf(pages.first()));
    QPainter painter(&writer);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(pageSizeOf(pages[i]));
            writer.newPage();
        }
        draw(painter, pages[i]);
    }
    painter.end();
    return bytes;
}

} // namespace

void drawPage(QPainter& painter, const Page& page, qreal scale) {
    painter.save();
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, page.picture);
    painter.restore();
}

QByteArray pdf(const QList<Page>& pages, const QString& title) {
    return writePdf(pages, title,
                    [](QPainter& painter, const Page& page) { drawPage(painter, page); });
}

QByteArray imagePdf(const QList<Page>& pages, int dpi, const QString& title) {
    return writePdf(pages, title, [dpi](QPainter& painter, const Page& page) {
        const qreal layout = PrintUnits::layoutDpi();
        const QSize size(qRound(PrintUnits::hmmToPixels(page.size.width(), dpi)),
                         qRound(PrintUnits::hmmToPixels(page.size.height(), dpi)));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter imagePainter(&image);
            imagePainter.setRenderHint(QPainter::Antialiasing);
            imagePainter.setRenderHint(QPainter::TextAntialiasing);
            drawPage(imagePainter, page, dpi / layout);
        }
        const QRectF target(0, 0, PrintUnits::hmmToPixels(page.size.width(), layout),
                            PrintUnits::hmmToPixels(page.size.height(), layout));
        painter.drawImage(target, image);
    });
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace PageExport
