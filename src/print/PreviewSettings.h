#pragma once
// What the print preview window remembers in the program settings: the thumbnail size, the
// drawing mode and tool settings, the drawing font and the three layout options.

#include "print/PageDrawing.h"

#include <QString>
#include <optional>

struct PreviewSettings {
    int thumbnailSize = 20;       // "UlozVelikostiNahledu"
    bool drawing = false;         // "UlozStavMalovani"
    DrawingStyle style;           // tool, angle, thickness, fill, bend, text, colours
    int placement = 0;            // "UlozMalovaniKam"
    std::optional<QFont> font;    // "FontMalovani1"; none: the window's own
    bool twoColumns = false;      // "PamatujDvaSloupce"
    bool ignoreNewPages = false;  // "PamatujIgnore"
    bool forceTwoColumns = false; // "PamatujVynutitDvaSl"

    // The stored values, each with its default when it is missing or unreadable.
    static PreviewSettings load(const QString& settingsFile);
    // One whole-file write of every value; false when the file cannot be read or written.
    bool store(const QString& settingsFile) const;
};
