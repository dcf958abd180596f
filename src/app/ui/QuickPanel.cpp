/*
 * Shows a framed strip with the previous, current and next song, clickable arrows and up to five
 * rating stars, coloured per call. showContent fills and places the labels and starts the
 * single-shot hide timer. When that timer runs out, the panel only emits timedOut, so hiding is
 * left to whoever listens. The arrows are plain labels, so their clicks reach previousClicked and
 * nextClicked through the panel's event filter.
 */
#include "app/ui/QuickPanel.h"

#include "app/QuickPanelContent.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The colour that stands out on the panel's background.
QColor inverse(const QColor& c) {
    // Each channel is mirrored: (200, 30, 0) gives (55, 225, 255).
    return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

} // namespace

QuickPanel::QuickPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Panel20");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFixedHeight(64);
    QFont arrowFont("DejaVu Sans", 20);
    Image1 = makeLabel(this, "Image1", QStringLiteral("\u25C0"));
    Image3 = makeLabel(this, "Image3", QStringLiteral("\u25B6"));
    for (QLabel* arrow : {Image1, Image3}) {
        arrow->setFont(arrowFont);
        arrow->setCursor(Qt::PointingHandCursor);
        // QLabel has no click signal, so the panel watches the arrows' mouse releases instead.
        arrow->installEventFilter(this);
    }
    Label11 = makeLabel(this, "Label11");
    Label12 = makeLabel(this, "Label12");
    Label13 = makeLabel(this, "Label13");
    QFont currentFont("Liberation Sans", 13, QFont::Bold);
    Label13->setFont(currentFont);
    for (int i = 0; i < 5; ++i) {
        // Object names Image4 to Image8; hidden until showContent gives a rating.
        stars[i] = makeLabel(this, QStringLiteral("Image%1").arg(i + 4), QStringLiteral("\u2605"));
        stars[i]->setFont(QFont("DejaVu Sans", 12));
        stars[i]->setStyleSheet("color: #d4a017;");
        stars[i]->hide();
    }
    Timer6 = new QTimer(this);
    Timer6->setObjectName("Timer6");
    Timer6->setSingleShot(true);
    connect(Timer6, &QTimer::timeout, this, &QuickPanel::timedOut);
    hide();
}

void QuickPanel::showContent(const QuickPanelContent& content, const QColor& colour,
                             int hideAfterMs) {
    Label11->setText(content.previous);
    Label12->setText(content.next);
    Label13->setText(content.current);
    Label11->setVisible(content.hasPrevious);
    Image1->setVisible(content.hasPrevious);
    Label12->setVisible(content.hasNext);
    Image3->setVisible(content.hasNext);
    for (int i = 0; i < 5; ++i)
        stars[i]->setVisible(i < content.stars);
    QPalette pal = palette();
    // Window is the role the auto-filled background paints with.
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    const QString sideStyle = QStringLiteral("color: %1;").arg(inverse(colour).name());
    Label11->setStyleSheet(sideStyle);
    Label12->setStyleSheet(sideStyle);
    // Starting with hideAfterMs also sets the interval that restartTimer reuses.
    Timer6->start(hideAfterMs);
    show();
    raise();
    layOut();
}

void QuickPanel::clear() {
    for (QLabel* label : {Label11, Label12, Label13})
        label->clear();
    for (QLabel* star : stars)
        star->hide();
    Timer6->stop();
    hide();
}

void QuickPanel::restartTimer() {
    // Before any showContent, or after one with 0, the interval is 0 and the timer is not
    // restarted.
    if (Timer6->interval() > 0)
        Timer6->start();
}

bool QuickPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Image1)
            emit previousClicked();
        else if (watched == Image3)
            emit nextClicked();
    }
    // The release is not consumed, so the labels still get it.
    return QFrame::eventFilter(watched, event);
}

void QuickPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layOut();
}

void QuickPanel::layOut() {
    const int margin = 8;
    Image1->adjustSize();
    Image3->adjustSize();
    Image1->move(margin, 4);
    Image3->move(width() - margin - Image3->width(), 4);
    // The previous label starts at the left arrow's left edge; the next label keeps the same
    // distance from the right edge; the current song is centred between them.
    for (QLabel* label : {Label11, Label12, Label13})
        label->adjustSize();
    const int sideTop = Image1->y() + Image1->height();
    Label11->move(Image1->x(), sideTop);
    // Mirrors the left arrow's inset, so the next label ends 8 pixels from the right edge.
    Label12->move(width() - Image1->x() - Label12->width(), sideTop);
    Label13->move((width() - Label13->width()) / 2, 6);
    const int starWidth = stars[0]->sizeHint().width();
    // Centres the row of five: with width 400 and star width 16, the first star sits at 160.
    const int starsLeft = (width() - 5 * starWidth) / 2;
    for (int i = 0; i < 5; ++i) {
        stars[i]->adjustSize();
        stars[i]->move(starsLeft + i * starWidth, Label13->y() + Label13->height() + 2);
    }
}
