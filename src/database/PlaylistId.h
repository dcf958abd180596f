#pragma once
// Playlist identities of songs (column "IDPlayList"): a random number and the creation time, so
// that playlists keep finding their songs however the database is renumbered.

#include <QDateTime>
#include <functional>

class StringTable;

// Where new identities take their randomness and time from; tests install fixed ones.
struct PlaylistIdSource {
    std::function<int()> randomNumber; // 1..10,000,000
    std::function<QDateTime()> now;    // local time
};

// Replaces the source; a default-constructed one restores the clock-seeded generator and the
// system clock. Missing members fall back to their defaults.
void setPlaylistIdSource(PlaylistIdSource source);

// A new identity: the random number zero-padded to 9 digits, "_", and the local time as
// "yyyy_MM_dd_hh_mm_ss_zzz", for example "005523484_2015_08_04_13_20_53_065".
QString NahodneIDPlayListu();

// Gives every song row (row 1 on) whose "IDPlayList" is empty a new identity.
void GenerujNahodneIDPlayListu(StringTable& table);
