#pragma once
// The chord naming options of the song-exchange commands (ChordPro, OpenLyrics).

#include "exchange/ChordProSong.h"

#include <QCommandLineOption>
#include <optional>

class QCommandLineParser;

// --names LIST: the six names of naming system 4.
QCommandLineOption namesOption();
// The chord naming of --system / --names; nothing after printing an error.
std::optional<ChordProNaming> namingOf(const QCommandLineParser& parser);
