/*
 * Keeps drawing undo steps as numbered files in the given folder. `save` writes file number
 * `m_steps` and then counts up. `undo` reads file `m_steps - 1` and counts down only when reading
 * succeeds, so a failed read leaves the count unchanged. The destructor deletes every step file.
 */
#include "print/DrawingUndo.h"

#include "print/PageDrawing.h"
#include "print/PageExport.h"
#include "print/PageFile.h"

#include <QDir>
#include <QFile>

DrawingUndo::DrawingUndo(QString tempFolder) : m_folder(std::move(tempFolder)) {}

DrawingUndo::~DrawingUndo() {
    clear();
}

bool DrawingUndo::full() const {
    return m_steps >= MaxDrawingSteps;
}

QString DrawingUndo::stepFile(int step) const {
    return QDir(m_folder).filePath(QStringLiteral("TempPrintSaveBackup%1.tmp").arg(step));
}

bool DrawingUndo::save(const QList<Page>& pages) {
    if (full())
        return false;
    // The folder is created on demand, so the first save works even if it did not exist.
    QDir().mkpath(m_folder);
    QString error;
    if (!PageExport::writeFile(stepFile(m_steps), PageFile::write(pages), &error))
        return false;
    ++m_steps;
    return true;
}

std::optional<QList<Page>> DrawingUndo::undo() {
    if (m_steps <= 0)
        return std::nullopt;
    QFile file(stepFile(m_steps - 1));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto pages = PageFile::read(file.readAll());
    if (!pages)
        return std::nullopt;
    // The step's file stays on disk; the next `save` writes the same number over it.
    --m_steps;
    return pages;
}

void DrawingUndo::clear() {
    for (int step = 0; step < MaxDrawingSteps; ++step)
        QFile::remove(stepFile(step));
    m_steps = 0;
}
