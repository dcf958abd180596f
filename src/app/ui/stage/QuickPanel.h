#pragma once
// The floating quick panel of the song view: previous, current and next song with arrows, the
// rating stars, and the strip of large picture buttons and the key list for the stage
// (`VytvorPlovouciObrazky`, laid out by `UpravPanelObrazku`); it hides itself when its timer
// runs out.

#include "view/QuickPanelLayout.h"

#include <QFrame>

struct QuickPanelContent;

class QComboBox;
class QLabel;
class QTimer;
class QToolButton;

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
    // `UpravPanelObrazku`: the panel's place over the song page's area (in the coordinates of
    // the panel's parent) and the buttons its width allows.
    void UpravPanelObrazku(const QRect& previewArea);

    // The picture button of a command.
    QToolButton* pictureButton(QuickPanelLayout::Command command) const;

    QLabel* Label11;  // previous song
    QLabel* Label12;  // next song
    QLabel* Label13;  // current song
    QLabel* Image1;   // left arrow
    QLabel* Image3;   // right arrow
    QLabel* stars[5]; // Image4 .. Image8
    QComboBox* keyList;
    QTimer* Timer6;

signals:
    void previousClicked();
    void nextClicked();
    void timedOut();
    void commandClicked(QuickPanelLayout::Command command);
    // An item of the key list was chosen (1..12; item 0 is the blank one).
    void keyChosen(int index);
    void doubleClicked();
    // The mouse is on the panel: the panel stays while it is used.
    void inUse();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void VytvorPlovouciObrazky();
    void layOut();

    QToolButton* m_buttons[QuickPanelLayout::ButtonCount] = {};
};
