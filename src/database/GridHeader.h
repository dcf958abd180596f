#pragma once
// The header record of a grid file: table size, column widths, row heights and the FullGrid flag.

#include <QString>

class StringTable;

struct GridHeader {
    int colCount = 0;
    int rowCount = 0;
    QString colWidths;  // one decimal width per column, joined by ","
    QString rowHeights; // one decimal height per row, joined by ","
    bool fullGrid = true;
    qint32 id = 0; // carries no meaning; readers ignore it

    // The header that describes the whole of `table`.
    static GridHeader describe(const StringTable& table);
    // Sets the table's column widths and row heights from the lists (entry i for column or row
    // i); entries that are missing or not numbers leave the size as it was.
    void applySizesTo(StringTable& table) const;

    bool operator==(const GridHeader&) const = default;
};

// Grid files address cells by unsigned 16-bit column and row numbers.
inline constexpr int MaxGridRows = 65536;
inline constexpr int MaxGridColumns = 65536;
