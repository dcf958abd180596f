/*
 * copyFiles walks the stored values in order. It resolves each value to a source path, reports and
 * skips missing sources, and asks before replacing a different existing target. The remaining
 * pairs go to copyOver, which streams the source into a temporary file beside the target and
 * renames it over the target. The progress callback runs before each value and can stop the loop.
 */
#include "database/CopyOut.h"

#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace CopyOut {

Status copyOver(const QString& source, const QString& target, QString* error) {
    const QFileInfo targetInfo(target);
    // canonicalFilePath resolves links and relative parts, so a source that already is the target
    // is detected before anything is opened or written.
    if (targetInfo.exists() &&
        QFileInfo(source).canonicalFilePath() == targetInfo.canonicalFilePath())
        return Status::AlreadyThere;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return Status::Failed;
    }
    // QTemporaryFile replaces XXXXXX with unique characters. Keeping the file in the target's
    // folder keeps the later rename within one file system.
    QTemporaryFile temp(targetInfo.absolutePath() + u'/' + targetInfo.fileName() +
                        QStringLiteral(".XXXXXX.part"));
    if (!temp.open()) {
        if (error)
            *error = temp.errorString();
        return Status::Failed;
    }
    while (!in.atEnd()) {
        // Reading in 1 MiB chunks keeps memory use bounded for large files.
        const QByteArray chunk = in.read(1 << 20);
        // An empty chunk without an error is not a failure; the loop simply checks atEnd again.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            if (error)
                *error = in.errorString();
            return Status::Failed;
        }
        if (temp.write(chunk) != chunk.size()) {
            if (error)
                *error = temp.errorString();
            return Status::Failed;
        }
    }
    if (!temp.flush()) {
        if (error)
            *error = temp.errorString();
        return Status::Failed;
    }
    temp.setPermissions(in.permissions());
    temp.close();
    std::error_code code;
    // std::filesystem::rename replaces an existing target, which QFile::rename would refuse to do.
    std::filesystem::rename(QFile::encodeName(temp.fileName()).toStdString(),
                            QFile::encodeName(target).toStdString(), code);
    if (code) {
        if (error)
            *error = QString::fromStdString(code.message());
        return Status::Failed; // the temporary file goes with `temp`
    }
    // After the rename the temporary name no longer exists, so auto-removal is turned off for the
    // destructor.
    temp.setAutoRemove(false);
    return Status::Copied;
}

Result copyFiles(SongFilePaths::Kind kind, const QStringList& values, const QString& folder,
                 const Progress& progress) {
    Result result;
    const int total = int(values.size());
    for (int i = 0; i < total; ++i) {
        // Index is from 1; a false return stops before this value and keeps the counts so far.
        if (progress && !progress(i + 1, total)) {
            result.aborted = true;
            break;
        }
        // Empty values are neither copied nor counted.
        if (values[i].isEmpty())
            continue;
        const QString source = SongFilePaths::resolve(kind, values[i]);
        if (!QFileInfo(source).isFile()) {
            SMS(NM(100000250) + u' ' + source + u' ' + NM(100000826) + u'.');
            continue;
        }
        const QString target = QDir::cleanPath(folder + u'/' + QFileInfo(source).fileName());
        const QFileInfo targetInfo(target);
        const bool sameFile = targetInfo.exists() && targetInfo.canonicalFilePath() ==
                                                         QFileInfo(source).canonicalFilePath();
        // The question is asked only for a different existing file. The same file goes on to
        // copyOver, whose AlreadyThere result counts as copied.
        if (targetInfo.exists() && !sameFile &&
            MujMessageDlg(NM(100001490), NM(100000250) + u' ' + target + u' ' + NM(100001491),
                          MsgType::Warning, MsgButton::Yes | MsgButton::No,
                          MsgResult::Yes) != MsgResult::Yes)
            continue;
        if (copyOver(source, target) == Status::Failed)
            ++result.failed;
        else
            ++result.copied;
    }
    return result;
}

} // namespace CopyOut
