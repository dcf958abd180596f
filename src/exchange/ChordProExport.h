#pragma once
// Writing ChordPro files: all songs into one file, or one ".cho" file per song named after its
// title (made safe for file systems and unique within the export). UTF-8 without a byte-order
// mark and LF line breaks, as ChordPro programs expect; every file through QSaveFile.

#include "exchange/ChordProSong.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ChordProExport {

// A file name (with ".cho") for a title: characters that file systems refuse or misread removed,
// blanks and dots trimmed, "song" when nothing is left; " (2)", " (3)" ... added when `used`
// (lower-case names) already holds it. The name is added to `used`.
QString fileNameFor(const QString& title, QSet<QString>& used);

// Writes `songs` into `path`. False with `error` (text and path) when it cannot be written.
bool writeOneFile(const QString& path, const QList<ChordProSong>& songs,
                  const ChordProNaming& naming, QString* error);
// Writes one file per song into `folder` (created when missing); returns the paths written. A
// name some file or folder there already has gets " (2)", " (3)" ..., so nothing is replaced. On
// a failure it stops with `error` set; files already written stay.
QStringList writeFiles(const QString& folder, const QList<ChordProSong>& songs,
                       const ChordProNaming& naming, QString* error);

} // namespace ChordProExport
