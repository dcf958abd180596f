#pragma once
// What the player panel needs of the main window: its toolbar buttons and actions, the status
// bar, the full-screen bar's and the quick panel's colours, the shown song's transposition and
// database, and where the effects player opens. The main window implements it.

#include <QString>

class QAction;
class QColor;
class QPoint;
class QSize;
class QToolButton;

class PlayerPanelHost {
public:
    virtual ~PlayerPanelHost() = default;
    // The window's tool button SpeedButton<number> (64 to 70 on the toolbar), or nullptr.
    virtual QToolButton* speedButton(int number) const = 0;
    // The window's action of this name (the MP3 keys F10 and F11, transposition, fretboards).
    virtual QAction* action(const QString& name) const = 0;
    // Shows the player's text in the status bar in black; empty clears it.
    virtual void showStatusText(const QString& text) = 0;
    // The program colour, which the full-screen bar keeps while the player is stopped.
    virtual QColor programColour() const = 0;
    // Colours the full-screen bar (Panel18) in the player's state colour.
    virtual void setFullScreenBarColour(const QColor& colour) = 0;
    // The quick panel's background, against which the stopped song label must be readable.
    virtual QColor quickPanelColour() const = 0;
    // Colours the quick panel's song label (Label13) in the player's state colour.
    virtual void setQuickPanelSongColour(const QColor& colour) = 0;
    // Enables the quick panel; it is disabled while the delayed start counts down.
    virtual void setQuickPanelEnabled(bool enabled) = 0;
    // Semitones between the shown song's own key and the key it is shown in (-11..11).
    virtual int transpositionOffset() const = 0;
    // The open song database file, part of the shown song's identity.
    virtual QString databaseFile() const = 0;
    // Where the effects player window of this size opens: its top-left corner on the screen.
    virtual QPoint effectsPlayerPlace(const QSize& size) const = 0;
};
