#pragma once
// The print view of the shown song, the main window's page "Náhled tisku": the song's pages as
// thumbnails at zoom 10 (`ThumbnailPreview1`) and the chosen page whole (`PrintPreview2`),
// with the page number below. A click on a thumbnail shows that page.

#include "print/Page.h"

#include <QList>
#include <QString>
#include <QWidget>

class PageThumbnails;
class PageView;
class QLabel;

class PrintViewPage : public QWidget {
    Q_OBJECT
public:
    explicit PrintViewPage(QWidget* parent = nullptr);

    // Shows the pages of `song` (an identity of the song laid out): the same song keeps its
    // page where it still exists, another song starts at its first page.
    void setPages(const QList<Page>& pages, const QString& song);
    // No pages (no song, or no room for text on the paper).
    void clearPages();
    void showPage(int page);
    int currentPage() const { return m_current; }
    int pageCount() const { return int(m_pages.size()); }
    const QList<Page>& pages() const { return m_pages; }

    PageThumbnails* ThumbnailPreview1;
    PageView* PrintPreview2;
    QLabel* LabelStrana; // "Stránka n z c"

private:
    void showState();

    QList<Page> m_pages;
    QString m_song;
    int m_current = 0;
};
