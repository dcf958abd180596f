/*
 * Talks to the desktop screen saver over the D-Bus session bus and keeps at most one inhibit
 * cookie per ScreenAwake. setWanted(true) asks only when no cookie is held, so repeated calls make
 * one request. setWanted(false), release and the destructor hand the cookie back and clear it.
 * Each bus call blocks for up to TimeoutMs and is skipped when the service is not registered.
 */
#include "app/ScreenAwake.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");
// A desktop that does not answer soon must not hold the window up.
constexpr int TimeoutMs = 1000;

class DBusScreenSaver : public ScreenSaverService {
public:
    std::optional<quint32> inhibit(const QString& application, const QString& reason) override {
        if (!available())
            return std::nullopt;
        QDBusMessage call =
            QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Inhibit"));
        call << application << reason;
        const QDBusMessage reply =
            QDBusConnection::sessionBus().call(call, QDBus::Block, TimeoutMs);
        // An error reply, a timeout or a reply without arguments all give no cookie, so the caller
        // stays uninhibited.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        bool ok = false;
        const quint32 cookie = reply.arguments().constFirst().toUInt(&ok);
        return ok ? std::optional<quint32>(cookie) : std::nullopt;
    }
    void uninhibit(quint32 cookie) override {
        if (!available())
            return;
        QDBusMessage call =
            QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("UnInhibit"));
        call << cookie;
        QDBusConnection::sessionBus().call(call, QDBus::Block, TimeoutMs);
    }

private:
    // Checked before each call, so a session with no bus or no registered screen saver costs no
    // blocking call.
    static bool available() {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.isConnected() && bus.interface() &&
               bus.interface()->isServiceRegistered(Service).value();
    }
};

} // namespace

std::unique_ptr<ScreenSaverService> desktopScreenSaver() {
    return std::make_unique<DBusScreenSaver>();
}

ScreenAwake::ScreenAwake(std::unique_ptr<ScreenSaverService> service)
    : m_service(std::move(service)) {}

ScreenAwake::~ScreenAwake() {
    release();
}

void ScreenAwake::setWanted(bool wanted, const QString& application, const QString& reason) {
    m_wanted = wanted;
    if (!wanted) {
        release();
        return;
    }
    if (!m_cookie && m_service)
        m_cookie = m_service->inhibit(application, reason);
}

void ScreenAwake::release() {
    if (m_cookie && m_service)
        m_service->uninhibit(*m_cookie);
    // Cleared even when there is no service, so inhibited() turns false and the next
    // setWanted(true) asks again.
    m_cookie.reset();
}
