#pragma once
// What the MP3 player shows on the main window; the main window's player panel implements it.

#include <QString>

enum class PlayerState { Stopped, Playing, Paused };

// Which MP3 controls are usable, by group: play (main 64, 85, 67 and the engine's Play), pause
// (65, 84, 76, engine Pause), stop (66, 83, 77, engine Stop), the effects player (68, 95) and
// opening the recording externally (69).
struct PlayerButtons {
    bool play = false, pause = false, stop = false, effects = false, openMp3 = false;
    bool operator==(const PlayerButtons&) const = default;
};

class PlayerHost {
public:
    virtual ~PlayerHost() = default;
    virtual void showPlayerButtons(const PlayerButtons& buttons) = 0;
    // The state colours of Panel18 and of the quick panel's song label.
    virtual void showPlayerState(PlayerState state, bool recording) = 0;
    // The main status line (black); empty clears it.
    virtual void showPlayerStatus(const QString& text) = 0;
    // The quick panel's countdown label; while it is not empty the quick panel is disabled.
    virtual void showCountdown(const QString& text) = 0;
    // Hints of the external-open buttons (69 for the MP3, 70 for the attached file) and whether
    // the file button is usable.
    virtual void showMediaHints(const QString& mp3Hint, const QString& fileHint,
                                bool fileEnabled) = 0;
};
