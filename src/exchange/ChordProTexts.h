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
inline constexpr int FolderTitle = 100091011;
inline constexpr int SongsExported = 100091012;
inline constexpr int NothingToExport = 100091014;
inline constexpr int GermanNames = 100091015;
inline constexpr int SelectedSongs = 100091016;
inline constexpr int WholeDatabase = 100091017;
inline constexpr int OneFile = 100091018;
inline constexpr int FilePerSong = 100091019;
inline constexpr int KeepNames = 100091020;
inline constexpr int SongsGroup = 100091021;
inline constexpr int FilesGroup = 100091022;
inline constexpr int NamesGroup = 100091023;
inline constexpr int ImportStopped = 100091024;
inline constexpr int ReportTitle = 100091025;
inline constexpr int BytesReplaced = 100091101; // bytes that were no UTF-8, replaced
inline constexpr int KeptVisible = 100091102;   // lyrics that looked like markup, kept visible
} // namespace ChordProTexts
