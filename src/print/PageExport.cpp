/*
 * Turns page lists into PDF bytes and writes bytes to a file. PdfPages owns a byte buffer, a
 * QPdfWriter on that buffer and one painter; beginPage sets each page's paper size and either
 * starts the painter or adds a page, endPage does nothing, and finish ends the painter and returns
 * the bytes. writePdf drives that beginPage, endPage, finish order with a drawing callback: pdf
 * replays each picture directly, while imagePdf first paints it into an image.
 */
#include "print/PageExport.h"

#include "print/PrintUnits.h"

#include <QImage>
#include <QPageSize>
#include <QSaveFile>

namespace PageExport {

namespace {

QPageSize pageSizeOf(QSize size) {
    // The size is in hundredths of a millimetre, so 21000 x 29700 becomes 210 x 297 mm; ExactMatch
    // keeps that size rather than snapping to a nearby standard one.
    return QPageSize(QSizeF(size) / 100.0, QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

// Every page of the list painted by `draw` into a PDF.
template <typename Draw>
QByteArray writePdf(const QList<Page>& pages, const QString& title, Draw draw) {
    PdfPages pdf(title);
    for (const Page& page : pages) {
        draw(pdf.beginPage(page.size), page);
        pdf.endPage();
    }
    return pdf.finish();
}

} // namespace

PdfPages::PdfPages(const QString& title) : m_buffer(&m_bytes), m_writer(&m_buffer) {
    m_buffer.open(QIODevice::WriteOnly);
    m_writer.setCreator(QStringLiteral("Kobez Lyravox"));
    m_writer.setTitle(title);
    // One layout pixel is one device pixel, so pictures replay unscaled.
    m_writer.setResolution(qRound(PrintUnits::layoutDpi()));
    m_writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

QPainter& PdfPages::beginPage(QSize size) {
    // Set before newPage, so the new page takes this size.
    m_writer.setPageSize(pageSizeOf(size));
    // The painter is only active after the first page: begin opens the first page, newPage each
    // later one.
    if (m_painter.isActive())
        m_writer.newPage();
    else
        m_painter.begin(&m_writer);
    return m_painter;
}

QByteArray PdfPages::finish() {
    if (!m_painter.isActive())
        m_painter.begin(&m_writer); // an empty document still has one blank page
    // Ending the painter completes the document in m_bytes.
    m_painter.end();
    return m_bytes;
}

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
        // Format_RGB32 starts uninitialised; white serves as the paper.
        image.fill(Qt::white);
        {
            // Scoped so the image painter ends before the image is drawn.
            QPainter imagePainter(&image);
            imagePainter.setRenderHint(QPainter::Antialiasing);
            imagePainter.setRenderHint(QPainter::TextAntialiasing);
            // With a layout dpi of 96, 150 dpi scales the picture by 1.5625.
            drawPage(imagePainter, page, dpi / layout);
        }
        // The page's size in layout pixels, so the image is stretched back onto the whole page.
        const QRectF target(0, 0, PrintUnits::hmmToPixels(page.size.width(), layout),
                            PrintUnits::hmmToPixels(page.size.height(), layout));
        painter.drawImage(target, image);
    });
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // Commit only follows a complete write; on any failure QSaveFile leaves the target file
    // untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace PageExport
