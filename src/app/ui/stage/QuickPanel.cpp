/*
 * Builds and lays out the floating quick panel: arrow labels for the previous and next song, three
 * song-name labels, five star labels, a row of picture buttons taken from the `buttons()` table,
 * and a key combo box. `showContent` fills the labels, colours the background, starts the
 * single-shot `Timer6` and shows the panel; `clear` empties and hides it again. The panel reports
 * what happens through signals rather than acting on it: arrow releases, button clicks carrying
 * their `Command`, a chosen key, double clicks, the timer running out, and any mouse entry or
 * movement as `inUse`. Every change of size, place or content ends in `layOut`, which places
 * everything from the current width.
 */
#include "app/ui/stage/QuickPanel.h"

#include "app/QuickPanelContent.h"
#include "platform/LazyIcon.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

using namespace QuickPanelLayout;

namespace {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The colour that stands out on the panel's background.
QColor inverse(const QColor& c) {
    // Each channel is mirrored within 0..255 and alpha is dropped, so (40, 100, 200) gives (215,
    // 155, 55).
    return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

// The pictures of the buttons by index (resources/icons).
constexpr const char* pictures[ButtonCount] = {
    "quick-full-screen.svg",
    "quick-play.svg",
    "quick-pause.svg",
    "quick-stop.svg",
    "quick-column-one.svg",
    "quick-column-two.svg",
    "quick-column-two-always.svg",
    "quick-zoom-100.svg",
    "quick-zoom-page.svg",
    "quick-zoom-out.svg",
    "quick-zoom-in.svg",
    "quick-scroll.svg",
    "quick-scroll-with-mp3.svg",
    "quick-scroll-by-mp3.svg",
    "quick-scroll-pause.svg",
    "quick-lists.svg",
    "quick-karaoke-start.svg",
    "quick-karaoke-stop.svg",
    "quick-switch-list.svg",
    "quick-effects-player.svg",
    "quick-metronome.svg",
};

constexpr int Margin = 8;
constexpr int ArrowTop = 55;
constexpr int NamesTop = 124;

} // namespace

QuickPanel::QuickPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Panel20");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFixedHeight(PanelHeight);
    QFont arrowFont("DejaVu Sans", 20);
    Image1 = makeLabel(this, "Image1", QStringLiteral("\u25C0"));
    Image3 = makeLabel(this, "Image3", QStringLiteral("\u25B6"));
    // `QLabel` has no click signal, so both arrows go through this panel's `eventFilter`, which
    // turns a mouse release on them into `previousClicked` or `nextClicked`.
    for (QLabel* arrow : {Image1, Image3}) {
        arrow->setFont(arrowFont);
        arrow->setCursor(Qt::PointingHandCursor);
        arrow->installEventFilter(this);
    }
    Label11 = makeLabel(this, "Label11");
    Label12 = makeLabel(this, "Label12");
    Label13 = makeLabel(this, "Label13");
    QFont currentFont("Liberation Sans", 12, QFont::Bold);
    Label13->setFont(currentFont);
    for (int i = 0; i < 5; ++i) {
        stars[i] = makeLabel(this, QStringLiteral("Image%1").arg(i + 4), QStringLiteral("\u2605"));
        stars[i]->setFont(QFont("DejaVu Sans", 12));
        stars[i]->setStyleSheet("color: #d4a017;");
        stars[i]->hide();
    }
    // Single-shot, so each start gives one timeout, which is only forwarded as `timedOut`; hiding
    // is left to whoever receives it.
    Timer6 = new QTimer(this);
    Timer6->setObjectName("Timer6");
    Timer6->setSingleShot(true);
    connect(Timer6, &QTimer::timeout, this, &QuickPanel::timedOut);
    VytvorPlovouciObrazky();
    hide();
}

void QuickPanel::VytvorPlovouciObrazky() {
    // The pictures stand on the panel's colour; a frame marks the one under the mouse.
    setStyleSheet(
        QStringLiteral("QToolButton { background: transparent; border: 1px solid transparent; "
                       "border-radius: 6px; } QToolButton:hover { border-color: #555753; } "
                       "QToolButton:pressed { background: rgba(0, 0, 0, 40); }"));
    for (int i = 0; i < ButtonCount; ++i) {
        // The picture is chosen by the entry's `icon` index into `pictures`, not by `i`. The
        // command is copied into the lambda, so each click emits its own entry's command.
        const Button& spec = buttons()[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Panel20Button%1").arg(spec.icon));
        button->setIcon(programIcon(QLatin1String(pictures[spec.icon])));
        button->setIconSize(QSize(ButtonSize - 6, ButtonSize - 6));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->resize(ButtonSize, ButtonSize);
        button->installEventFilter(this);
        const Command command = spec.command;
        connect(button, &QToolButton::clicked, this,
                [this, command] { emit commandClicked(command); });
        m_buttons[i] = button;
    }
    keyList = new QComboBox(this);
    keyList->setObjectName("Panel20Keys");
    keyList->addItems(keyItems());
    keyList->setMaxVisibleItems(15);
    QFont keyFont = keyList->font();
    keyFont.setPointSize(17);
    keyList->setFont(keyFont);
    keyList->setFocusPolicy(Qt::NoFocus);
    keyList->resize(KeyListWidth, keyList->sizeHint().height());
    // `activated` fires on every choice, even of the item already current. Item 0 is the blank one
    // and emits nothing. After any choice the list goes back to item 0 with its signals blocked,
    // so the blank shows again and the reset sends no change signals.
    connect(keyList, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            emit keyChosen(index);
        const QSignalBlocker blocker(keyList);
        keyList->setCurrentIndex(0);
    });
}

QToolButton* QuickPanel::pictureButton(Command command) const {
    for (int i = 0; i < ButtonCount; ++i)
        if (buttons()[i].command == command)
            return m_buttons[i];
    return nullptr;
}

// Texts are set even on labels that then stay hidden. The `Window` colour paints the background
// because `autoFillBackground` is on, and only the side names get the inverse colour. Each call
// restarts `Timer6` with `hideAfterMs`, and `layOut` runs last so that label sizes follow the new
// texts.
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
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    const QString sideStyle = QStringLiteral("color: %1;").arg(inverse(colour).name());
    Label11->setStyleSheet(sideStyle);
    Label12->setStyleSheet(sideStyle);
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

// `start()` without an argument reuses the interval of the last `showContent`, so the countdown
// begins again from full. Nothing happens while the panel is hidden or while that interval is 0.
void QuickPanel::restartTimer() {
    if (Timer6->interval() > 0 && isVisible())
        Timer6->start();
}

void QuickPanel::UpravPanelObrazku(const QRect& previewArea) {
    // `panelGeometry` works in the area's own coordinates, and translating by its top-left moves
    // the result into the parent's: a rectangle at (0, 20) in an area whose top-left is (10, 50)
    // lands at (10, 70).
    setGeometry(panelGeometry(previewArea.size()).translated(previewArea.topLeft()));
    layOut();
}

bool QuickPanel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (watched == Image1)
            emit previousClicked();
        else if (watched == Image3)
            emit nextClicked();
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
        emit inUse();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void QuickPanel::enterEvent(QEnterEvent* event) {
    QFrame::enterEvent(event);
    emit inUse();
}

void QuickPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    QFrame::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void QuickPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layOut();
}

void QuickPanel::layOut() {
    Image1->adjustSize();
    Image3->adjustSize();
    Image1->move(Margin, ArrowTop);
    Image3->move(width() - Margin - Image3->width(), ArrowTop);
    const int left = Image1->x();

    // The strip: the buttons the width allows, at their offsets from the left arrow; the
    // full-screen button keeps to the right arrow.
    const unsigned shown = shownGroups(width());
    for (int i = 0; i < ButtonCount; ++i) {
        const Button& spec = buttons()[i];
        QToolButton* button = m_buttons[i];
        if (spec.command == Command::FullScreen)
            button->move(Image3->x() - ButtonSize, spec.top);
        else
            button->move(left + spec.offset, spec.top);
        button->setVisible(shown & spec.group);
    }
    keyList->move(left + KeyListOffset, KeyListTop);
    keyList->setVisible(shown & KeyList);
    // The recording's time label lies on "Start MP3" and lets its clicks through.
    if (auto* time = findChild<QLabel*>(QStringLiteral("Label14"), Qt::FindDirectChildrenOnly)) {
        const QToolButton* start = pictureButton(Command::StartMp3);
        time->setAttribute(Qt::WA_TransparentForMouseEvents);
        time->move(start->x() + TimeLabelLeft, start->y() + TimeLabelTop);
        time->setVisible(shown & TimeLabel);
        time->raise();
    }

    // The current song centred above the strip with its stars, the neighbours below it.
    const int half = qMax(0, width() / 2 - 2 * Margin);
    for (QLabel* label : {Label11, Label12})
        label->setMaximumWidth(half);
    Label13->setMaximumWidth(qMax(0, width() - 2 * Margin - 5 * 18));
    for (QLabel* label : {Label11, Label12, Label13})
        label->adjustSize();
    Label11->move(left, NamesTop);
    Label12->move(width() - left - Label12->width(), NamesTop);
    // Only stars visible to the panel widen the row, so the name and its stars are centred
    // together. A 200-pixel name with three 18-pixel stars in a 400-pixel panel starts at (400 -
    // 254) / 2 = 73.
    const int starWidth = stars[0]->sizeHint().width();
    int visibleStars = 0;
    for (QLabel* star : stars)
        visibleStars += star->isVisibleTo(this) ? 1 : 0;
    const int rowWidth = Label13->width() + visibleStars * starWidth;
    Label13->move((width() - rowWidth) / 2, 0);
    for (int i = 0; i < 5; ++i) {
        stars[i]->adjustSize();
        stars[i]->move(Label13->x() + Label13->width() + i * starWidth, 0);
    }
}
