/*
 * Remembers the page zoom at karaoke's first start and hands it back once, at its end.
 */
#include "karaoke/KaraokeStage.h"

void KaraokeStage::begin(const Zoom& zoom) {
    if (!m_running)
        m_zoom = zoom;
    m_running = true;
}

std::optional<KaraokeStage::Zoom> KaraokeStage::end() {
    if (!m_running)
        return std::nullopt;
    m_running = false;
    return m_zoom;
}
