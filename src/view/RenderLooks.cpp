/*
 * Loads looks from protected settings text, either a built-in look by name or a file by path. Both
 * are decrypted with the settings password, parsed as INI, and accepted only when they hold the
 * look section.
 */
#include "view/RenderLooks.h"

#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/LookKeys.h"
#include "settings/ProtectedIni.h"

#include <QFileInfo>

namespace RenderLooks {

namespace {
// The section name is matched case-insensitively. Missing text or a missing section gives nothing,
// not a default look.
std::optional<Look> parsed(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const IniDocument ini = IniDocument::parse(*text);
    if (!ini.sectionNames().contains(QString::fromLatin1(LookKeys::Section), Qt::CaseInsensitive))
        return std::nullopt;
    Look look;
    look.readFrom(ini);
    return look;
}
} // namespace

QStringList builtinNames() {
    return {"ZP1", "ZP2", "ZP3", "ZP4", "ZP5", "ZP6"};
}

// The name is compared and looked up upper-cased, so "zp3" finds ZP3.
std::optional<Look> builtin(const QString& name) {
    if (!builtinNames().contains(name.toUpper()))
        return std::nullopt;
    return parsed(DeCryptStream(Cipher::settingsPassword(), name.toUpper()));
}

std::optional<Look> fromFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return parsed(DeCryptFile(Cipher::settingsPassword(), path));
}

} // namespace RenderLooks
