/*
 * Shows a song's printed pages as a thumbnail list beside a whole-page view, with a page-number
 * label below. setPages and clearPages replace the page list and end in showPage, which clamps the
 * index, draws that page, moves the thumbnail selection and refreshes the label. A thumbnail click
 * feeds back into showPage.
 */
#include "print/ui/PrintViewPage.h"

#include "print/ui/PageThumbnails.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int PageText = 100000517; // "Stránka"
constexpr int Of = 100000522;       // "z"
// The thumbnails show the paper at a tenth of its size, 25 pixels of room on either side.
constexpr int ThumbnailZoom = 10;
constexpr int ThumbnailSpacing = 25;
} // namespace

PrintViewPage::PrintViewPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PageNahledTisku"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ThumbnailPreview1 = new PageThumbnails(this);
    ThumbnailPreview1->setThumbnailZoom(ThumbnailZoom, ThumbnailSpacing);
    ThumbnailPreview1->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(ThumbnailPreview1);
    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    PrintPreview2 = new PageView(this);
    PrintPreview2->setObjectName(QStringLiteral("PrintPreview2"));
    PrintPreview2->setZoomMode(PageZoom::WholePage);
    right->addWidget(PrintPreview2, 1);
    LabelStrana = new QLabel(this);
    LabelStrana->setObjectName(QStringLiteral("LabelStrana"));
    right->addWidget(LabelStrana);
    // Row -1 comes when the list empties. showPage sets m_current before moving the selection, so
    // the signal that move raises carries row == m_current and is ignored rather than recursing.
    connect(ThumbnailPreview1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != m_current)
            showPage(row);
    });
    // The thumbnail list is as wide as one thumbnail once there are pages.
    ThumbnailPreview1->setFixedWidth(140);
    showState();
}

void PrintViewPage::setPages(const QList<Page>& pages, const QString& song) {
    // The same song keeps its page across a reflow. showPage clamps the index: page index 4 in a
    // list now 3 pages long shows index 2.
    const bool sameSong = song == m_song;
    m_song = song;
    m_pages = pages;
    ThumbnailPreview1->showPages(m_pages);
    showPage(sameSong ? m_current : 0);
}

void PrintViewPage::clearPages() {
    m_pages.clear();
    m_song.clear();
    ThumbnailPreview1->showPages(m_pages);
    showPage(0);
}

void PrintViewPage::showPage(int page) {
    if (m_pages.isEmpty()) {
        m_current = 0;
        PrintPreview2->clearPage();
    } else {
        m_current = qBound(0, page, int(m_pages.size()) - 1);
        PrintPreview2->setPage(m_pages[m_current], false);
        if (ThumbnailPreview1->currentRow() != m_current)
            ThumbnailPreview1->setCurrentRow(m_current);
    }
    showState();
}

void PrintViewPage::showState() {
    const int count = int(m_pages.size());
    // With no pages the label reads 0 of 0, not 1 of 0.
    LabelStrana->setText(NM(PageText) + QStringLiteral(" %1 ").arg(count ? m_current + 1 : 0) +
                         NM(Of) + QStringLiteral(" %1").arg(count));
}
