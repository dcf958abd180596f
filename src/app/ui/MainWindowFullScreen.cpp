// Full screen: the song page alone on the screen in one of four kinds, entered and left by
// the button, Ctrl+F12, the quick panel and a close request, restoring the window exactly as
// it was.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowPageView.h"
#include "app/ui/MainWindowStage.h"
#include "app/ui/QuickPanel.h"
#include "platform/Messages.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"

#include <QAction>
#include <QBoxLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

enum Kind { Basic = 0, Extended = 1, Full = 2, QuickPanelOnly = 3 };

QToolButton* fullScreenButton(QWidget* parent, int number, int size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setIcon(QIcon(QStringLiteral(":/icons/quick-full-screen.svg")));
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    return button;
}

} // namespace

void TForm1::wireFullScreen() {
    // "Celá obrazovka" at the end of the song page's strip, and on the full-screen bar with
    // the lists button.
    QToolButton* strip = fullScreenButton(Panel4, 41, 20);
    qobject_cast<QBoxLayout*>(Panel4->layout())->addWidget(strip);
    auto* bar = qobject_cast<QBoxLayout*>(Panel18->layout());
    QToolButton* lists = fullScreenButton(Panel18, 90, 18);
    lists->setIcon(QIcon(QStringLiteral(":/icons/quick-lists.svg")));
    bar->insertWidget(bar->count() - 1, lists);
    QToolButton* leave = fullScreenButton(Panel18, 80, 18);
    bar->addWidget(leave);
    m_speedButtons.insert(41, strip);
    m_speedButtons.insert(80, leave);
    m_speedButtons.insert(90, lists);
    connect(speedButton(41), &QToolButton::clicked, this, &TForm1::FullScreen);
    connect(speedButton(80), &QToolButton::clicked, this, &TForm1::FullScreen);
    connect(speedButton(90), &QToolButton::clicked, this, &TForm1::SpeedButton90Click);
    m_actions->connectCommand("FullScreen_KEY", this, [this] { FullScreen(); });
    // The side-panel player buttons belong to full screen.
    for (int n : {67, 76, 77})
        speedButton(n)->hide();
}

void TForm1::FullScreen() {
    if (m_fullScreen)
        FullScreenStop();
    else
        FullScreenStart();
}

void TForm1::FullScreenStart() {
    if (m_fullScreen || !m_stage)
        return;
    FullScreenSnapshot& was = m_stage->fullScreen;
    was = FullScreenSnapshot();
    was.geometry = geometry();
    was.normalGeometry = normalGeometry();
    was.state = windowState() & ~Qt::WindowFullScreen;
    was.kind = qBound(0, m_programSettings.fullScreenKind, ProgramSettings::FullScreenKinds - 1);
    const QList<QWidget*> touched = {ActionMainMenuBar1,
                                     Panel13,
                                     Panel22,
                                     ListBox1,
                                     StatusBar1,
                                     TabSet1,
                                     Panel4,
                                     Panel18,
                                     Panel15,
                                     speedButton(67),
                                     speedButton(76),
                                     speedButton(77)};
    // Whether each was hidden on purpose: a control on a page not shown is not visible either,
    // yet must come back with its page.
    for (QWidget* w : touched)
        was.visible.insert(w, !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)));
    was.page = currentPage();
    was.splitter1 = Splitter1->sizes();
    was.splitter2 = Splitter2->sizes();
    was.pageFrame = PrintPreview1->frameShape();
    m_fullScreen = true;
    // Full screen shows the song page, with an edit of the editor page stored first.
    if (currentPage() == Editace && flushEditor())
        Refresh();
    showPage(Trenovani);

    for (int n : {67, 76, 77})
        speedButton(n)->show();
    ListBox1->hide();
    JakyPanelSeUkazuje(false);
    Panel13->hide();
    ActionMainMenuBar1->hide();
    if (was.kind == Basic) {
        showMaximized();
    } else {
        PrintPreview1->setFrameShape(QFrame::NoFrame);
        if (was.kind >= Full) {
            Panel18->setVisible(was.kind == Full);
            Panel4->hide();
            Panel15->show();
        }
        StatusBar1->hide();
        // Borderless over the whole screen, the desktop's panels included.
        showFullScreen();
        // At 0,0 with the screen's size also where no window manager applies the state.
        if (const QScreen* s = screen())
            setGeometry(s->geometry());
    }
    TabSet1->hide();
    showStatusText(QString(), StatusColor::Black);
    applyZoomMode(m_pageView->lastZoomMode, false);
    PrintPreview1->setFocus();
    updateScreenAwake();
}

void TForm1::FullScreenStop() {
    if (!m_fullScreen || !m_stage)
        return;
    const FullScreenSnapshot& was = m_stage->fullScreen;
    PrintPreview1->setFrameShape(QFrame::Shape(was.pageFrame));
    for (auto it = was.visible.cbegin(); it != was.visible.cend(); ++it)
        it.key()->setVisible(it.value());
    if (was.kind == QuickPanelOnly)
        VypniRychlyPanel();
    // The window state and place it had, the maximised one included.
    // The window system applies the state change later and may put back a place of its own
    // then, so the place is set again once that has happened.
    const auto restorePlace = [this, maximized = bool(was.state & Qt::WindowMaximized),
                               place = was.geometry, normal = was.normalGeometry] {
        if (m_fullScreen)
            return;
        if (maximized) {
            setGeometry(normal);
            showMaximized();
        } else {
            setGeometry(place);
        }
    };
    showNormal();
    restorePlace();
    QTimer::singleShot(0, this, restorePlace);
    Splitter1->setSizes(was.splitter1);
    Splitter2->setSizes(was.splitter2);
    showPage(was.page);
    StopAutoScroll();
    m_fullScreen = false;
    applyZoomMode(m_pageView->lastZoomMode, false);
    SpravnyFocus();
    updateScreenAwake();
}

void TForm1::SpeedButton90Click() {
    if (!m_fullScreen) {
        SMS(NM(100001602));
        return;
    }
    // In full screen the lists come and go with this button.
    JakyPanelSeUkazuje(!Panel22->isVisible());
}
