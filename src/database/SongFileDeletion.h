#pragma once
// `SmazatSoubory`: deletes the MP3 and attached files of songs that are being removed. A file
// is deleted only when it is a regular file that no remaining song uses; a file outside `MP3/`
// (or `FILE/`), or named by an absolute path, is asked about one by one even without `ask`;
// nothing else inside the program folder is ever deleted. Questions and messages go through
// the dialog seam.

#include <QList>
#include <QStringList>
#include <functional>

class StringTable;

namespace SongFileDeletion {

// Deletes the files of the grid rows `rows` of `songs` (rows 1..N; the other rows remain).
// With `ask` every file is asked about; with `report` the results are returned as lines,
// otherwise each is shown in a message box and nothing is returned. `progress` is called after
// each song with (done, number of songs); false stops before the next song.
QStringList SmazatSoubory(const StringTable& songs, const QList<int>& rows, bool ask, bool report,
                          const std::function<bool(int done, int total)>& progress = {});

// The report file in TEMP/.
inline constexpr char ReportFileName[] = "TEMP_DROPFILES_LOG_STATUS.txt";

} // namespace SongFileDeletion
