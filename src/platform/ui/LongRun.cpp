/*
 * Runs one long loop per LongRun object. The constructor locks the chosen controls and watches the
 * window, start shows the bar, step updates it and processes events, and the destructor undoes all
 * of it. The loop itself must poll abortRequested, which the abort button or a close of the window
 * sets.
 */
#include "platform/ui/LongRun.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

namespace {
// Count of live LongRun objects, raised in the constructor and lowered in the destructor;
// isRunning reads it.
int running = 0;
}

LongRunBar::LongRunBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LongRunBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setMaximumWidth(80);
    m_abort = new QPushButton(QStringLiteral("Přerušit"), this);
    m_abort->setObjectName(QStringLiteral("Button7"));
    layout->addWidget(m_progress);
    layout->addWidget(m_abort);
    hide();
}

void LongRunBar::setAbortText(const QString& text) {
    m_abort->setText(text);
}

void LongRunBar::begin(int total) {
    m_progress->setRange(0, total);
    m_progress->setValue(0);
    show();
}

void LongRunBar::setProgress(int done) {
    m_progress->setValue(done);
}

LongRun::LongRun(const LongRunPlace& place) : m_place(place) {
    ++running;
    m_place.window->installEventFilter(this);
    connect(m_place.bar->abortButton(), &QPushButton::clicked, this, [this] { m_abort = true; });
    for (QWidget* w : m_place.locked)
        w->setEnabled(false);
}

LongRun::~LongRun() {
    --running;
    m_place.window->removeEventFilter(this);
    for (QWidget* w : m_place.locked)
        w->setEnabled(true);
    m_place.bar->hide();
}

bool LongRun::isRunning() {
    return running > 0;
}

void LongRun::start(int total) {
    m_place.bar->begin(total);
}

void LongRun::step(int done) {
    m_place.bar->setProgress(done);
    // The loop runs on the GUI thread, so only here can clicks on the abort button and close
    // events reach their handlers and set m_abort.
    QApplication::processEvents();
}

bool LongRun::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_place.window && event->type() == QEvent::Close) {
        m_abort = true; // the loop stops after the current song; the window stays
        event->ignore();
        return true;
    }
    return false;
}
