#pragma once
// The checks that start-up runs before the main window can be used: a writable program
// folder, a valid settings file, the language table and the data sub-folders.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class LanguageTable;

namespace Startup {

// The data sub-folders created at start, in creation order.
const QStringList& dataFolders();

// Creates and deletes a probe file in the folder; false when the folder is not writable.
bool IsPosibleToWriteOnDisk(const QString& folder);

// Creates one sub-folder of the program folder; replaceable so tests can make it fail.
using MakeFolder = std::function<bool(const QString& programFolder, const QString& name)>;
bool makeFolder(const QString& programFolder, const QString& name);

// Creates the missing data sub-folders of the program folder; every folder that cannot be
// created shows its message. False when any failed.
bool createDataFolders(const QString& programFolder, const MakeFolder& make = makeFolder);

} // namespace Startup
