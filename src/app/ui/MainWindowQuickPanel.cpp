// The quick panel's picture buttons and key list: each runs the command of its toolbar
// button (never a click on a toolbar button that may be disabled), is usable exactly when that
// command is, and the panel keeps its place above the bottom of the song page.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowStage.h"
#include "app/ui/QuickPanel.h"
#include "audio/PlayerEngine.h"
#include "karaoke/ui/KaraokeTab.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"
#include "view/QuickPanelLayout.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAction>
#include <QComboBox>
#include <QMouseEvent>
#include <QToolButton>
#include <functional>

using QuickPanelLayout::Command;

namespace {

// The hint of each command's button.
int hintOf(Command command) {
    // Each case gives the language-table number NM looks up for that command's button.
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
    // Only reached for a value none of the cases names.
    return 0;
}

// Opens the quick panel when the mouse moves over the song page by more than 5 pixels.
class PageMouseWatch : public QObject {
public:
    // m_last starts at (0, 0), so the first move farther than 5 from the origin fires.
    PageMouseWatch(QObject* parent, std::function<void()> moved)
        : QObject(parent), m_moved(std::move(moved)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // From (10,10), a move to (13,12) is 5 and is ignored with m_last unchanged; (14,12)
            // is 6 and fires.
            if ((at - m_last).manhattanLength() > 5) {
                m_last = at;
                m_moved();
            }
        }
        // The event is not consumed, so the page still gets its mouse moves.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_moved;
    QPoint m_last;
};

} // namespace

void TForm1::wireQuickPanelButtons() {
    connect(Panel20, &QuickPanel::commandClicked, this, &TForm1::runQuickPanelCommand);
    connect(Panel20, &QuickPanel::keyChosen, this,
            [this](int index) { m_transposition->TranspoziceZPaneluClick(index); });
    connect(Panel20, &QuickPanel::doubleClicked, this, [this] {
        if (m_fullScreen)
            FullScreenStop();
    });
    connect(Panel20, &QuickPanel::inUse, this, &TForm1::RefreshViditelnostiPanelu);
    connect(PrintPreview1, &PageView::viewResized, this, &TForm1::UpravPanelObrazku);
    // Without tracking, moves arrive only while a button is held.
    PrintPreview1->viewport()->setMouseTracking(true);
    // Parented to the window, so the filter is deleted with it; it acts only on the Trenovani
    // page.
    PrintPreview1->viewport()->installEventFilter(new PageMouseWatch(this, [this] {
        if (currentPage() != Trenovani)
            return;
        if (Panel20->isVisible())
            RefreshViditelnostiPanelu();
        else
            ZapniRychlyPanel(m_activeList == ActiveList::Playlist ? m_currentPlaylistRow
                                                                  : m_currentSongRow,
                             m_activeList);
    }));
    // The buttons follow what their commands can do now.
    connect(m_mp3Player.get(), &PlayerEngine::changed, this, &TForm1::updateQuickPanelButtons);
    // If the action is missing, nothing is connected and the metronome button stays disabled.
    if (QAction* metronome = action(QStringLiteral("Ovladani_StartStop_Metronom")))
        connect(metronome, &QAction::changed, this, &TForm1::updateQuickPanelButtons);
    updateQuickPanelButtons();
}

void TForm1::UpravPanelObrazku() {
    if (!PrintPreview1 || !Panel20->parentWidget())
        return;
    // The page's top-left in the panel's parent's coordinates, so the panel is placed in the same
    // system it lives in.
    const QPoint origin = PrintPreview1->mapTo(Panel20->parentWidget(), QPoint(0, 0));
    Panel20->UpravPanelObrazku(QRect(origin, PrintPreview1->size()));
    updateQuickPanelButtons();
}

// The karaoke page's start or stop button, whose state the quick panel's karaoke buttons share.
QAbstractButton* TForm1::karaokeButton(bool start) const {
    if (!m_karaoke)
        return nullptr;
    // Both branches are cast to the common base so the conditional has one type.
    return start ? static_cast<QAbstractButton*>(m_karaoke->SpeedButton104)
                 : static_cast<QAbstractButton*>(m_karaoke->SpeedButton112);
}

void TForm1::updateQuickPanelButtons() {
    // Until the stage exists, nothing is updated, because PauseScroll reads its scroll state.
    if (!m_stage)
        return;
    for (const QuickPanelLayout::Button& spec : QuickPanelLayout::buttons()) {
        QToolButton* button = Panel20->pictureButton(spec.command);
        bool enabled = true;
        int reason = 0;
        switch (spec.command) {
        case Command::StartMp3:
        case Command::PauseMp3:
        case Command::StopMp3:
        case Command::ScrollAndMp3:
        case Command::ScrollByMp3:
        case Command::EffectsPlayer:
        case Command::SwitchList:
            // The toolbar button of the same command says whether it can run now.
            enabled = speedButton(QByteArray(spec.toolButton).mid(11).toInt())->isEnabled();
            break;
        case Command::Metronome: {
            const QAction* metronome = action(QStringLiteral("Ovladani_StartStop_Metronom"));
            enabled = metronome && metronome->isEnabled();
            reason = 100040110;
            break;
        }
        case Command::KaraokeStart:
        case Command::KaraokeStop: {
            const QAbstractButton* karaoke = karaokeButton(spec.command == Command::KaraokeStart);
            enabled = karaoke && karaoke->isEnabled();
            reason = 100040109;
            break;
        }
        case Command::PauseScroll:
            // Pausing is offered only while scrolling is wanted.
            enabled = m_stage->scroll.wanted();
            break;
        default:
            break;
        }
        button->setEnabled(enabled);
        // The reason is added only when the button is disabled and has one, e.g. hint + " – " +
        // reason.
        button->setToolTip(enabled || !reason
                               ? NM(hintOf(spec.command))
                               : NM(hintOf(spec.command)) + QStringLiteral(" – ") + NM(reason));
    }
    Panel20->keyList->setToolTip(NM(100040111));
}

void TForm1::runQuickPanelCommand(QuickPanelLayout::Command command) {
    // Runs first for every command, before the command that its toolbar button or menu would run.
    RefreshViditelnostiPanelu();
    switch (command) {
    case Command::ShowLists:
        SpeedButton90Click();
        break;
    case Command::SwitchList:
        SpeedButton111Click();
        break;
    case Command::StartMp3:
        PlayPrehravaniMP3();
        break;
    case Command::PauseMp3:
        PausePrehravaniMP3();
        break;
    case Command::StopMp3:
        StopPrehravaniMP3();
        break;
    case Command::OneColumn:
        UdelejJedenSloupec();
        break;
    case Command::TwoColumns:
        UdelejDvaSloupce();
        break;
    case Command::TwoColumnsAlways:
        UdelejDvaSloupceVzdy();
        break;
    case Command::Zoom100:
        Zoom100();
        break;
    case Command::ZoomPage:
        ZoomStranka();
        break;
    case Command::ZoomOut:
        ZoomPlusMinus(-1);
        break;
    case Command::ZoomIn:
        ZoomPlusMinus(1);
        break;
    case Command::Scroll:
        RunScroll();
        break;
    case Command::ScrollAndMp3:
        SpeedButton108Click();
        break;
    case Command::ScrollByMp3:
        RunAutoScroll();
        break;
    case Command::EffectsPlayer:
        OpenEfektMP3();
        break;
    case Command::PauseScroll:
        StopScroll();
        break;
    case Command::Metronome:
        RunMetronom();
        break;
    case Command::FullScreen:
        FullScreen();
        break;
    case Command::KaraokeStart:
    case Command::KaraokeStop:
        // Karaoke plays on its own page.
        if (command == Command::KaraokeStart) {
            // The karaoke page is shown before starting; stopping needs no page change.
            TabSet_Karaoke();
            StartKaraoke();
        } else {
            StopKaraoke(true);
        }
        break;
    }
}
