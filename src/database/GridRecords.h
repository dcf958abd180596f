#pragma once
// Record class and property names of grid files, shared by their reader and writer.

#include <QByteArrayView>

namespace GridRecords {

inline constexpr QByteArrayView HeaderClass("TGridPropIO");
inline constexpr QByteArrayView ColCount("ColCount");
inline constexpr QByteArrayView RowCount("RowCount");
inline constexpr QByteArrayView ColWidths("ColWidths");
inline constexpr QByteArrayView RowHeights("RowHeights");
inline constexpr QByteArrayView FullGrid("FullGrid");
inline constexpr QByteArrayView Id("ID");

inline constexpr QByteArrayView CellClass("TGridCellIO");
inline constexpr QByteArrayView Col("Col");
inline constexpr QByteArrayView Row("Row");
inline constexpr QByteArrayView Cell("Cell");
inline constexpr QByteArrayView HasProp("HasProp");

// The formatting record that follows a cell whose HasProp is true.
inline constexpr QByteArrayView CellPropertiesClass("TGridCellPropIO");
inline constexpr QByteArrayView CellPropertiesPrefix("CellProperties.");
inline constexpr QByteArrayView CellPropertyFields[] = {
    "IsBaseCell", "CellSpanX",    "CellSpanY",  "Alignment",         "BorderColor", "BorderWidth",
    "BrushColor", "BrushColorTo", "BrushStyle", "CellObject",        "FontColor",   "FontName",
    "FontSize",   "FontStyle",    "Editor",     "GradientDirection", "ReadOnly",    "VAlignment",
    "WordWrap",   "NodeLevel",    "Control",
};
inline constexpr QByteArrayView HasGraphic("HasGraphic");

// The picture record that follows a formatting record whose HasGraphic is true, and the classes
// of the data record that follows it.
inline constexpr QByteArrayView GraphicClass("TGridGraphicIO");
inline constexpr QByteArrayView GraphicDataClasses[] = {
    "TGridBMPIO", "TGridIconIO", "TGridSLIO", "TGridPicIO", "TGridFilePicIO",
};

// The smallest record a cell can have: signature, class name, empty object name, both end
// markers. A table that covers more cells than the file can hold such records is damaged.
inline constexpr qsizetype MinCellRecordSize = 4 + 1 + CellClass.size() + 1 + 2;

} // namespace GridRecords
