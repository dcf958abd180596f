/*
 * Builds byte streams of grid records for reader tests by chaining StreamBytes writers: gridHeader
 * starts a stream with a header record, and gridCell appends one cell record to a stream it is
 * given. formattedGrid uses both, and puts its property record right after the cell marked HasProp
 * and its picture records after the HasGraphic flag.
 */
#include "database/GridFixtures.h"

StreamBytes gridHeader(int cols, int rows, bool fullGrid) {
    StreamBytes bytes;
    // The qint8 casts fit counts into one signed byte, so a value above 127 wraps to a negative
    // number.
    bytes.record("TGridPropIO").int8("ColCount", qint8(cols)).int8("RowCount", qint8(rows));
    return bytes.boolean("FullGrid", fullGrid).int8("ID", 0).end();
}

StreamBytes& gridCell(StreamBytes& bytes, int col, int row, QByteArrayView text, bool hasProp) {
    bytes.record("TGridCellIO").int8("Col", qint8(col)).int8("Row", qint8(row));
    // An empty text writes no "Cell" property, the same layout the writer gives an empty cell.
    if (!text.isEmpty())
        bytes.text("Cell", text);
    return bytes.boolean("HasProp", hasProp).end();
}

QByteArray formattedGrid() {
    StreamBytes bytes = gridHeader(2, 1);
    gridCell(bytes, 0, 0, "A", true);
    bytes.record("TGridCellPropIO")
        .name("CellProperties.FontName")
        .byte(6)
        .shortString("Arial")
        .name("CellProperties.FontStyle")
        .byte(11)
        .shortString("fsBold")
        .byte(0)
        .name("CellProperties.BrushColor")
        .byte(7)
        .shortString("clWhite")
        .name("CellProperties.CellObject")
        .byte(13)
        .name("CellProperties.Control")
        .byte(14)
        .byte(1)
        .name("Tag")
        .byte(2)
        .byte(1)
        .byte(0)
        .byte(0)
        .int8("CellProperties.FontSize", 10)
        .boolean("HasGraphic", true)
        .end();
    bytes.record("TGridGraphicIO")
        .name("GraphicType")
        .byte(7)
        .shortString("ctBitmap")
        .name("Size")
        .byte(1)
        .byte(2)
        .byte(16)
        .byte(21)
        .le<double>(1.5)
        .byte(0)
        .end();
    // The length 3 is the byte count of "BMP", the raw data that follows it.
    bytes.record("TGridBMPIO").name("Data").byte(10).le<qint32>(3).raw("BMP").end();
    gridCell(bytes, 1, 0, "B");
    return bytes;
}
