#pragma once
// The checks that start-up runs before the main window can be used: a writable program
// folder, a valid settings file, the language table and the data sub-folders.

#include <QString>
#include <QStringList>
#include <memory>

class LanguageTable;

namespace Startup {

// The data sub-folders created at start, in creation order.
const QStringList& dataFolders();

// Creates and deletes a probe file in the folder; false when the folder is not writable.
bool IsPosibleToWriteOnDisk(const QString& folder);

// Creates the missing data sub-folders of the program folder; every folder that cannot be
// created shows its message. False when any failed.
bool createDataFolders(const QString& programFolder);

} // namespace Startup
