#pragma once
// The files of a folder with one extension, sorted by name as a person reads them.

#include <QString>
#include <QStringList>

// File names (not paths) ending in `extension` (".db2"), compared with the given case rule,
// sorted without regard to case.
QStringList filesWithExtension(const QString& folder, const QString& extension,
                               Qt::CaseSensitivity extensionCase);
