/*
 * Starts the configured external editor and opens a song's attached file, both through an
 * ExternalStarter whose two functions do the actual starting. ExterniEditor reads the two editor
 * paths from the settings file and runs the first that exists as a program, or opens it with the
 * default program. AttachedFileOpener keeps the path and a single-shot timer: open checks the file
 * and arms the timer, and openNow checks again and opens it; a missing file shows a message and
 * emits missing.
 */
#include "editor/ExternalPrograms.h"

#include "platform/Messages.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

// Code for a program that exists and is executable but did not start.
constexpr int ProgramDidNotStart = 11;

void showOpenFailure(int code) {
    SMS(VratChybovouHlasku(code));
}

} // namespace

ExternalStarter ExternalStarter::real() {
    // The program gets an empty argument list and runs detached from this process.
    return {[](const QString& program) { return QProcess::startDetached(program, {}); },
            [](const QString& file) { return OtevriVychozimProgramem(file); }};
}

QString externalEditorPath(const QString& editor1, const QString& editor2) {
    for (const QString& path : {editor1, editor2})
        if (!path.trimmed().isEmpty() && QFileInfo(path).isFile())
            return path;
    return {};
}

void ExterniEditor(const QString& settingsFile, const ExternalStarter& starter) {
    const QString path =
        externalEditorPath(ReadStringC(settingsFile, "Nastaveni", "CestaNaEditor1", ""),
                           ReadStringC(settingsFile, "Nastaveni", "CestaNaEditor2", ""));
    if (path.isEmpty()) {
        SMS(NM(100001306));
        return;
    }
    // An executable file runs directly; any other file, such as a document, goes to the desktop's
    // default program.
    if (QFileInfo(path).isExecutable()) {
        if (!starter.startProgram(path))
            showOpenFailure(ProgramDidNotStart);
        return;
    }
    const int code = starter.openFile(path);
    // openFile returns 33 on success, so any value up to 32 is a failure code whose text is shown.
    if (code <= 32)
        showOpenFailure(code);
}

AttachedFileOpener::AttachedFileOpener(ExternalStarter starter, QObject* parent)
    : QObject(parent), m_starter(std::move(starter)), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &AttachedFileOpener::openNow);
}

bool AttachedFileOpener::waiting() const {
    return m_timer->isActive();
}

void AttachedFileOpener::open(const QString& path, int delaySeconds) {
    // Kept even for a missing file, so the stored path is always the one last asked for.
    m_path = path;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_timer->stop();
        SMS(NM(100001187) + u' ' + path);
        emit missing(path);
        return;
    }
    // Starting a running single-shot timer restarts it, so a second open before the first fires
    // replaces it; a negative delay counts as 0, which still opens from the event loop.
    m_timer->start(qMax(0, delaySeconds) * 1000);
}

void AttachedFileOpener::openNow() {
    // The file may have gone while the delay ran.
    if (!QFileInfo(m_path).isFile()) {
        SMS(NM(100001187) + u' ' + m_path);
        emit missing(m_path);
        return;
    }
    const int code = m_starter.openFile(m_path);
    if (code <= 32)
        showOpenFailure(code);
}
