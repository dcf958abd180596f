#pragma once
// What the look windows need from the window that holds the look in force (the main window).

#include <QString>

class Look;

class LookOwner {
public:
    virtual ~LookOwner() = default;
    // The look in force and its file name (the song's own look or the current look).
    virtual Look& look() = 0;
    virtual QString lookFile() const = 0;
    // Called after every saved change: renders the song again.
    virtual void lookChanged() = 0;
    // Called after the variables changed: rebuilds the menu captions that show them.
    virtual void lookVariablesChanged() {}
    // Called after the highlight colour names changed (Prejmenuj4Barvy).
    virtual void lookColorNamesChanged() {}
    // Called after the background colour changed (NastavBarvu).
    virtual void lookBackgroundChanged() {}
};

// Writes the look in force to its file and lets the owner render again.
void saveLookAndRender(LookOwner& owner);
