/*
 * Grabs a widget's rendering into a PNG named after the test, beside the test executable.
 */
#include "support/Screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

void saveScreenshot(QWidget* widget, const QString& name) {
    // Pending events run first so queued updates reach the widget before the grab.
    QCoreApplication::processEvents();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    widget->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}
