/*
 * Backs up and restores the settings file as protected text. ZalohaNastaveni has the host store
 * its at-close states first, then deciphers the settings, drops marker and update-address lines,
 * and writes the rest after the "KontrolaSouboruBackup" line into a chosen .ibac2 file.
 * ObnovaNastaveni refuses while the database or notebook has unsaved changes and asks for
 * confirmation. It then merges the backup's name=value lines into the current settings, writes
 * them, and closes the main window without storing the at-close settings again.
 */
#include "settings/SettingsBackup.h"

#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString BackupMarker = QStringLiteral("KontrolaSouboruBackup");

QStringList linesOf(const QString& text) {
    // CRLF, CR and LF each end a line; "a\r\nb\r\n" gives "a" and "b" once the final empty piece
    // is dropped.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // a final line break does not start another line
    return lines;
}

FileDialogRequest backupFileRequest() {
    FileDialogRequest request;
    request.directory = ProgramFolder::path("SETTINGS");
    request.filter = QStringLiteral("*.ibac2|*.ibac2");
    request.defaultSuffix = QStringLiteral("ibac2");
    request.overwritePrompt = true;
    return request;
}

} // namespace

QString settingsBackupText(const QString& settingsText) {
    // Matched as substrings anywhere in the line, name or value. "URL_VERZE_DEV=x" is dropped by
    // both "URL_VERZE_DEV" and "URL_VERZE".
    static const QStringList excluded = {"KontrolaSouboru", "INI_VERSION", "URL_VERZE_DEV",
                                         "URL_VERZE"};
    QStringList backup{BackupMarker};
    for (const QString& line : linesOf(settingsText)) {
        const bool skip = std::any_of(excluded.cbegin(), excluded.cend(),
                                      [&](const QString& m) { return line.contains(m); });
        if (!skip)
            backup << line;
    }
    // Joined with CRLF and no final line break; the marker is always the first line.
    return backup.join(QStringLiteral("\r\n"));
}

std::optional<QString> restoredSettingsText(const QString& settingsText,
                                            const QString& backupText) {
    const QStringList backup = linesOf(backupText);
    // The marker must be exactly the first line; otherwise the text is not taken as a backup.
    if (backup.isEmpty() || backup.first() != BackupMarker)
        return std::nullopt;
    // The merge starts from the current settings, so keys absent from the backup, such as the
    // excluded markers, keep their current values.
    IniDocument ini = IniDocument::parse(settingsText);
    QStringList seen;
    for (qsizetype i = 1; i < backup.size(); ++i) {
        const QString line = backup[i].trimmed();
        const qsizetype eq = line.indexOf(u'=');
        // This skips lines with no '=' or a leading '=', section headers and ';' comments. Every
        // value goes into the settings section whatever section held it in the backup.
        if (eq <= 0 || line.startsWith(u'[') || line.startsWith(u';'))
            continue;
        const QString name = line.left(eq).trimmed();
        // Names are compared case-insensitively: "Font=1" followed by "font=2" writes 1.
        if (name.isEmpty() || seen.contains(name, Qt::CaseInsensitive))
            continue; // the first line with a name supplies its value
        seen << name;
        // Name and value are trimmed: "  Zoom = 120 " sets Zoom to "120".
        ini.setValue(SettingsFile::Section, name, line.mid(eq + 1).trimmed());
    }
    return ini.render();
}

void ZalohaNastaveni(const QString& settingsFile, SettingsBackupHost& host) {
    SMS(NM(100001545));
    // The close-time states are stored first so the backup holds the current window states.
    host.UlozNekteraNastaveni();
    const auto settings = DeCryptFile(Cipher::settingsPassword(), settingsFile);
    if (!settings)
        return;
    // An empty name means the dialog was cancelled.
    const QString file = Dialogs::instance().saveFileName(backupFileRequest());
    if (file.isEmpty())
        return;
    if (CryptFile(Cipher::settingsPassword(), file, settingsBackupText(*settings)) &&
        QFileInfo::exists(file))
        SMS(NM(100001457) + u' ' + file);
}

void ObnovaNastaveni(const QString& settingsFile, SettingsBackupHost& host) {
    // Checked before anything is asked, read or written.
    if (host.databaseHasUnsavedChanges() || host.notebookModified()) {
        SMS(NM(100001461));
        return;
    }
    if (MujMessageDlg(NM(100001463), NM(100001464), MsgType::Warning,
                      MsgButton::Yes | MsgButton::No, MsgResult::Yes) != MsgResult::Yes)
        return;
    FileDialogRequest request = backupFileRequest();
    const QString file = Dialogs::instance().openFileName(request);
    if (file.isEmpty())
        return;
    const auto backup = DeCryptFile(Cipher::settingsPassword(), file);
    const auto settings = DeCryptFile(Cipher::settingsPassword(), settingsFile);
    // Both files are read before anything is written, and a missing one has already shown its
    // message.
    if (!backup || !settings)
        return;
    const auto restored = restoredSettingsText(*settings, *backup);
    if (!restored) {
        SMS(NM(100001462));
        return;
    }
    if (!CryptFile(Cipher::settingsPassword(), settingsFile, *restored))
        return;
    SMS(NM(100001460));
    // Skipping must come before closing, or closing would store the at-close settings over the
    // restored file.
    host.skipStoringSettingsAtClose();
    host.closeMainWindow();
}
