/*
 * Lists the plain files of one folder whose names end in an extension under the caller's case
 * rule, sorted without regard to case.
 */
#include "platform/FolderListing.h"

#include <QCollator>
#include <QDir>
#include <algorithm>

QStringList filesWithExtension(const QString& folder, const QString& extension,
                               Qt::CaseSensitivity extensionCase) {
    QStringList files = QDir(folder).entryList({u'*' + extension}, QDir::Files);
    // The name filter ignores case; keep only what the caller's rule accepts.
    files.erase(
        std::remove_if(files.begin(), files.end(),
                       [&](const QString& f) { return !f.endsWith(extension, extensionCase); }),
        files.end());
    // The collator compares by the locale while ignoring case, so "b.db2" sorts before "C.db2".
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(files.begin(), files.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return files;
}
