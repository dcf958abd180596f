// The quick panel's picture buttons and key list: each runs the command of its toolbar
// button (never a click on a toolbar button that may be disabled), is usable exactly when that
// command is, and the panel keeps its place above the bottom of the song page.
#include "app/ui/stage/QuickPanel.h"
#include "app/ui/stage/StageController.h"
#include "audio/PlayerEngine.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QToolButton>
#include <functional>

using QuickPanelLayout::Command;

namespace {

// The hint of each command's button.
int hintOf(Command command) {
    // Each value is a key passed to NM, whose text becomes the picture button's tooltip;
    // updateQuickPanelButtons may add a reason to it when the button is disabled.
    switch (command) {
    case Command::ShowLists:
        return 100040105;
    case Command::SwitchList:
        return 100000026;
    case Command::StartMp3:
        return 100000015;
    case Command::PauseMp3:
        return 100000016;
    case Command::StopMp3:
        return 100000017;
    case Command::OneColumn:
        return 100040001;
    case Command::TwoColumns:
        return 100040002;
    case Command::TwoColumnsAlways:
        return 100040003;
    case Command::Zoom100:
        return 100080007;
    case Command::ZoomPage:
        return 100040006;
    case Command::ZoomOut:
        return 100080005;
    case Command::ZoomIn:
        return 100080006;
    case Command::Scroll:
        return 100040101;
    case Command::ScrollAndMp3:
        return 100000173;
    case Command::ScrollByMp3:
        return 100000174;
    case Command::EffectsPlayer:
        return 100000018;
    case Command::PauseScroll:
        return 100040102;
    case Command::Metronome:
        return 100000177;
    case Command::FullScreen:
        return 100040106;
    case Command::KaraokeStart:
        return 100040107;
    case Command::KaraokeStop:
        return 100040108;
    }
    // Reached only by a value outside the listed commands, which gets key 0.
    return 0;
}

// Opens the quick panel when the mouse moves over the song page by more than 5 pixels.
class PageMouseWatch : public QObject {
public:
    PageMouseWatch(QObject* parent, std::function<void()> moved)
        : QObject(parent), m_moved(std::move(moved)) {}

protected:
    // The event always goes on to the base filter, which does not consume it, so the page still
    // receives every mouse move.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Movement is measured from the last point that fired, not the previous event: from
            // (10,10), a move to (13,12) has length 5 and is ignored, while (14,12) has length 6,
            // fires and becomes the new reference.
            if ((at - m_last).manhattanLength() > 5) {
                m_last = at;
                m_moved();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_moved;
    // Starts at (0,0), so the first move farther than 5 pixels from the viewport's top-left corner
    // fires.
    QPoint m_last;
};

// The commands whose toolbar button says whether they can run now.
bool followsToolbarButton(Command command) {
    // For these commands, when they have no check of their own, the picture button copies the
    // enabled state of the toolbar button named in the layout. Any other command is enabled
    // whenever it has a run function.
    switch (command) {
    case Command::StartMp3:
    case Command::PauseMp3:
    case Command::StopMp3:
    case Command::ScrollAndMp3:
    case Command::ScrollByMp3:
    case Command::EffectsPlayer:
    case Command::SwitchList:
        return true;
    default:
        return false;
    }
}

} // namespace

// The quick panel's commands are looked up in m_panelCommands, so a command with no registered run
// function stays disabled and does nothing when clicked.
void StageController::wireQuickPanel() {
    QuickPanel* panel = m_c.quickPanel;
    connect(panel, &QuickPanel::commandClicked, this, &StageController::runPanelCommand);
    // A double-click on the panel only leaves full screen; outside full screen it is ignored.
    connect(panel, &QuickPanel::doubleClicked, this, [this] {
        if (m_fullScreen)
            FullScreenStop();
    });
    connect(panel, &QuickPanel::inUse, this, [this] { m_host.keepQuickPanel(); });
    connect(m_c.page, &PageView::viewResized, this, &StageController::UpravPanelObrazku);
    // Without mouse tracking the viewport would get MouseMove only while a button is held, and the
    // watch below would rarely fire.
    m_c.page->viewport()->setMouseTracking(true);
    // The filter is parented to this controller, so it is deleted together with it.
    m_c.page->viewport()->installEventFilter(new PageMouseWatch(this, [this] {
        // Mouse moves open the panel only on the song page; if it is already open, they keep it
        // open.
        if (m_host.stagePage() != StageHost::SongPage)
            return;
        if (m_c.quickPanel->isVisible())
            m_host.keepQuickPanel();
        else
            m_host.showQuickPanel();
    }));
    // The buttons follow what their commands can do now.
    connect(&m_player, &PlayerEngine::changed, this, &StageController::updateQuickPanelButtons);
    // The stage's own commands.
    setPanelCommand(Command::ShowLists, [this] { SpeedButton90Click(); });
    setPanelCommand(Command::Scroll, [this] { RunScroll(); });
    setPanelCommand(Command::ScrollAndMp3, [this] { SpeedButton108Click(); });
    setPanelCommand(Command::ScrollByMp3, [this] { RunAutoScroll(); });
    setPanelCommand(
        Command::PauseScroll, [this] { StopScroll(); }, [this] { return m_scroll.wanted(); });
    setPanelCommand(Command::FullScreen, [this] { FullScreen(); });
}

void StageController::setPanelCommand(Command command, std::function<void()> run,
                                      std::function<bool()> enabled, int disabledReason) {
    // A second call for the same command replaces the earlier entry.
    m_panelCommands.insert(int(command), {std::move(run), std::move(enabled), disabledReason});
    // Refreshing at once makes the button's enabled state and tooltip match the new entry.
    updateQuickPanelButtons();
}

void StageController::UpravPanelObrazku() {
    QuickPanel* panel = m_c.quickPanel;
    // The panel is placed in its parent's coordinates, so it cannot be positioned before it has a
    // parent.
    if (!panel->parentWidget())
        return;
    // The page's top-left corner in the parent's coordinates; together with the page's size, it
    // gives the rectangle the panel aligns itself to.
    const QPoint origin = m_c.page->mapTo(panel->parentWidget(), QPoint(0, 0));
    panel->UpravPanelObrazku(QRect(origin, m_c.page->size()));
    updateQuickPanelButtons();
}

void StageController::updateQuickPanelButtons() {
    for (const QuickPanelLayout::Button& spec : QuickPanelLayout::buttons()) {
        QToolButton* button = m_c.quickPanel->pictureButton(spec.command);
        // value() gives a default PanelCommand for a command never registered; its empty run makes
        // the button disabled.
        const PanelCommand command = m_panelCommands.value(int(spec.command));
        bool enabled = bool(command.run);
        if (enabled && command.enabled) {
            enabled = command.enabled();
        } else if (enabled && followsToolbarButton(spec.command)) {
            const QToolButton* tool =
                m_host.stageButton(QByteArray(spec.toolButton).mid(11).toInt());
            enabled = tool && tool->isEnabled();
        }
        button->setEnabled(enabled);
        const int reason = command.disabledReason;
        // The reason is appended only when the button is disabled and the entry has a nonzero
        // reason, giving "hint – reason".
        button->setToolTip(enabled || !reason
                               ? NM(hintOf(spec.command))
                               : NM(hintOf(spec.command)) + QStringLiteral(" – ") + NM(reason));
    }
    m_c.quickPanel->keyList->setToolTip(NM(100040111));
}

void StageController::runPanelCommand(Command command) {
    // The panel is kept open before the command runs, so a command that changes the page does not
    // leave it hidden.
    m_host.keepQuickPanel();
    const PanelCommand run = m_panelCommands.value(int(command));
    if (run.run)
        run.run();
}
