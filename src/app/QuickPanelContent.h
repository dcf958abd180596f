#pragma once
// What the quick panel shows for a row of the song list or the playlist.

#include <QString>

class StringTable;

struct QuickPanelContent {
    QString previous; // name of the row above
    QString next;     // name of the row below
    QString current;  // name + " - " + artist
    bool hasPrevious = false;
    bool hasNext = false;
    int stars = 0; // 0..5
};

// The content for `row` of a grid table (row 0 the header, names in column 1, artists in
// column 2). Stars come from column `ratingColumn` ("1".."5"); -1 shows none.
QuickPanelContent quickPanelContent(const StringTable& table, int row, int ratingColumn);
