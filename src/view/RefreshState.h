#pragma once
// The render state the main window keeps between renders of the song view: the guard that
// keeps `Refresh` from being re-entered, and the capo switch of the temporary capo command.

#include <functional>

class RefreshState {
public:
    // Runs `render` now; asked for while a render runs, it runs once more afterwards instead.
    void run(const std::function<void()>& render);
    bool running() const { return m_running; }

    // "Dočasné zapnutí a vypnutí kapondastru": the next render shows the chords as written.
    void capoOffOnce() { m_capoSwitch = false; }
    // The capo switch for the render starting now; it is on again for the render after.
    bool takeCapoSwitch();

private:
    bool m_running = false;
    bool m_pending = false;
    bool m_capoSwitch = true;
};
