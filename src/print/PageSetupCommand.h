#pragma once
// `Vzhled_NastaveniStranky`: the page-setup dialog on the look's paper, orientation and
// margins. A confirmed choice is stored in the look, the look file is written and the song is
// rendered again.

class LookOwner;

// True when the look took the chosen page. A paper without a standard paper code, or margins
// that leave no room for text, are refused with a message and the look stays as it was.
bool Vzhled_NastaveniStranky(LookOwner& owner);

namespace PageSetupTexts {
inline constexpr int Title = 100000190;
inline constexpr int NoRoom = 100080021;
inline constexpr int UnknownPaper = 100080202;
} // namespace PageSetupTexts
