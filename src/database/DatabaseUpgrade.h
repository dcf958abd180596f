#pragma once
// The upgrade of song tables written by older versions, chosen by the version marker in the
// header cell.

#include <QString>

class StringTable;

// Which layout the version marker names.
enum class DatabaseVersion {
    Current,   // 6.12 and later: 19 columns
    Before612, // 6.00 to 6.11: 18 columns, without "IDPlayList"
    Before600, // older or unreadable: 12 columns, without columns 12 to 18
};

struct DatabaseUpgradeResult {
    DatabaseVersion version = DatabaseVersion::Current;
    int versionNumber = 0; // the number read from the marker, 0 when unreadable
    // True when the table was widened. The caller then resets the song list's column widths and
    // marks the database unsaved. False also when the marker names an old layout but the table
    // does not have that layout's width: such a table is left alone.
    bool upgraded = false;
};

// The number a marker stands for: lower-cased, without "id", "." and ",", its first three
// characters as a number ("Id6.23" gives 623); 0 when they are not one.
int databaseVersionNumber(const QString& marker);

// Upgrades `table` in place according to `marker` (the text of cell row 0, column 0): an
// 18-column table of 6.00..6.11 gets an empty column 18; a 12-column older table gets empty
// columns 12 to 18 and "Sloupce" "0" in every song. Upgraded songs without a playlist identity
// get a new one.
DatabaseUpgradeResult OpravVerziDatabaze(const QString& marker, StringTable& table);
