#pragma once
// Grid files on disk: a table read whole from its file, or written whole to it. Failures come
// back as an error text; showing it is the caller's business.

#include "database/GridReader.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;
class StringTable;
struct GridHeader;

namespace GridFile {

// Reads the file into memory and parses it; `table` is replaced only on success. `header`,
// when given, receives the header record as read.
// `invalidTexts`, when given, receives the cells whose bytes were not UTF-8.
bool load(const QString& path, StringTable* table, QString* error, GridHeader* header = nullptr,
          QVector<GridReader::InvalidText>* invalidTexts = nullptr);

// Writes `table` with `header` (GridHeader::describe(table) when none is given). A table too
// large for the format is refused before anything is written.
bool save(const QString& path, const StringTable& table, QString* error,
          const GridHeader* header = nullptr);

bool readWholeFile(const QString& path, QByteArray* bytes, QString* error);
// Replaces the file's content in one step: a failed or interrupted write leaves the old file.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error);
// The same with the content written by `write` into the new file (false: the write failed).
bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                    QString* error);

} // namespace GridFile
