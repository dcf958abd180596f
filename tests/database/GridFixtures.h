#pragma once
// Hand-built grid records for reader fixtures.

#include "database/StreamBytes.h"

// A header record of a cols × rows table.
StreamBytes gridHeader(int cols, int rows, bool fullGrid = true);
// Appends a cell record; an empty text leaves the "Cell" property out.
StreamBytes& gridCell(StreamBytes& bytes, int col, int row, QByteArrayView text,
                      bool hasProp = false);
// A 2 × 1 grid whose first cell "A" carries formatting and a picture; the second cell is "B".
QByteArray formattedGrid();
