#pragma once
// A grid of song records in the exchange windows: the 19 song columns with the song list's
// header texts, whole-row selection, and the default widths (the song text, karaoke timing and
// playlist identity hidden).

#include <QList>
#include <QStringList>

class StringGrid;
class StringTable;
class QWidget;

namespace SongRecordGrid {

// A new grid with an empty song table (header row only).
StringGrid* create(QWidget* parent, const QString& objectName);
// The default column widths (`DefaultSize`).
void setDefaultWidths(StringGrid* grid);
// The header texts of the interface language.
void writeHeader(StringGrid* grid);
// The grid's table replaced by `table` (header texts written).
void setTable(StringGrid* grid, StringTable table);
// The song rows (without the header).
QList<QStringList> songRows(const StringGrid* grid, const QList<int>& gridRows);

} // namespace SongRecordGrid
