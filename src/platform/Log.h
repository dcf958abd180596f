#pragma once
// The program log SETTINGS/LogFile.mlog: one "yyyy_mm_dd_hh_nn_ss - message" line an event,
// kept to its last 200000 characters.

#include <QDateTime>
#include <QString>

inline constexpr int MaxLogCharacters = 200000;

// The log text after appending one entry: trimmed to its last MaxLogCharacters characters,
// then without the first (cut) line.
QString appendedLogText(const QString& log, const QString& message, const QDateTime& when);

// Appends an entry to the log file, written whole through a save file.
void Logovani(const QString& message);
