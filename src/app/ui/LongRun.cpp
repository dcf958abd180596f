/*
 * Ties one long loop to the main window for the object's lifetime. The constructor disables the
 * controls and makes Button7 set the abort flag; start and step drive ProgressBar1; the destructor
 * re-enables the controls and hides the progress widgets. A file-wide counter of live instances
 * answers isRunning.
 */
#include "app/ui/LongRun.h"

#include "app/ui/MainWindow.h"
#include "platform/ui/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

namespace {
int running = 0;
}

LongRun::LongRun(TForm1& window) : m_window(window) {
    ++running;
    m_window.installEventFilter(this);
    // With this as context, the handler is disconnected when the LongRun is destroyed, so a later
    // click reaches nothing.
    connect(m_window.Button7, &QPushButton::clicked, this, [this] { m_abort = true; });
    for (QWidget* w : controls())
        w->setEnabled(false);
    m_window.Button7->setEnabled(true);
}

LongRun::~LongRun() {
    --running;
    m_window.removeEventFilter(this);
    for (QWidget* w : controls())
        w->setEnabled(true);
    m_window.ProgressBar1->hide();
    m_window.Button7->hide();
}

bool LongRun::isRunning() {
    return running > 0;
}

void LongRun::start(int total) {
    m_window.ProgressBar1->setRange(0, total);
    m_window.ProgressBar1->setValue(0);
    m_window.ProgressBar1->show();
    m_window.Button7->show();
}

void LongRun::step(int done) {
    m_window.ProgressBar1->setValue(done);
    // Processing events here is what lets a click on Button7 or a close request reach the loop
    // between songs.
    QApplication::processEvents();
}

bool LongRun::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Close) {
        m_abort = true; // the loop stops after the current song; the window stays
        event->ignore();
        return true;
    }
    return false;
}

QList<QWidget*> LongRun::controls() const {
    return {m_window.AdvStringGrid1, m_window.AdvStringGrid2, m_window.ActionMainMenuBar1,
            m_window.Panel13, m_window.ComboBox6};
}
