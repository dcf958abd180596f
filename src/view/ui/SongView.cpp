/*
 * Shows a shared, already laid-out song document in a scroll area, inset by a fixed margin, at the
 * size its layout reports. setDocument swaps the document, moves the layout's update signal onto
 * the viewport and resets the scroll ranges and position. Resizes recompute the ranges, and
 * painting offsets the document by the margin minus the scroll values. contentChanged fires on a
 * document swap and on any palette change.
 */
#include "view/ui/SongView.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>

namespace {
// Room between the document and the view's edges.
constexpr int Inset = 8;
} // namespace

SongView::SongView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("SongView"));
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
}

SongView::~SongView() = default;

void SongView::setDocument(std::shared_ptr<QTextDocument> document) {
    // Drops the old layout's connection so a document still held elsewhere stops repainting this
    // viewport.
    if (m_document)
        disconnect(m_document->documentLayout(), nullptr, viewport(), nullptr);
    m_document = std::move(document);
    if (m_document)
        connect(m_document->documentLayout(), &QAbstractTextDocumentLayout::update, viewport(),
                qOverload<>(&QWidget::update));
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    emit contentChanged();
}

void SongView::clear() {
    setDocument(nullptr);
}

void SongView::setBackground(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, colour);
    setPalette(palette);
    viewport()->update();
}

QColor SongView::background() const {
    return palette().color(QPalette::Base);
}

void SongView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // setBackground goes through setPalette, so a background change also emits contentChanged
    // here.
    if (event->type() == QEvent::PaletteChange)
        emit contentChanged();
}

QString SongView::toPlainText() const {
    return m_document ? m_document->toPlainText() : QString();
}

QSize SongView::sizeHint() const {
    return {400, 300};
}

void SongView::updateScrollBars() {
    const QSizeF size = m_document ? m_document->documentLayout()->documentSize() : QSizeF();
    const QSize area = viewport()->size();
    // The range covers the document plus both margins beyond the viewport: a 600-wide document in
    // a 500-wide viewport scrolls 0 to 116, and one that fits gets 0.
    horizontalScrollBar()->setRange(0, qMax(0, int(size.width()) + 2 * Inset - area.width()));
    verticalScrollBar()->setRange(0, qMax(0, int(size.height()) + 2 * Inset - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setSingleStep(20);
}

void SongView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void SongView::paintEvent(QPaintEvent*) {
    if (!m_document)
        return;
    QPainter painter(viewport());
    const QPointF offset(Inset - horizontalScrollBar()->value(),
                         Inset - verticalScrollBar()->value());
    painter.translate(offset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = viewport()->palette();
    // Text without its own colour is drawn black whatever the view's palette holds.
    context.palette.setColor(QPalette::Text, Qt::black);
    // The clip is the viewport rectangle moved back by the offset, in document coordinates, so the
    // layout draws only the visible part.
    context.clip = QRectF(viewport()->rect()).translated(-offset);
    m_document->documentLayout()->draw(&painter, context);
}
