/*
 * Decides whether the song dialog's fields may be saved. The tests run in a fixed order, and the
 * first one that fails sets the refusal text and returns at once. If every test passes, the result
 * only says whether to ask before saving.
 */
#include "database/SongDialogCheck.h"

#include "database/SongFilePaths.h"

namespace SongDialog {

bool hasForbiddenGroupCharacter(const QString& group) {
    // The set includes the space, so any group containing a space is refused here too.
    static const QString forbidden = QStringLiteral(" !^*(){}[]\\/?<>:;~$|+.\u00A7#%&,\"@");
    for (QChar c : group)
        if (forbidden.contains(c))
            return true;
    return false;
}

bool nameOrArtistChanged(const SongFields& fields, const SongFields& original) {
    return fields[SongColumn::Name] != original[SongColumn::Name] ||
           fields[SongColumn::Artist] != original[SongColumn::Artist];
}

SongDialogVerdict check(const SongFields& fields, const SongFields& original,
                        bool databaseUnsaved) {
    SongDialogVerdict verdict;
    const QString& group = fields[SongColumn::List];
    bool tempoOk = false;
    // Trimming accepts " 120 ". Text such as "abc" fails to convert, and 0 or negative tempos are
    // refused as well.
    const int tempo = fields[SongColumn::Tempo].trimmed().toInt(&tempoOk);
    if (fields[SongColumn::Name].isEmpty() || fields[SongColumn::Artist].isEmpty() ||
        group.isEmpty() || !tempoOk || tempo <= 0 || group == QStringLiteral(" ")) {
        verdict.refusal = 100000258;
        return verdict;
    }
    const QString& mp3 = fields[SongColumn::MP3];
    if (!mp3.isEmpty() && !SongFilePaths::exists(SongFilePaths::Kind::MP3, mp3)) {
        verdict.refusal = 100000263;
        return verdict;
    }
    const QString& file = fields[SongColumn::File];
    if (!file.isEmpty() && !SongFilePaths::exists(SongFilePaths::Kind::File, file)) {
        verdict.refusal = 100000264;
        return verdict;
    }
    if (hasForbiddenGroupCharacter(group)) {
        verdict.refusal = 100000259;
        return verdict;
    }
    // Asks only when editing an existing song that already had both a name and an artist, one of
    // them changed, and the database has unsaved changes.
    verdict.askBeforeSave = !original[SongColumn::Name].isEmpty() &&
                            !original[SongColumn::Artist].isEmpty() &&
                            nameOrArtistChanged(fields, original) && databaseUnsaved;
    return verdict;
}

} // namespace SongDialog
