#pragma once
// Numbers of the language texts the song record operations add to the tables.

namespace RecordsTexts {

inline constexpr int SearchLabel = 100024001;      // "Co hledat:"
inline constexpr int ReplaceLabel = 100024002;     // "Nahradit čím:"
inline constexpr int Ok = 100024003;               // "OK"
inline constexpr int Cancel = 100024004;           // "Storno"
inline constexpr int FileShared = 100024005;       // file kept: another song uses it
inline constexpr int InProgramFolder = 100024006;  // file kept: program data outside MP3/FILE
inline constexpr int NotRegularFile = 100024007;   // not deleted: not a regular file
inline constexpr int CopyFailed = 100024008;       // "Nezkopírováno"
inline constexpr int MalformedRatings = 100024009; // statistics: "Neplatné hodnocení:"
inline constexpr int Close = 100024010;            // "Zavřít"
inline constexpr int Busy = 100024011;             // another long operation runs
inline constexpr int ReportFailed = 100024012;     // the report file could not be written
inline constexpr int OverallRating = 100024013;    // statistics: "Celkové hodnocení:"

} // namespace RecordsTexts
