#pragma once
// Where the picture of a "<Picture:" tag is on disk. Pictures live only in `IMAGE/` below the
// program folder: a tag's path is read with "\" as "/" and refused when it is empty, absolute,
// starts with a drive letter, or has an empty or ".." segment; the file it names must stay
// inside the folder once links are followed (names compared exactly, as Linux does). A refused
// path counts as a missing picture, so nothing outside `IMAGE/` is ever read.

#include <QString>
#include <optional>

namespace PicturePaths {

// The opening and closing of a picture tag.
inline constexpr char16_t TagOpening[] = u"<Picture:";
inline constexpr char16_t TagClosing[] = u">";

// Program folder + "/IMAGE".
QString folder(const QString& programFolder);
// The tag path checked and written with "/"; nothing when it is refused.
std::optional<QString> checkedPath(const QString& tagPath);
// The full path a tag names, as shown in messages (also for a refused path).
QString shownPath(const QString& programFolder, const QString& tagPath);
// The regular file inside `IMAGE/` a tag names; empty when the path is refused, the file is
// missing, or it leads out of the folder.
QString existingFile(const QString& programFolder, const QString& tagPath);
// Whether a path relative to `IMAGE/` can be written in a tag and read back as the same path.
bool canStandInTag(const QString& relative);
// The tag path of a file inside `IMAGE/`, its folders separated by "\" (read as "/"; a "/"
// would be taken for a bass note when the song is transposed). The file need not exist yet, its
// folder must.
struct TagPath {
    enum Status { Ok, Outside, Unwritable };
    Status status = Outside;
    QString path; // with Ok
};
// Outside when the file lies outside the folder; Unwritable when its path cannot stand in a tag
// (`canStandInTag`).
TagPath tagPathOf(const QString& programFolder, const QString& file);
// "<Picture:" + path + ">".
QString tag(const QString& tagPath);

} // namespace PicturePaths
