#pragma once
// The thumbnails of a page list (`ThumbnailPreview1`), shared by the print preview window and
// the main window's print view: one picture a page, numbered from 1, in one column. Sized by
// a height in pixels (the preview window's slider) or by a zoom of the paper's size on this
// screen (the print view). A click on a thumbnail makes it the current row.

#include "print/Page.h"

#include <QList>
#include <QListWidget>
#include <QPixmap>

class PageThumbnails : public QListWidget {
    Q_OBJECT
public:
    explicit PageThumbnails(QWidget* parent = nullptr);

    // Thumbnails `height` pixels high, as wide as three quarters of that.
    void setThumbnailHeight(int height);
    // Thumbnails at `percent` of the paper's size on this screen, `spacing` pixels of room on
    // either side; the list is as wide as one thumbnail and its room.
    void setThumbnailZoom(int percent, int spacing);
    // One thumbnail a page, anew (the caller sets the current row).
    void showPages(const QList<Page>& pages);

private:
    qreal scaleFor(const Page& page) const;

    int m_height = 170;
    int m_zoom = 0; // percent; 0: sized by m_height
    int m_spacing = 0;
};

// A page as a picture at `scale` of its layout size, with the paper's edge drawn in grey.
QPixmap pagePixmap(const Page& page, qreal scale);
