#pragma once
// The program folder (the folder of the executable, or the user's data folder for an installed
// executable without SETTINGS/ beside it) and the data paths below it. Tests point
// it at a fresh temporary folder.

#include <QString>

namespace ProgramFolder {

// The program folder without a trailing slash.
QString root();
// Overrides the program folder; an empty text returns to the executable's folder.
void setRoot(const QString& folder);

// root + "/" + subFolder (+ "/" + fileName): every data path is built this way.
QString path(const QString& subFolder, const QString& fileName = QString());

} // namespace ProgramFolder
