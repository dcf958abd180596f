#pragma once
// Keeps the screen from blanking while the program wants it awake (scrolling, full screen, the
// setting "Vypnout uspávání obrazovky"): it asks the desktop's screen saver service to hold
// off and releases the request as soon as it is no longer wanted, and at the latest when it
// is destroyed.

#include <QString>
#include <memory>
#include <optional>

// The desktop's screen saver service (org.freedesktop.ScreenSaver on the session bus).
class ScreenSaverService {
public:
    virtual ~ScreenSaverService() = default;
    // A cookie for the request; nothing when there is no such service or it refused.
    virtual std::optional<quint32> inhibit(const QString& application, const QString& reason) = 0;
    virtual void uninhibit(quint32 cookie) = 0;
};

// The service over D-Bus; does nothing where the session has no screen saver service.
std::unique_ptr<ScreenSaverService> desktopScreenSaver();

class ScreenAwake {
public:
    explicit ScreenAwake(std::unique_ptr<ScreenSaverService> service);
    ~ScreenAwake();
    ScreenAwake(const ScreenAwake&) = delete;
    ScreenAwake& operator=(const ScreenAwake&) = delete;

    // Asks or releases as needed; `reason` is shown by desktops that list the requests.
    void setWanted(bool wanted, const QString& application, const QString& reason);
    // Releases the request (also done by the destructor).
    void release();
    bool inhibited() const { return m_cookie.has_value(); }

private:
    std::unique_ptr<ScreenSaverService> m_service;
    std::optional<quint32> m_cookie;
    bool m_wanted = false;
};
