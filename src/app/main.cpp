// Kobez Lyravox: process start. Shows the splash window, creates the main window and, when
// start-up succeeded, runs the program.
#include "app/ui/MainWindow.h"
#include "app/ui/SplashScreen.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kobez Lyravox"));
    QtDialogs dialogs;
    Dialogs::install(&dialogs);

    TSplashScreen splash;
    splash.showAndPaint();
    TForm1 mainWindow;
    if (!mainWindow.startupSucceeded())
        return 1;
    mainWindow.show();
    splash.close();
    return app.exec();
}
