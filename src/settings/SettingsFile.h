#pragma once
// The program settings file SETTINGS/Settings.ini: its path, its markers, recreating it from
// the built-in default and validating it at start-up.

#include <QString>
#include <functional>

namespace SettingsFile {

inline constexpr char Section[] = "Nastaveni";
inline constexpr char CurrentVersion[] = "INI9";

// Program folder + "/SETTINGS/Settings.ini".
QString path();

// Clears the read-only state of a file; replaceable so tests can make it fail.
using MakeWritable = std::function<bool(const QString& file)>;
bool defaultMakeWritable(const QString& file);

} // namespace SettingsFile

// Copies the built-in default over the settings file and stamps its version. On failure shows
// "Can not create file SETTINGS\Settings.ini. Application will be terminated." and returns false.
bool VytvorNovyINIFile(const QString& settingsFile);

// The start-up check: recreates a missing, damaged or outdated settings file and clears its
// read-only state. Returns false (after its message) when the program must end.
bool KontrolaNastaveni(const QString& settingsFile, const SettingsFile::MakeWritable& makeWritable =
                                                        SettingsFile::defaultMakeWritable);
