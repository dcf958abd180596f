/*
 * Wires karaoke's four extra start and stop buttons and the song page to the karaoke tab, which
 * runs the session. The tab's signals drive this code. On started, the page zoom is remembered in
 * a KaraokeStage and set to the page width. On each lineLit, the song page is replaced by a cut,
 * lit copy around that line. On stopped, the zoom is put back. The extra buttons only forward to
 * the tab and copy the enabled state of its start and stop buttons.
 */
#include "karaoke/ui/KaraokeController.h"

#include "karaoke/KaraokeDocument.h"
#include "karaoke/KaraokeHost.h"
#include "karaoke/ui/KaraokeTab.h"
#include "platform/LazyIcon.h"
#include "settings/LanguageTable.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>

namespace {

// `number` only names the button; `start` picks the icon.
QToolButton* karaokeButton(QWidget* parent, int number, bool start, int size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setIcon(programIcon(start ? u"quick-karaoke-start.svg" : u"quick-karaoke-stop.svg"));
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    return button;
}

} // namespace

KaraokeController::KaraokeController(std::unique_ptr<KaraokeHost> host, QTextEdit* songCopy,
                                     QTableWidget* grid, QWidget* buttonPanel,
                                     QBoxLayout* stripLayout, QBoxLayout* barLayout,
                                     QObject* parent)
    : QObject(parent), m_hostOwned(std::move(host)), m_host(*m_hostOwned),
      m_tab(new KaraokeTab(m_host, songCopy, grid, buttonPanel, this)) {
    QWidget* strip = stripLayout->parentWidget();
    QWidget* bar = barLayout->parentWidget();
    SpeedButton106 = karaokeButton(strip, 106, true, 20);
    SpeedButton107 = karaokeButton(strip, 107, false, 20);
    SpeedButton120 = karaokeButton(bar, 120, true, 18);
    SpeedButton121 = karaokeButton(bar, 121, false, 18);
    stripLayout->addWidget(SpeedButton106);
    stripLayout->addWidget(SpeedButton107);
    // count() - 1 puts the buttons before the bar's last item, and qMax keeps the index at 0 for
    // an empty layout. The second insert sees the count grown by one, so it lands after the first.
    barLayout->insertWidget(qMax(0, barLayout->count() - 1), SpeedButton120);
    barLayout->insertWidget(qMax(0, barLayout->count() - 1), SpeedButton121);
    for (QToolButton* start : {SpeedButton106, SpeedButton120})
        connect(start, &QToolButton::clicked, this, &KaraokeController::StartKaraoke);
    for (QToolButton* stop : {SpeedButton107, SpeedButton121})
        connect(stop, &QToolButton::clicked, this, [this] { StopKaraoke(true); });
    connect(m_tab, &KaraokeTab::started, this, &KaraokeController::started);
    connect(m_tab, &KaraokeTab::lineLit, this, &KaraokeController::showLine);
    connect(m_tab, &KaraokeTab::stopped, this, &KaraokeController::stopped);
    connect(m_tab, &KaraokeTab::stateChanged, this, &KaraokeController::followTabButtons);
    // Sets the enabled state and the tooltips once now; later state changes arrive through
    // stateChanged.
    followTabButtons();
    NactiPopisky();
}

KaraokeController::~KaraokeController() {
    // The tab (a child) goes first: it refers to the host until it is gone.
    delete m_tab;
}

// The strip and bar buttons get the tab's start and stop texts as tooltips.
void KaraokeController::NactiPopisky() {
    m_tab->NactiPopisky();
    for (QToolButton* start : {SpeedButton106, SpeedButton120})
        start->setToolTip(NM(100095050));
    for (QToolButton* stop : {SpeedButton107, SpeedButton121})
        stop->setToolTip(NM(100095051));
}

void KaraokeController::StartKaraoke() {
    m_tab->StartKaraoke();
}

void KaraokeController::StopKaraoke(bool stopPlayer) {
    m_tab->StopKaraoke(stopPlayer);
}

void KaraokeController::followTabButtons() {
    // The song page's and the bar's buttons do what the karaoke page's do, when they do.
    const bool canStart = m_tab->SpeedButton104->isEnabled();
    const bool canStop = m_tab->SpeedButton112->isEnabled();
    SpeedButton106->setEnabled(canStart);
    SpeedButton120->setEnabled(canStart);
    SpeedButton107->setEnabled(canStop);
    SpeedButton121->setEnabled(canStop);
}

void KaraokeController::started() {
    // begin keeps the zoom from the first start, so a restart while running does not remember
    // karaoke's own page-width zoom.
    m_stage.begin(m_host.pageZoom());
    m_host.zoomToPageWidth();
    // -1 until the first lit line, so a resize before then does not cut the page.
    m_shownLine = -1;
}

void KaraokeController::showLine(int line) {
    // Lines lit while another page is shown are not remembered, so the song page picks up from the
    // next lit line.
    if (!m_stage.running() || !m_host.songPageShown())
        return;
    const QTextDocument& song = m_tab->song();
    const auto window = KaraokeDocument::cropWindow(line, song.blockCount());
    const std::unique_ptr<QTextDocument> lines =
        KaraokeDocument::litCopy(song, line, m_tab->litColour(), true);
    m_shownLine = line;
    // window.first is the song line the cut copy starts at, passed on as the host's `firstLine`.
    m_host.showSongPageLines(*lines, window.first);
}

void KaraokeController::songPageResized() {
    // Lays out the same lit line again for the new page width.
    if (m_stage.running() && m_shownLine >= 0)
        showLine(m_shownLine);
}

void KaraokeController::stopped(bool stopPlayer) {
    // end() gives the zoom only once per start. A stopped signal for a recording, or a second one
    // for the same run, finds no zoom and changes nothing.
    const std::optional<KaraokeStage::Zoom> zoom = m_stage.end();
    if (!zoom)
        return;
    // A stop by a command shows the whole song again; a run that ended with its last line
    // leaves that line lit until the song is shown again. Either way the zoom comes back once.
    if (stopPlayer && m_shownLine >= 0)
        m_host.showWholeSongPage();
    m_shownLine = -1;
    m_host.setPageZoom(*zoom);
}
