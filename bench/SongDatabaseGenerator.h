#pragma once
// A song database of realistic Czech songs (verses with diacritics and chords in square
// brackets, about 2.4 KB of UTF-8 a song), the same every time, for the benchmarks.

class StringTable;

StringTable generatedSongDatabase(int songCount);
