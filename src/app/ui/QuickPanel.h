#pragma once
// The floating quick panel of the song view: previous, current and next song with arrows and
// the rating stars; it hides itself when its timer runs out.

#include <QFrame>

struct QuickPanelContent;

class QLabel;
class QTimer;

class QuickPanel : public QFrame {
    Q_OBJECT
public:
    explicit QuickPanel(QWidget* parent);

    // Fills the labels and stars, lays them out and shows the panel.
    void showContent(const QuickPanelContent& content, const QColor& colour, int hideAfterMs);
    // Empties the labels, hides the stars and the panel, stops the timer.
    void clear();
    // Restarts the hide timer.
    void restartTimer();

    QLabel* Label11;  // previous song
    QLabel* Label12;  // next song
    QLabel* Label13;  // current song
    QLabel* Image1;   // left arrow
    QLabel* Image3;   // right arrow
    QLabel* stars[5]; // Image4 .. Image8
    QTimer* Timer6;

signals:
    void previousClicked();
    void nextClicked();
    void timedOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
};
