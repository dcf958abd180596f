#pragma once
// What karaoke changes on the song page while it runs there, and puts back once at its end: the
// page laid out tight (a flag of its own, so the program setting and whatever saves it never
// see it) and the page zoom, which karaoke sets to the page width.

#include <optional>

class KaraokeStage {
public:
    // A page zoom: the page view's mode and its percentage.
    struct Zoom {
        int mode = 0;
        int percent = 100;
        bool operator==(const Zoom&) const = default;
    };

    // Karaoke starts: remembers `zoom` and forces the tight page. A start while one runs keeps
    // the zoom remembered first (the page already shows karaoke's own zoom).
    void begin(const Zoom& zoom);
    bool running() const { return m_running; }
    // Whether the page is laid out tight now: the program setting or karaoke's own flag.
    bool tight(bool programSetting) const { return programSetting || m_running; }
    // Karaoke ends: the zoom to put back, given exactly once per start; nothing when karaoke
    // did not run.
    std::optional<Zoom> end();

private:
    bool m_running = false;
    Zoom m_zoom;
};
