#pragma once
// Reports written for the user into `TEMP/`: UTF-8 with a byte-order mark and CR LF breaks,
// written whole through QSaveFile.

#include <QString>
#include <QStringList>

namespace TempReport {

// Writes the lines to TEMP/fileName; returns the full path, or empty when it failed (the
// message then tells why).
QString write(const QString& fileName, const QStringList& lines, QString* error = nullptr);

} // namespace TempReport
