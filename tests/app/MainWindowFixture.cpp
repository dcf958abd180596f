/*
 * Builds the test's main window from the given hooks and, only when its startup succeeded, sizes,
 * shows and settles it before the test inspects it.
 */
#include "MainWindowFixture.h"

#include <QApplication>
#include "support/Screenshot.h"

void MainWindowTest::start(const StartupHooks& hooks) {
    window = std::make_unique<TForm1>(hooks);
    if (window->startupSucceeded()) {
        window->resize(1200, 800);
        window->show();
        // Runs pending show and layout events so the test sees the window laid out.
        QApplication::processEvents();
    }
}

void MainWindowTest::screenshot(const QString& name) { saveScreenshot(window.get(), name); }
