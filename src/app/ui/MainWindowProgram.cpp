// The main window's "Program" actions: the about, shortcut and update-check windows, the
// program colours and the web pages.
#include "app/ui/AboutWindow.h"
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/ShortcutsWindow.h"
#include "app/ui/UpdateCheckWindow.h"
#include "platform/Messages.h"
#include "settings/ProgramColors.h"
#include "settings/ui/ApplyProgramColors.h"
#include "settings/ui/ProgramColorsWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QToolButton>

namespace {

struct WebLink {
    const char* action;
    const char* address;
};

// The program's pages on the web.
constexpr WebLink webLinks[] = {
    {"Program_FaceBook", "https://kobez-lyravox.example.org/facebook"},
    {"Program_GooglePlay", "https://kobez-lyravox.example.org/android"},
    {"Program_YouTube", "https://kobez-lyravox.example.org/youtube"},
    {"Program_Navody", "https://kobez-lyravox.example.org/navody"},
    {"Program_Novinky", "https://kobez-lyravox.example.org/novinky"},
};

// The window of that class owned by `owner`, created at the first use; shown modally.
template <typename Window> Window* showModal(QWidget* owner) {
    auto* window = owner->findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new Window(owner);
    window->setModal(true);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

bool TForm1::isKeyActive(const QKeySequence& key) const {
    // The space bar plays, pauses or stops the song's recording.
    if (key == QKeySequence(Qt::Key_Space))
        return speedButton(64)->isEnabled() || speedButton(65)->isEnabled();
    for (QAction* a : m_actions->all())
        if (a->isEnabled() && a->shortcut() == key)
            return true;
    return false;
}

void TForm1::applyProgramColours() {
    m_programColours = ProgramColors::load(m_settingsPath);
    NastavitBarvyVzhledu(*m_programColours, {this});
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            colourProgramWindow(window);
}

void TForm1::colourProgramWindow(QWidget* window) {
    // The program's own windows (objects named "FormNN") take the colours when they first
    // show; the program colours window and the note-naming overview stay white, and the about
    // window keeps its own colour.
    static const QStringList own = {QStringLiteral("Form41"), QStringLiteral("Form23"),
                                    QStringLiteral("Form2")};
    if (!m_programColours || window == this || !window->isWindow() ||
        !window->objectName().startsWith(QLatin1String("Form")) ||
        own.contains(window->objectName()) || window->property("programColours").toBool())
        return;
    window->setProperty("programColours", true);
    NastavitBarvyVzhledu(*m_programColours, {window});
}

void TForm1::wireProgramActions() {
    m_actions->connectCommand("Program_O_Programu", this, [this] { showModal<TForm2>(this); });
    m_actions->connectCommand("Program_Klavesove_Zkratky", this, [this] {
        showModal<TForm33>(this)->setKeyActive(
            [this](const QKeySequence& key) { return isKeyActive(key); });
    });
    m_actions->connectCommand("Program_Kontrola_Aktualizaci", this,
                              [this] { showModal<TForm34>(this); });
    for (const WebLink& link : webLinks)
        m_actions->connectCommand(QString::fromLatin1(link.action), this, [address = link.address] {
            const int code = OtevriVychozimProgramem(QString::fromLatin1(address));
            if (code <= 32)
                SMS(VratChybovouHlasku(code));
        });
    m_actions->connectCommand("Program_Nastaveni_Barev", this, [this] {
        ProgramColors colors = ProgramColors::load(m_settingsPath);
        if (!ProgramNastaveniBarev(colors, m_database->isSaved(), this))
            return;
        colors.save(m_settingsPath);
        m_programColours = colors; // what the close stores
        NastavitBarvyVzhledu(colors, {this});
        close();
    });
}
