#pragma once
// Reading and writing look files ("*.zp" in LYRAVOX/): one decipher per load, one whole-file
// write per save.

#include <QString>

class Look;
struct LookFont;

namespace LookFile {
// Program folder + "/LYRAVOX/" + file name (with extension).
QString path(const QString& fileName);
} // namespace LookFile

// Loads the look file (name with extension) into `look`. Returns the message for the caller's
// list of rendering messages, empty on success: text 100001626 when the file is missing,
// "Corrupted file <name>." when even a repair could not give it a valid marker. A file without
// the marker is repaired first by saving the look in memory into it.
QString NactiVzhled(Look& look, const QString& fileName);
// Writes every key and the marker last into an existing look file; a missing file is
// reported and not created.
bool UlozVzhled(const Look& look, const QString& fileName);

// A font of section "Zpevnik" of a protected INI file (full path); a missing key keeps it.
void LoadFont(const QString& file, const QString& key, LookFont& font);
void SaveFont(const QString& file, const QString& key, const LookFont& font);
// The same in section "Nastaveni" (fonts kept in the settings file).
void LoadFont2(const QString& file, const QString& key, LookFont& font);
void SaveFont2(const QString& file, const QString& key, const LookFont& font);
