/*
 * Locates and validates the settings file at start-up. KontrolaNastaveni recreates the file from
 * the built-in "Settings" resource when it is missing, lacks the value "FileOK" under
 * "KontrolaSouboru", or carries a version other than CurrentVersion. It then makes sure the file
 * can be written, through a replaceable function that clears its read-only state.
 */
#include "settings/SettingsFile.h"

#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "settings/ProtectedIni.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool isReadOnly(const QString& file) {
    // Read-only here means the owner write permission is missing.
    return !(QFile::permissions(file) & QFileDevice::WriteOwner);
}

} // namespace

QString SettingsFile::path() {
    return ProgramFolder::path("SETTINGS", "Settings.ini");
}

bool SettingsFile::defaultMakeWritable(const QString& file) {
    return QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner |
                                           QFileDevice::WriteUser);
}

bool VytvorNovyINIFile(const QString& settingsFile) {
    // Each step runs only after the previous one succeeds. The version stamp makes the version
    // check in KontrolaNastaveni pass on the new copy.
    const bool ok = SaveResourceAsFile("Settings", settingsFile) &&
                    WriteStringC(settingsFile, SettingsFile::Section, "INI_VERSION",
                                 SettingsFile::CurrentVersion) &&
                    QFileInfo::exists(settingsFile);
    if (!ok) {
        FatalMessage(QStringLiteral(
            "Can not create file SETTINGS\\Settings.ini. Application will be terminated."));
    }
    return ok;
}

bool KontrolaNastaveni(const QString& settingsFile,
                       const SettingsFile::MakeWritable& makeWritable) {
    if (!QFileInfo::exists(settingsFile) && !VytvorNovyINIFile(settingsFile))
        return false;
    // Each check reads the file afresh, so after a recreation the next check sees the new copy.
    if (ReadStringC(settingsFile, SettingsFile::Section, "KontrolaSouboru", QString()) !=
            QLatin1String("FileOK") &&
        !VytvorNovyINIFile(settingsFile))
        return false;
    if (ReadStringC(settingsFile, SettingsFile::Section, "INI_VERSION", QString()) !=
            QLatin1String(SettingsFile::CurrentVersion) &&
        !VytvorNovyINIFile(settingsFile))
        return false;
    // Settings are written while the program runs, so the file must be writable.
    if (QFileInfo::exists(settingsFile) && isReadOnly(settingsFile) &&
        !makeWritable(settingsFile)) {
        // The only failure path here that shows its own message; the others return after
        // VytvorNovyINIFile's message.
        FatalMessage(QStringLiteral("File %1 is read only. File attribute change failed.")
                         .arg(settingsFile));
        return false;
    }
    return true;
}
