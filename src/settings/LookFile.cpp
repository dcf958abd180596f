/*
 * Each look file is enciphered with the settings password. Loading deciphers and parses the whole
 * file, and saving renders the complete look and enciphers it over the file. Single fonts are
 * read, or written in place, in a chosen section of any protected file. saveLookAndRender joins a
 * save to the owner's rendering.
 */
#include "settings/LookFile.h"

#include "platform/ProgramFolder.h"
#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookOwner.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QFileInfo>

namespace {

std::optional<IniDocument> readLook(const QString& file) {
    const auto text = DeCryptFile(Cipher::settingsPassword(), file);
    if (!text)
        return std::nullopt;
    return IniDocument::parse(*text);
}

bool hasMarker(const IniDocument& ini) {
    return ini.value(LookKeys::Section, LookKeys::Marker) == QLatin1String(LookKeys::MarkerValue);
}

void loadFontFrom(const QString& file, const QString& section, const QString& key, LookFont& font) {
    const auto text = DeCryptFile(Cipher::settingsPassword(), file);
    if (!text)
        return;
    // Every call deciphers the whole file again, so loading many fonts costs one decipher each. A
    // missing key or an unreadable file leaves the font as it was.
    if (const auto stored = IniDocument::parse(*text).value(section, key))
        readFontText(*stored, font);
}

} // namespace

QString LookFile::path(const QString& fileName) {
    return ProgramFolder::path(QStringLiteral("LYRAVOX"), fileName);
}

QString NactiVzhled(Look& look, const QString& fileName) {
    const QString file = LookFile::path(fileName);
    if (!QFileInfo::exists(file))
        return NM(100001626);
    auto ini = readLook(file);
    if (!ini)
        return NM(100001626);
    if (!hasMarker(*ini)) {
        // The repair overwrites the file with the look in memory and reads it back, so readFrom
        // then gives the look its in-memory values again.
        UlozVzhled(look, fileName);
        ini = readLook(file);
        if (!ini || !hasMarker(*ini))
            return QStringLiteral("Corrupted file ") + fileName + u'.';
    }
    look.readFrom(*ini);
    return {};
}

bool UlozVzhled(const Look& look, const QString& fileName) {
    const QString file = LookFile::path(fileName);
    if (!QFileInfo::exists(file)) {
        ShowFileNotFound(file);
        return false;
    }
    return CryptFile(Cipher::settingsPassword(), file, look.toIni().render());
}

void LoadFont(const QString& file, const QString& key, LookFont& font) {
    loadFontFrom(file, LookKeys::Section, key, font);
}

void SaveFont(const QString& file, const QString& key, const LookFont& font) {
    WriteStringC(file, LookKeys::Section, key, fontText(font));
}

void LoadFont2(const QString& file, const QString& key, LookFont& font) {
    loadFontFrom(file, SettingsFile::Section, key, font);
}

void SaveFont2(const QString& file, const QString& key, const LookFont& font) {
    WriteStringC(file, SettingsFile::Section, key, fontText(font));
}

void saveLookAndRender(LookOwner& owner) {
    // The owner is told to render whether or not the save succeeded.
    UlozVzhled(owner.look(), owner.lookFile());
    owner.lookChanged();
}
