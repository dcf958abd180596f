#pragma once
// The splash window shown while the main window and the other windows are created.

#include <QWidget>

class QLabel;

class TSplashScreen : public QWidget {
public:
    TSplashScreen();

    // Shows the window centred on the desktop and paints it at once.
    void showAndPaint();

private:
    QLabel* Image1;
};
