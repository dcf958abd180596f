#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString overriddenRoot;
}

QString ProgramFolder::root() {
    if (!overriddenRoot.isEmpty())
        return overriddenRoot;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString(".");
}

void ProgramFolder::setRoot(const QString& folder) {
    overriddenRoot = folder;
    while (overriddenRoot.size() > 1 && overriddenRoot.endsWith(u'/'))
        overriddenRoot.chop(1);
}

QString ProgramFolder::path(const QString& subFolder, const QString& fileName) {
    QString result = root() + u'/' + subFolder;
    if (!fileName.isEmpty())
        result += u'/' + fileName;
    return result;
}
