#include "platform/RuntimeDirectory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

void provideRuntimeDirectory() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray path = QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") +
                                              QString::number(getuid()));
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return;
    // Only a real folder of ours that nobody else may enter (not a link planted in /tmp).
    struct stat info {};
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0777) != 0700)
        return;
    qputenv("XDG_RUNTIME_DIR", path);
}
