#pragma once
// The language texts of the XML song exchange, the text exports and the export-import-sort
// window.

namespace XmlSongTexts {
inline constexpr int ImportTitle = 100001446;     // "Import"
inline constexpr int QuestionTitle = 100001444;   // "Import"
inline constexpr int RepairStep = 100001444;      // shown before "n/12" during the repair
inline constexpr int NewDatabaseName = 100001447; // "Nové jméno databáze"
inline constexpr int FillNames = 100001453;       // an element name or the address is empty
inline constexpr int NoSongRows = 100001454;      // "Tabulka neobsahuje žádné písně."
inline constexpr int DatabaseSaved = 100001455;
inline constexpr int DatabaseNotSaved = 100001456;
inline constexpr int SongsCanBeAdded = 100001468;
inline constexpr int ExportSaved = 100001550;
inline constexpr int ExportNotSaved = 100001551;
inline constexpr int ImportAborted = 100001555;
inline constexpr int Abort = 100001556; // "Přerušit"
inline constexpr int OpenAndImport = 100001557;
inline constexpr int FileMissing = 100001558;
inline constexpr int NotUtf8 = 100001559;
inline constexpr int ElementError = 100001560; // "Chyba při čtení elementu"
inline constexpr int DownloadFailed = 100001561;
inline constexpr int OpenUrlAndImport = 100001562;
inline constexpr int UrlExample = 100001563;
inline constexpr int ReadingEnded = 100001564;
inline constexpr int AppendQuestion = 100001572;
inline constexpr int AppendSelected = 100001573;
inline constexpr int SongsAppended = 100001574;
inline constexpr int RepairHint = 100001575;
inline constexpr int NoSelection = 100001576;
inline constexpr int MobileLimit = 100001580;
inline constexpr int SongsRead = 100001210; // "Načteno písní"
inline constexpr int NameInvalid = 100001205;
inline constexpr int NameExists = 100001124;
inline constexpr int IdHeader = 100001168;
inline constexpr int Original = 100000305;    // "Původní"
inline constexpr int Save = 100000232;        // "Uložit"
inline constexpr int Cancel = 100000233;      // "Storno"
inline constexpr int WriteFailed = 100001600; // followed by a blank and the path

// Texts of this program's own choosing.
inline constexpr int FileTooLarge = 100090001;     // followed by a blank and the path
inline constexpr int OnlyWebAddresses = 100090002; // http:// and https:// only
inline constexpr int SongElementLabel = 100090003; // "XML značka pro sekci píseň:"
inline constexpr int SongTextLabel = 100090004;    // "XML značka pro sekci text písně:"
inline constexpr int TitleLabel = 100090005;       // "XML značka pro název písně:"
inline constexpr int ArtistLabel = 100090006;      // "XML značka pro interpreta:"
inline constexpr int AddressLabel = 100090007;     // "URL adresa:"
inline constexpr int RepairTags = 100090008;       // "Opravit tagy."
inline constexpr int NoSongs = 100090009;          // the root holds no song
inline constexpr int TxtFolderNamesChanged = 100090010;
inline constexpr int TableNotLoaded = 100090011; // a database file could not be read
inline constexpr int Ok = 100090012;             // "OK"
inline constexpr int SongsExported = 100090013;  // "Exportováno písní:"
} // namespace XmlSongTexts
