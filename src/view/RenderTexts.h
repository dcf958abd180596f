#pragma once
// The language texts of the song view.

namespace RenderText {
inline constexpr int LookMissing = 100001626;
inline constexpr int WiderThanPage = 100001198;
inline constexpr int PictureMissing = 100001188;
inline constexpr int EmptySong = 100001502;
inline constexpr int QuickWordEmpty = 100001483;
inline constexpr int QuickWordHint = 100001484;
inline constexpr int QuickWordSetting = 100001485;
} // namespace RenderText
