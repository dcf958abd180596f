#pragma once
// Looks for rendering outside the main window: the six built-in looks and look files named by
// path (the command-line tool, tests and benchmarks).

#include "settings/Look.h"

#include <QStringList>
#include <optional>

namespace RenderLooks {
// "ZP1" to "ZP6".
QStringList builtinNames();
std::optional<Look> builtin(const QString& name);
// A look file (protected "*.zp"); nothing when it is missing or has no look section.
std::optional<Look> fromFile(const QString& path);
} // namespace RenderLooks
