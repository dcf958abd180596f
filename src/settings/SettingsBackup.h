#pragma once
// Backup of the program settings into a protected ".ibac2" file and restore from one.

#include <QString>
#include <optional>

// What backup and restore need from the main window.
class SettingsBackupHost {
public:
    virtual ~SettingsBackupHost() = default;
    // Stores the settings that are otherwise stored at close.
    virtual void UlozNekteraNastaveni() = 0;
    virtual bool databaseHasUnsavedChanges() const = 0;
    virtual bool notebookModified() const = 0;
    // After a restore the settings kept at close must not overwrite the restored ones.
    virtual void skipStoringSettingsAtClose() = 0;
    virtual void closeMainWindow() = 0;
};

// The backup text of a settings text: "KontrolaSouboruBackup", then every line that holds none
// of the markers and update addresses.
QString settingsBackupText(const QString& settingsText);
// Applies the name=value lines of a backup to a settings text; empty when the text is not a
// settings backup.
std::optional<QString> restoredSettingsText(const QString& settingsText, const QString& backupText);

void ZalohaNastaveni(const QString& settingsFile, SettingsBackupHost& host);
void ObnovaNastaveni(const QString& settingsFile, SettingsBackupHost& host);
