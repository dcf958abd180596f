/*
 * Start-up helpers for the program folder. One probes whether a file can be written there. The
 * other creates the missing data sub-folders through a replaceable folder maker, reporting each
 * failure with a message while still trying the rest.
 */
#include "app/StartupChecks.h"

#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QDir>
#include <QFile>

const QStringList& Startup::dataFolders() {
    static const QStringList folders = {"RTF",      "TXT",   "MP3",  "XML",   "FILE",    "LYRAVOX",
                                        "DATABASE", "IMAGE", "TEMP", "PRINT", "PLAYLIST"};
    return folders;
}

bool Startup::IsPosibleToWriteOnDisk(const QString& folder) {
    QFile probe(folder + QStringLiteral("/check01.tmp"));
    // Create-new mode: an existing probe left by a crash is removed first.
    if (probe.exists() && !probe.remove())
        return false;
    // NewOnly fails if the file already exists, so success shows this process itself created a
    // file in the folder.
    if (!probe.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        return false;
    probe.close();
    return probe.remove();
}

bool Startup::makeFolder(const QString& programFolder, const QString& name) {
    return QDir(programFolder).mkdir(name);
}

bool Startup::createDataFolders(const QString& programFolder, const MakeFolder& make) {
    bool allCreated = true;
    const QDir root(programFolder);
    for (const QString& name : dataFolders()) {
        // Existing folders are skipped, so a start with all folders present makes no calls to
        // make.
        if (root.exists(name))
            continue;
        if (!make(programFolder, name)) {
            SMS(NM(100001185) + u' ' + name + QStringLiteral(". ") + NM(100001186));
            allCreated = false;
        }
    }
    return allCreated;
}
