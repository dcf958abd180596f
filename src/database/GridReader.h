#pragma once
// Parses a grid file held in memory (a header record, then one record per cell) into a table.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVector>

class StringTable;
struct GridHeader;

namespace GridReader {

// A cell whose bytes were not valid UTF-8: it was read with replacement characters.
struct InvalidText {
    int column = 0;
    int row = 0;
    qsizetype offset = 0; // of the cell's text in the file
};

// Reads `data` into `table`, which is replaced only on success. `sourceName` names the data in
// error texts; `header`, when given, receives the header record as read.
// A file that writes a cell twice or stores a cell's Col or Row as a 64-bit value is refused.
// `invalidTexts`, when given, receives the cells read with replacement characters.
// Every text is decoded.
bool read(QByteArrayView data, const QString& sourceName, StringTable* table, QString* error,
          GridHeader* header = nullptr, QVector<InvalidText>* invalidTexts = nullptr);
// The same, except that texts stored as UTF-8 (or ASCII) that decode without loss stay in the
// table undecoded, over `data`'s buffer, which the table then shares: they are decoded when
// first read (see StringTable), and written back as they were.
bool read(const QByteArray& data, const QString& sourceName, StringTable* table, QString* error,
          GridHeader* header = nullptr, QVector<InvalidText>* invalidTexts = nullptr);

} // namespace GridReader
