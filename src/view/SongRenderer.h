#pragma once
// The song renderer: turns a song record, a look and the settings into the formatted song
// document and its by-products (`Refresh` without the window). The song view, batch printing,
// full screen, karaoke and the command-line tool all render through it.

#include "view/SongRender.h"

RenderResult renderSong(const RenderInput& input);
