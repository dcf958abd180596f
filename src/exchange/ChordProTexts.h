#pragma once
// The language texts of the ChordPro import and export.

namespace ChordProTexts {
inline constexpr int ImportAction = 100091001;  // "Import z ChordPro"
inline constexpr int ExportAction = 100091002;  // "Export do ChordPro"
inline constexpr int FileFilter = 100091003;    // "Soubory ChordPro"
inline constexpr int SongsImported = 100091004; // "Importováno písní:"
inline constexpr int DirectivesHidden = 100091005;
inline constexpr int FileUnreadable = 100091006;
inline constexpr int FileTooLarge = 100091007;
inline constexpr int NoSong = 100091008;
inline constexpr int ExportSelectedQuestion = 100091009;
inline constexpr int OneFileQuestion = 100091010;
inline constexpr int FolderTitle = 100091011;
inline constexpr int SongsExported = 100091012;
inline constexpr int ImportProgress = 100091013;
inline constexpr int NothingToExport = 100091014;
} // namespace ChordProTexts
