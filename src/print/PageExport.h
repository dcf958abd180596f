#pragma once
// Pages written out: a PDF with vector text (each page replayed at the layout resolution on a
// page of its own paper size) and a PDF of page pictures.

#include "print/Page.h"
#include "print/Paginator.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace PageExport {

// Replays a page on a painter whose device has the layout resolution, scaled by `scale`.
void drawPage(QPainter& painter, const Page& page, qreal scale = 1.0);

QByteArray pdf(const QList<Page>& pages, const QString& title = {});

// A vector PDF written page by page at the layout resolution, so pages painted from a laid-out
// document need no resolution scale (fonts are resolved against the device, and an extra
// scale would enlarge them a second time).
class PdfPages final : public PageSink {
public:
    explicit PdfPages(const QString& title = {});
    QPainter& beginPage(QSize size) override;
    void endPage() override {}
    // The PDF; without pages it has one blank page.
    QByteArray finish();

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QPdfWriter m_writer;
    QPainter m_painter;
};
// Every page as a picture of `dpi` dots per inch, placed on its PDF page.
QByteArray imagePdf(const QList<Page>& pages, int dpi = 150, const QString& title = {});

// Writes bytes whole through QSaveFile; false with the reason in `error`, the file unchanged.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace PageExport
