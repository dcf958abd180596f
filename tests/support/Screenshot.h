#pragma once
// Saves a window as a PNG beside the test executables (tests/screenshots/NAME.png in the build
// tree), for looking at what a test built.

class QString;
class QWidget;

void saveScreenshot(QWidget* widget, const QString& name);
