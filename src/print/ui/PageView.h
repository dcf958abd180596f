#pragma once
// The page view of the song page (`PrintPreview1`): one page shown on a grey desk at a zoom,
// scrolled by the scroll bars, the wheel and the keyboard (arrows, Page Up/Down, Home, End).

#include "print/Page.h"
#include "print/PageZoom.h"

#include <QAbstractScrollArea>

class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // Shows a page. `keepPosition`: the view stays where it was (the same song laid out again),
    // otherwise it shows the top of the page.
    void setPage(const Page& page, bool keepPosition);
    void clearPage();
    bool hasPage() const { return m_hasPage; }
    const Page& page() const { return m_page; }

    // Applies a zoom mode; `custom` is the percentage of mode 5. The fitting modes follow the
    // page and the view's size until another mode is set.
    void setZoomMode(PageZoom::Mode mode, int custom = 100);
    PageZoom::Mode zoomMode() const { return m_mode; }
    int zoom() const { return m_zoom; }
    // The page's size on the screen at the current zoom, in pixels.
    QSize pageSizeOnScreen() const;
    // Where the page's top left corner stands in the viewport.
    QPoint pageOrigin() const;

signals:
    void zoomChanged(int percent);
    // The view's outer size changed (not a scroll bar coming or going): the page is laid out
    // again for the new height.
    void viewResized();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void applyZoom();
    void updateScrollBars();
    qreal scale() const;

    Page m_page;
    bool m_hasPage = false;
    PageZoom::Mode m_mode = PageZoom::Actual;
    int m_custom = 100;
    int m_zoom = 100;
    QSize m_outerSize;
};
