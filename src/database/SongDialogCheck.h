#pragma once
// The checks of the song dialog's "Uložit", in their order: required fields, the MP3 and the
// attached file, the group's characters, and the question before a change of name or artist
// that will save the database.

#include "database/SongDialogModel.h"

// What "Uložit" found.
struct SongDialogVerdict {
    int refusal = 0;            // language text of the refusal, 0 when accepted
    bool askBeforeSave = false; // ask 100001139 / 100001688 before accepting
    bool accepted() const { return refusal == 0; }
};

namespace SongDialog {

// Whether `group` holds a character a group may not have (space ! ^ * ( ) { } [ ] \ / ? < > : ;
// ~ $ | + . § # % & , " @).
bool hasForbiddenGroupCharacter(const QString& group);

// `fields` as the dialog holds them (tempo as its number text); `original` the song before
// editing (empty for a new song); `databaseUnsaved` whether the database has unsaved changes.
SongDialogVerdict check(const SongFields& fields, const SongFields& original, bool databaseUnsaved);

// Whether the name or the artist differs from the original.
bool nameOrArtistChanged(const SongFields& fields, const SongFields& original);

} // namespace SongDialog
