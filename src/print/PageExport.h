#pragma once
// Pages written out: a PDF with vector text (each page replayed at the layout resolution on a
// page of its own paper size) and a PDF of page pictures.

#include "print/Page.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QPainter;

namespace PageExport {

// Replays a page on a painter whose device has the layout resolution, scaled by `scale`.
void drawPage(QPainter& painter, const Page& page, qreal scale = 1.0);

QByteArray pdf(const QList<Page>& pages, const QString& title = {});
// Every page as a picture of `dpi` dots per inch, placed on its PDF page.
QByteArray imagePdf(const QList<Page>& pages, int dpi = 150, const QString& title = {});

// Writes bytes whole through QSaveFile; false with the reason in `error`, the file unchanged.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace PageExport
