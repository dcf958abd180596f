// TForm11's page list commands: the page menu of the thumbnails (move the current page, select
// all, delete the selected), the zooms that fit the page into the view and the thumbnail size.
#include "print/PrintJob.h"
#include "print/ui/PrintPreviewWindow.h"
#include "settings/LanguageTable.h"

#include <QAction>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <cmath>

namespace {
constexpr int MoveFirst = 100080143;
constexpr int MoveUp = 100080144;
constexpr int MoveDown = 100080145;
constexpr int MoveLast = 100080146;
constexpr int SelectAll = 100080147;
constexpr int DeleteSelected = 100080148;
} // namespace

void TForm11::createPageMenu() {
    // With ActionsContextMenu the list's own actions form its right-click menu, so every action
    // added below shows up there.
    ThumbnailPreview1->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Creates a named action owned by the thumbnail list; refreshPageMenu finds it again by that
    // name. WidgetShortcut keeps Ctrl+A and Delete active only while the list has focus, so the
    // editor keeps those keys.
    const auto action = [this](const char* name, int text, const QKeySequence& keys, auto handler) {
        auto* a = new QAction(NM(text), ThumbnailPreview1);
        a->setObjectName(name);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, handler);
        ThumbnailPreview1->addAction(a);
        return a;
    };
    action("PopupMoveFirst", MoveFirst, {}, [this] { moveCurrentPage(0); });
    // Targets out of range, such as -1 when moving up from page 0, are ignored by moveCurrentPage.
    action("PopupMoveUp", MoveUp, {}, [this] { moveCurrentPage(m_current - 1); });
    action("PopupMoveDown", MoveDown, {}, [this] { moveCurrentPage(m_current + 1); });
    action("PopupMoveLast", MoveLast, {},
           [this] { moveCurrentPage(int(m_job.pages().size()) - 1); });
    action("PopupSelectAll", SelectAll, QKeySequence(Qt::CTRL | Qt::Key_A),
           [this] { ThumbnailPreview1->selectAll(); });
    // Edit mode is left before the deletion, as the toolbar commands do.
    action("PopupDeleteSelected", DeleteSelected, QKeySequence(Qt::Key_Delete), [this] {
        leaveEditMode();
        deleteSelectedPages();
    });
}

void TForm11::refreshPageMenu() {
    const int count = int(m_job.pages().size());
    // Actions are looked up by object name, and a name that is not found is skipped.
    const auto enable = [this](const char* name, bool on) {
        if (auto* a = ThumbnailPreview1->findChild<QAction*>(name))
            a->setEnabled(on);
    };
    // First and up need a page before the current one, down and last need one after it. With 5
    // pages and the current page at index 4, only first and up are enabled.
    enable("PopupMoveFirst", m_current > 0);
    enable("PopupMoveUp", m_current > 0);
    enable("PopupMoveDown", m_current + 1 < count);
    enable("PopupMoveLast", m_current + 1 < count);
    enable("PopupSelectAll", count > 0);
    enable("PopupDeleteSelected", count > 0);
}

void TForm11::moveCurrentPage(int to) {
    const int count = int(m_job.pages().size());
    // With an empty job, a target out of range or no movement, nothing changes, edit mode
    // included.
    if (count == 0 || to < 0 || to >= count || to == m_current)
        return;
    leaveEditMode();
    // Only the order of the pages changes; the document stays as it is.
    m_job.movePage(m_current, to);
    // The moved page stays the current page at its new index.
    m_current = to;
    refreshPages();
}

qreal TForm11::thumbnailHeight() const {
    // The slider's 15 gives thumbnails 170 pixels high.
    return TrackBarNahledy->value() * 170.0 / 15;
}

void TForm11::zoomTo(qreal zoom) {
    // Fractional zooms are floored and then clamped to the window's zoom range, so 87.9 becomes
    // 87.
    m_zoom = qBound(ZoomMin, int(std::floor(zoom)), ZoomMax);
    showPage(m_current);
}

void TForm11::zoomWidth() {
    if (m_job.pages().isEmpty())
        return;
    const QRect page = m_job.pages()[m_current].picture.boundingRect();
    // The scroll bar's width is left free for the vertical scroll bar that a taller page brings.
    // qMax keeps an empty picture from dividing by zero; room 800 and a page 1000 wide give a zoom
    // of 80.
    const int room =
        PrintPreview1->viewport()->width() - PrintPreview1->verticalScrollBar()->width();
    zoomTo(100.0 * room / qMax(1, page.width()));
}

void TForm11::zoomHeight() {
    if (m_job.pages().isEmpty())
        return;
    const QRect page = m_job.pages()[m_current].picture.boundingRect();
    zoomTo(100.0 * PrintPreview1->viewport()->height() / qMax(1, page.height()));
}

void TForm11::zoomPage() {
    if (m_job.pages().isEmpty())
        return;
    const QRect page = m_job.pages()[m_current].picture.boundingRect();
    const QSize room = PrintPreview1->viewport()->size();
    // The smaller ratio fits the whole page. Room 800×600 and a page 1000×1500 give min(0.8, 0.4),
    // so a zoom of 40.
    zoomTo(100.0 * qMin(qreal(room.width()) / qMax(1, page.width()),
                        qreal(room.height()) / qMax(1, page.height())));
}
