// Kobez Lyravox: process start. Shows the splash window, creates the main window and, when
// start-up succeeded, runs the program.
#include "app/ui/MainWindow.h"
#include "app/ui/SplashScreen.h"
#include "platform/RuntimeDirectory.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    provideRuntimeDirectory();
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
    // Files named on the command line (the desktop passes double-clicked files so) are opened
    // once the window is on screen.
    const QStringList files = app.arguments().mid(1);
    if (!files.isEmpty())
        QTimer::singleShot(0, &mainWindow, [&mainWindow, files] { mainWindow.openFiles(files); });
    return app.exec();
}
