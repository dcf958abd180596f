#pragma once
// The splash window shown while the main window and the other windows are created.

#include <QWidget>

class QLabel;

class TSplashScreen : public QWidget {
    Q_OBJECT
public:
    TSplashScreen();

    // Shows the window centred on the desktop and paints it at once.
    void showAndPaint();

private:
    QLabel* Image1;
};
