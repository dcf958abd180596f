#pragma once
// Small tables whose texts stress the file format: Czech diacritics, CJK, long ASCII, CR LF,
// and empty cells.

#include "platform/StringTable.h"

// A song table: the header row and three songs of 19 columns.
StringTable sampleSongs();

// Cell texts covering every text type the writer chooses, empty included.
QStringList awkwardTexts();
