#pragma once
// The program colours (not part of a look): the colour of all windows and the colour of the
// grids, kept in the settings file.

#include "settings/ColorText.h"

#include <QColor>
#include <QVector>

struct ProgramColors {
    TColor window = 0;        // below 1: the system button-face colour
    TColor grid = 0;          // below 1: white
    bool gridFollows = false; // "Tabulky stejně barevné jako pozadí"

    static ProgramColors load(const QString& settingsFile);
    void save(const QString& settingsFile) const;

    // The colours to paint with.
    QColor windowColor() const;
    QColor gridColor() const;
    bool isSystemWindowColor() const { return window < 1; }

    // A swatch click: the window colour, and the grid colour follows it when so switched,
    // otherwise white.
    void choose(TColor swatch);
    // Switching the follow switch applies the same rule to the current window colour.
    void setGridFollows(bool on);

    // The twelve swatches of the program colours window, the system colour first.
    static const QVector<TColor>& swatches();
};
