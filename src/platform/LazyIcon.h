#pragma once
// Icons that read their file when first drawn or measured. Reading an icon file (parsing an
// SVG, decoding a PNG's header) costs more than building the button that shows it, and most
// of the program's buttons sit on pages, panels and strips that start hidden.

#include <QAnyStringView>
#include <QIcon>
#include <QString>

// The icon of `fileName`, read on first use.
QIcon lazyIcon(const QString& fileName);

// The program's own icon `name` (a file of the built-in ":/icons/"), read on first use.
QIcon programIcon(QAnyStringView name);
