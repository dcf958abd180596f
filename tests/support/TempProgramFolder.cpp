/*
 * Creates a temporary folder with an empty SETTINGS inside, makes it the program folder until
 * destruction, and builds paths within it.
 */
#include "support/TempProgramFolder.h"

#include "platform/ProgramFolder.h"

#include <QDir>

TempProgramFolder::TempProgramFolder() {
    QDir(m_dir.path()).mkpath("SETTINGS");
    ProgramFolder::setRoot(m_dir.path());
}

TempProgramFolder::~TempProgramFolder() {
    // The root is cleared in the destructor body, before the member temporary folder is deleted.
    ProgramFolder::setRoot(QString());
}

QString TempProgramFolder::path(const QString& subFolder, const QString& fileName) const {
    QString result = m_dir.path() + u'/' + subFolder;
    if (!fileName.isEmpty())
        result += u'/' + fileName;
    return result;
}

QString sourceDir() {
    return qEnvironmentVariable("LYRAVOX_SOURCE_DIR", SOURCE_DIR_FALLBACK);
}
