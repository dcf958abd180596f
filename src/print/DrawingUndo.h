#pragma once
// The undo of drawing on pages: before each drawing step the page list is saved as
// "TempPrintSaveBackup<n>.tmp" in the TEMP folder (the page-list file form); undo reads the
// last step back. At most 12 steps are kept.

#include "print/Page.h"

#include <QList>
#include <QString>
#include <optional>

class DrawingUndo {
public:
    explicit DrawingUndo(QString tempFolder);
    ~DrawingUndo();

    int steps() const { return m_steps; }
    bool full() const;
    QString stepFile(int step) const;

    // Saves the pages as the next step; false when 12 steps are kept or the file cannot be
    // written (the step is not counted then).
    bool save(const QList<Page>& pages);
    // The pages of the last step, which is dropped; nothing when there is none or its file is
    // unreadable.
    std::optional<QList<Page>> undo();
    // Deletes every file an undo step can have (`stepFile` 0 to 11) and counts from 0 again.
    void clear();

private:
    QString m_folder;
    int m_steps = 0;
};
