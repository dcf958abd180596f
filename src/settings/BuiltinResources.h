#pragma once
// The built-in data resources (default settings, language tables, template database, sample
// recording), found by name without regard to letter case.

#include <QByteArray>
#include <QString>
#include <optional>

namespace BuiltinResources {

// The resource's bytes, or empty when the program carries no resource of that name.
std::optional<QByteArray> bytes(const QString& name);
QString path(const QString& name);

} // namespace BuiltinResources
