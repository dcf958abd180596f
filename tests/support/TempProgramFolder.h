#pragma once
// A fresh temporary program folder holding an empty SETTINGS/ sub-folder; it becomes the
// program folder for its lifetime.

#include <QString>
#include <QTemporaryDir>

class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();

    QString root() const { return m_dir.path(); }
    QString path(const QString& subFolder, const QString& fileName = QString()) const;

private:
    QTemporaryDir m_dir;
};

// The repository's source folder (for fixtures kept in the tree).
QString sourceDir();
