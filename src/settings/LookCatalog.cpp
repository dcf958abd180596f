/*
 * Look files live in the program's LYRAVOX folder, and the current one is the file name stored
 * under "Zpevnik" in the settings file; every function here that makes a look current writes that
 * key. KontrolaVzhledu repairs a missing current look, and ListVzhledu builds the chooser from the
 * folder listing. NovyVzhled, chooseLook and removeLook change the set of looks or the choice.
 * lookForSong picks the look before each rendering.
 */
#include "settings/LookCatalog.h"

#include "platform/Dialogs.h"
#include "platform/FolderListing.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "settings/LanguageTable.h"
#include "settings/LookFile.h"
#include "settings/LookLanguage.h"
#include "settings/NameCheck.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString extension = QStringLiteral(".zp");

// Built-in looks in the order of the first-run files 1..6.
constexpr const char* firstRunResources[] = {"ZP1", "ZP3", "ZP4", "ZP5", "ZP2", "ZP6"};

} // namespace

QString LookCatalog::currentLook() {
    return ReadStringC(SettingsFile::path(), SettingsFile::Section, CurrentKey, DefaultLook);
}

void LookCatalog::setCurrentLook(const QString& fileName) {
    WriteStringC(SettingsFile::path(), SettingsFile::Section, CurrentKey, fileName);
}

QStringList LookCatalog::lookFiles() {
    return filesWithExtension(ProgramFolder::path(QStringLiteral("LYRAVOX")), extension,
                              Qt::CaseInsensitive);
}

bool LookCatalog::exists(const QString& fileName) {
    return !fileName.isEmpty() && QFileInfo(LookFile::path(fileName)).isFile();
}

QString KontrolaVzhledu(const QString& lookFile) {
    if (LookCatalog::exists(lookFile))
        return lookFile;
    // The folder is created first so that a first run can write the built-in looks into it.
    QDir().mkpath(ProgramFolder::path(QStringLiteral("LYRAVOX")));
    const QStringList files = LookCatalog::lookFiles();
    QString current;
    if (!files.isEmpty()) {
        current = files.first();
    } else {
        const QString prefix = NM(100001571);
        // File i+1 comes from firstRunResources[i], so prefix + "1" + ".zp" holds ZP1 and prefix +
        // "5" holds ZP2. A file that cannot be written is reported, and the loop goes on with the
        // next one.
        for (int i = 0; i < 6; ++i) {
            const QString name = prefix + QString::number(i + 1) + extension;
            if (SaveResourceAsFile(QLatin1String(firstRunResources[i]), LookFile::path(name)))
                LookLanguage::relocaliseFile(name);
            else
                ShowFileNotWritten(LookFile::path(name));
        }
        current = prefix + QStringLiteral("1") + extension;
    }
    LookCatalog::setCurrentLook(current);
    return current;
}

LookChoice ListVzhledu(const QString& currentLookFile) {
    LookChoice choice;
    choice.currentFile = currentLookFile;
    // Only an empty folder triggers the check. When files are present, a missing current look
    // stays as given and falls back to index 0 below.
    if (LookCatalog::lookFiles().isEmpty())
        choice.currentFile = KontrolaVzhledu(currentLookFile);
    const QStringList files = LookCatalog::lookFiles();
    for (const QString& f : files)
        choice.names.append(f.chopped(extension.size()));
    // indexOf compares whole file names with case. Example: files A.zp and B.zp with current C.zp
    // give names A, B and index 0.
    choice.current = files.indexOf(choice.currentFile);
    if (choice.current < 0 && !files.isEmpty())
        choice.current = 0;
    return choice;
}

std::optional<QString> NovyVzhled() {
    const auto name = Dialogs::instance().inputBox(NM(100001202), NM(100001202), QString());
    if (!name)
        return std::nullopt;
    // The checks run in order: cancel, invalid name, existing file, then a failed or unwritable
    // copy of ZP1. Every failure except cancel shows its own message, and nothing becomes current.
    if (!KontrolaZadaniJmena(*name)) {
        SMS(NM(100001205));
        return std::nullopt;
    }
    const QString fileName = *name + extension;
    const QString file = LookFile::path(fileName);
    if (QFileInfo::exists(file)) {
        SMS(NM(100001203));
        return std::nullopt;
    }
    QDir().mkpath(ProgramFolder::path(QStringLiteral("LYRAVOX")));
    if (!SaveResourceAsFile(QStringLiteral("ZP1"), file) || !QFileInfo(file).isWritable()) {
        SMS(NM(100001206));
        return std::nullopt;
    }
    LookLanguage::relocaliseFile(fileName);
    LookCatalog::setCurrentLook(fileName);
    return fileName;
}

bool chooseLook(const QString& name) {
    if (LookCatalog::exists(name + extension)) {
        LookCatalog::setCurrentLook(name + extension);
        return true;
    }
    SMS(NM(100001356) + u' ' + name + QStringLiteral(".zp ") + NM(100000826));
    return false;
}

bool removeLook(const QString& fileName, const QString& currentLookFile) {
    if (fileName.compare(currentLookFile, Qt::CaseSensitive) == 0) {
        SMS(NM(100001405));
        return false;
    }
    // The question's default button is No, so only an explicit Yes deletes.
    const auto answer =
        MujMessageDlg(NM(100001406), NM(100001407) + u' ' + fileName + u'?', MsgType::Confirmation,
                      MsgButton::Yes | MsgButton::No, MsgResult::No);
    if (answer != MsgResult::Yes)
        return false;
    return QFile::remove(LookFile::path(fileName));
}

SongLook lookForSong(const QString& songLookColumn, const QString& currentLookFile) {
    // Only a valid look name is looked up, so a song cannot point outside the look folder.
    const QString own = songLookColumn.trimmed();
    // Example: a column of "  " trims to empty and gives the current look with no message. A name
    // that fails the check or has no file gives the current look and text 100001626.
    if (KontrolaZadaniJmena(own) && LookCatalog::exists(own + extension))
        return {own + extension, true, {}};
    return {currentLookFile, false, own.isEmpty() ? QString() : NM(100001626)};
}

bool canRefreshLookList(const QString& currentLookFile) {
    if (LookCatalog::exists(currentLookFile))
        return true;
    SMS(NM(100001363));
    return false;
}
