/*
 * Upper-cases a resource name to build its path under the resource prefix, then reads that
 * resource's whole content, or nothing on failure.
 */
#include "settings/BuiltinResources.h"

#include <QFile>

QString BuiltinResources::path(const QString& name) {
    return QStringLiteral(":/rcdata/") + name.toUpper();
}

std::optional<QByteArray> BuiltinResources::bytes(const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
