#include "MainWindowFixture.h"

#include <QApplication>
#include <QDir>

void MainWindowTest::start(const StartupHooks& hooks) {
    window = std::make_unique<TForm1>(hooks);
    if (window->startupSucceeded()) {
        window->resize(1200, 800);
        window->show();
        QApplication::processEvents();
    }
}

void MainWindowTest::screenshot(const QString& name) {
    QApplication::processEvents();
    QDir().mkpath(QDir::currentPath() + "/screenshots");
    window->grab().save(QDir::currentPath() + "/screenshots/" + name + ".png");
}
