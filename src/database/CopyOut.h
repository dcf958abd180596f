#pragma once
// `VykopirovatMP3` and `VykopirovatSoubory`: copies the MP3s (or attached files) of a snapshot
// of selected songs into a folder. A copy goes to a temporary name in the target folder and is
// renamed over the target, so a failed copy leaves the old target; a file already in that
// folder is never touched; failures are counted apart from copies.

#include "database/SongFilePaths.h"

#include <QStringList>
#include <functional>

namespace CopyOut {

enum class Status { Copied, AlreadyThere, Failed };

// Copies `source` to `target` through a temporary file next to the target.
Status copyOver(const QString& source, const QString& target, QString* error = nullptr);

struct Result {
    int copied = 0; // copied, or already in the folder
    int failed = 0;
    bool aborted = false;
};

// Called before each song with (index from 1, number of songs); false stops the loop.
using Progress = std::function<bool(int index, int total)>;

// `values` are the stored MP3 (or file) values of the selected songs in the order shown. A
// missing source is reported and skipped; an existing target is asked about (No skips).
Result copyFiles(SongFilePaths::Kind kind, const QStringList& values, const QString& folder,
                 const Progress& progress = {});

} // namespace CopyOut
