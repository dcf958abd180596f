/*
 * Runs renders so that nested requests collapse into one more pass, and hands out the capo switch
 * once before turning it back on.
 */
#include "view/RefreshState.h"

void RefreshState::run(const std::function<void()>& render) {
    if (m_running) {
        m_pending = true;
        return;
    }
    m_running = true;
    do {
        m_pending = false;
        render();
    } while (m_pending);
    m_running = false;
}

bool RefreshState::takeCapoSwitch() {
    const bool on = m_capoSwitch;
    m_capoSwitch = true;
    return on;
}
