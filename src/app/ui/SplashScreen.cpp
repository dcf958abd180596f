/*
 * Paints the splash picture once into a pixmap and shows it in a frameless window of the same
 * fixed size; `showAndPaint` centres the window on the primary screen and paints it at once.
 */
#include "app/ui/SplashScreen.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int Width = 534;
constexpr int Height = 291;

// The splash picture: the program's name over a green stage-light gradient. It is painted
// before the language table is loaded, so it holds no words of either language.
QPixmap splashPicture() {
    QPixmap picture(Width, Height);
    QPainter p(&picture);
    QLinearGradient gradient(0, 0, Width, Height);
    gradient.setColorAt(0, QColor(102, 185, 41));
    gradient.setColorAt(1, QColor(24, 74, 32));
    // Covers every pixel, since a new pixmap's content is undefined.
    p.fillRect(picture.rect(), gradient);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(255, 255, 255, 60));
    for (int i = 0; i < 5; ++i) // a stave
        p.drawLine(30, 190 + i * 12, Width - 30, 190 + i * 12);
    p.setPen(Qt::white);
    QFont title("Liberation Sans", 34, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(0, 60, Width, 70), Qt::AlignCenter, QStringLiteral("Kobez Lyravox"));
    p.setFont(QFont("Liberation Sans", 10));
    p.drawText(QRect(0, Height - 30, Width - 14, 24), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("6.31"));
    return picture;
}

} // namespace

TSplashScreen::TSplashScreen() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("SplashScreen");
    setFixedSize(Width, Height);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, Width, Height);
    Image1->setPixmap(splashPicture());
}

void TSplashScreen::showAndPaint() {
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    // `repaint` paints at once and `processEvents` lets the window appear while startup keeps the
    // event loop from running.
    repaint();
    QApplication::processEvents();
}
