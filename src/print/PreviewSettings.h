#pragma once
// What the print preview window remembers in the program settings: the thumbnail size, the
// drawing mode and tool settings, the drawing font and the three layout options.

#include "print/PageDrawing.h"

#include <QString>
#include <array>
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
    // The formatted-text window's six option buttons ("UlozMalovaniRadio1" .. 6: bottom, top,
    // left, right, centre, as a picture) and the font of its font dialog ("FontMalovani2").
    std::array<bool, 6> textOptions{true, false, true, false, false, false};
    std::optional<QFont> textFont;

    // The stored values, each with its default when it is missing or unreadable.
    static PreviewSettings load(const QString& settingsFile);
    // One whole-file write of every value; false when the file cannot be read or written.
    bool store(const QString& settingsFile) const;
};
