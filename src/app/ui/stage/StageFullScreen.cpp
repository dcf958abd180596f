// Full screen: the song page alone on the screen in one of four kinds, entered and left by
// the button, Ctrl+F12, the quick panel and a close request, restoring the window exactly as
// it was; the lists come back with the lists button or the mouse over the left margin.
#include "app/ui/MainActions.h"
#include "app/ui/stage/QuickPanel.h"
#include "app/ui/stage/StageController.h"
#include "platform/LazyIcon.h"
#include "platform/Messages.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"
#include "settings/ProgramSettings.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

enum Kind { Basic = 0, Extended = 1, Full = 2, QuickPanelOnly = 3 };

QToolButton* fullScreenButton(QWidget* parent, int number, int size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setIcon(programIcon(u"quick-full-screen.svg"));
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    return button;
}

} // namespace

void StageController::wireFullScreen() {
    // "Celá obrazovka" at the end of the song page's strip, and on the full-screen bar with
    // the lists button.
    QToolButton* strip = fullScreenButton(m_c.pageStrip, 41, 20);
    qobject_cast<QBoxLayout*>(m_c.pageStrip->layout())->addWidget(strip);
    auto* bar = qobject_cast<QBoxLayout*>(m_c.fullScreenBar->layout());
    QToolButton* lists = fullScreenButton(m_c.fullScreenBar, 90, 18);
    lists->setIcon(programIcon(u"quick-lists.svg"));
    bar->insertWidget(bar->count() - 1, lists);
    QToolButton* leave = fullScreenButton(m_c.fullScreenBar, 80, 18);
    bar->addWidget(leave);
    m_host.addStageButton(41, strip);
    m_host.addStageButton(80, leave);
    m_host.addStageButton(90, lists);
    connect(strip, &QToolButton::clicked, this, &StageController::FullScreen);
    connect(leave, &QToolButton::clicked, this, &StageController::FullScreen);
    connect(lists, &QToolButton::clicked, this, &StageController::SpeedButton90Click);
    m_actions.connectCommand("FullScreen_KEY", this, [this] { FullScreen(); });
    // The side-panel player buttons belong to full screen.
    for (int n : {67, 76, 77})
        m_host.stageButton(n)->hide();

    // The left margin: a strip over the left edge of the lists and pages, without a picture
    // of its own, there only in full screen while the lists are hidden.
    Panel6 = new QWidget(m_c.lists->parentWidget());
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setMouseTracking(true);
    Panel6->hide();
    Panel6->installEventFilter(this);
    m_c.leftPanel->installEventFilter(this);
    m_c.lists->installEventFilter(this);
}

void StageController::FullScreen() {
    if (m_fullScreen)
        FullScreenStop();
    else
        FullScreenStart();
}

void StageController::FullScreenStart() {
    if (m_fullScreen)
        return;
    QMainWindow& window = *m_c.window;
    FullScreenSnapshot& was = m_was;
    was = FullScreenSnapshot();
    was.geometry = window.geometry();
    was.normalGeometry = window.normalGeometry();
    was.state = window.windowState() & ~Qt::WindowFullScreen;
    was.kind = qBound(0, m_settings.fullScreenKind, ProgramSettings::FullScreenKinds - 1);
    QWidget* const touched[] = {m_c.menuBar,
                                m_c.toolbar,
                                m_c.leftPanel,
                                m_c.chordList,
                                m_c.statusBar,
                                m_c.tabs,
                                m_c.pageStrip,
                                m_c.fullScreenBar,
                                m_c.rightStrip,
                                m_host.stageButton(67),
                                m_host.stageButton(76),
                                m_host.stageButton(77)};
    // Whether each was hidden on purpose: a control on a page not shown is not visible either,
    // yet must come back with its page.
    for (QWidget* w : touched)
        was.visible.insert(w, !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)));
    was.page = m_host.stagePage();
    was.splitter1 = m_c.lists->sizes();
    was.splitter2 = m_c.chordSplitter->sizes();
    was.pageFrame = m_c.page->frameShape();
    m_fullScreen = true;
    // Full screen shows the song page, with an edit of the editor page stored first.
    m_host.storeEditorEdit();
    m_host.showStagePage(StageHost::SongPage);

    for (int n : {67, 76, 77})
        m_host.stageButton(n)->show();
    m_c.chordList->hide();
    m_host.showLeftPanel(false);
    m_c.toolbar->hide();
    m_c.menuBar->hide();
    if (was.kind == Basic) {
        window.showMaximized();
    } else {
        m_c.page->setFrameShape(QFrame::NoFrame);
        if (was.kind >= Full) {
            m_c.fullScreenBar->setVisible(was.kind == Full);
            m_c.pageStrip->hide();
            m_c.rightStrip->show();
        }
        m_c.statusBar->hide();
        // Borderless over the whole screen, the desktop's panels included.
        window.showFullScreen();
        // At 0,0 with the screen's size also where no window manager applies the state.
        if (const QScreen* s = window.screen())
            window.setGeometry(s->geometry());
    }
    m_c.tabs->hide();
    m_host.clearStatus();
    m_host.applyZoom();
    m_c.page->setFocus();
    placeLeftMargin();
    updateScreenAwake();
}

void StageController::FullScreenStop() {
    if (!m_fullScreen)
        return;
    QMainWindow& window = *m_c.window;
    const FullScreenSnapshot& was = m_was;
    m_c.page->setFrameShape(QFrame::Shape(was.pageFrame));
    for (auto it = was.visible.cbegin(); it != was.visible.cend(); ++it)
        it.key()->setVisible(it.value());
    if (was.kind == QuickPanelOnly)
        m_host.hideQuickPanel();
    // The window state and place it had, the maximised one included.
    // The window system applies the state change later and may put back a place of its own
    // then, so the place is set again once that has happened.
    const auto restorePlace = [this, maximized = bool(was.state & Qt::WindowMaximized),
                               place = was.geometry, normal = was.normalGeometry] {
        if (m_fullScreen)
            return;
        if (maximized) {
            m_c.window->setGeometry(normal);
            m_c.window->showMaximized();
        } else {
            m_c.window->setGeometry(place);
        }
    };
    window.showNormal();
    m_fullScreen = false;
    restorePlace();
    QTimer::singleShot(0, this, restorePlace);
    m_c.lists->setSizes(was.splitter1);
    m_c.chordSplitter->setSizes(was.splitter2);
    m_host.showStagePage(was.page);
    StopAutoScroll();
    m_host.applyZoom();
    m_host.restoreFocus();
    placeLeftMargin();
    updateScreenAwake();
}

void StageController::SpeedButton90Click() {
    if (!m_fullScreen) {
        SMS(NM(100001602));
        return;
    }
    // In full screen the lists come and go with this button.
    m_host.showLeftPanel(m_c.leftPanel->isHidden());
}
