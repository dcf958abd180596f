// TForm11's drawing on pages: drawing mode, strokes committed with Shift onto the current, all
// or the selected pages after an undo step is saved, and the drawing undo.
#include "platform/Dialogs.h"
#include "print/PrintJob.h"
#include "print/ui/FormattedTextWindow.h"
#include "print/ui/PageCanvas.h"
#include "print/ui/PreviewDrawBar.h"
#include "print/ui/PrintPreviewWindow.h"
#include "settings/LanguageTable.h"

#include <QDir>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {
constexpr int WindowTitle = 100000532;
constexpr int TooManySteps = 100000545;
constexpr int CannotWrite = 100001600;
} // namespace

void TForm11::setDrawMode(bool on) {
    m_drawMode = on;
    QToolButton* mode = button("DrawMode");
    if (mode->isChecked() != m_drawMode) {
        const QSignalBlocker blocker(mode);
        mode->setChecked(m_drawMode);
    }
    DrawBar->setVisible(m_drawMode && !m_editMode);
    applyDrawingTool();
    refreshState();
}

void TForm11::applyDrawingTool() {
    const DrawingStyle style = DrawBar->style();
    pageLabel->setDrawing(m_drawMode && !m_editMode && !m_job.pages().isEmpty(), style.tool,
                          style.bend, zoomScale());
}

QList<int> TForm11::selectedPages() const {
    QList<int> pages;
    for (const QListWidgetItem* item : ThumbnailPreview1->selectedItems())
        pages.append(ThumbnailPreview1->row(item));
    std::sort(pages.begin(), pages.end());
    return pages;
}

void TForm11::strokeFinished(QPointF from, QPointF to, bool commit) {
    if (!commit || m_job.pages().isEmpty())
        return; // released without Shift: only the preview goes
    if (m_undo.full()) {
        Dialogs::instance().message(NM(WindowTitle), NM(TooManySteps), MsgType::Warning);
        return;
    }
    const DrawingStyle style = DrawBar->style();
    if (style.tool == DrawingTool::RotatedText && style.text.isEmpty())
        return; // nothing to write
    QList<int> pages{m_current};
    if (style.tool != DrawingTool::Eraser) {
        if (DrawBar->placement() == PreviewDrawBar::Placement::AllPages) {
            pages.clear();
            for (int i = 0; i < m_job.pages().size(); ++i)
                pages.append(i);
        } else if (DrawBar->placement() == PreviewDrawBar::Placement::SelectedPages) {
            pages = selectedPages();
        }
    }
    if (pages.isEmpty())
        return;
    std::optional<QPointF> textAt;
    if (style.tool == DrawingTool::Text && !(textAt = askFormattedText(from)))
        return;
    if (!m_undo.save(m_job.pages())) {
        Dialogs::instance().message(NM(WindowTitle),
                                    NM(CannotWrite) + " " +
                                        QDir::toNativeSeparators(m_undo.stepFile(m_undo.steps())),
                                    MsgType::Error);
        return;
    }
    // The canvas shows the page at the zoom: its pixels divided by the zoom are layout pixels.
    const qreal scale = zoomScale();
    if (textAt) {
        m_job.stampText(pages, *FormattedText->RxRichEdit1->document(), *textAt / scale,
                        FormattedText->mode());
    } else {
        DrawingStroke stroke{from / scale, to / scale};
        stroke.radius = std::trunc(QLineF(from, to).length()) / scale;
        m_job.drawOn(pages, stroke, style);
    }
    const int current = m_current;
    refreshPages();
    showPage(current);
}

std::optional<QPointF> TForm11::askFormattedText(QPointF click) {
    // The window opens with its text field at the click; the user may move it (Alt+arrow) to
    // lay the text exactly over the page.
    const QPoint field = FormattedText->RxRichEdit1->viewport()->mapTo(
        FormattedText, QPoint(0, 0));
    FormattedText->move(pageLabel->mapToGlobal(click.toPoint()) - field -
                        (FormattedText->geometry().topLeft() - FormattedText->pos()));
    // The field shows the paper colour of the book, so the text is written as it will look.
    FormattedText->setFieldColor(m_job.layout.paper);
    if (FormattedText->exec() != QDialog::Accepted || FormattedText->RxRichEdit1->document()->isEmpty())
        return std::nullopt;
    // Painted where the text field lies over the page, not at the click.
    return QPointF(pageLabel->mapFromGlobal(FormattedText->fieldOrigin()));
}

void TForm11::drawingUndo() {
    if (const auto pages = m_undo.undo()) {
        m_job.restorePages(*pages);
        const int current = m_current;
        refreshPages();
        showPage(current);
    }
}
