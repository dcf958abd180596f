#pragma once
// Parses a grid file held in memory (a header record, then one record per cell) into a table.

#include <QByteArrayView>
#include <QString>

class StringTable;
struct GridHeader;

namespace GridReader {

// Reads `data` into `table`, which is replaced only on success. `sourceName` names the data in
// error texts; `header`, when given, receives the header record as read.
bool read(QByteArrayView data, const QString& sourceName, StringTable* table, QString* error,
          GridHeader* header = nullptr);

} // namespace GridReader
