/*
 * Runs the karaoke page: a read-only copy of the rendered song with one line lit, a grid of line
 * numbers and times, and a column of buttons for play, stop, recording, tap and row edits.
 * UdelejKaraokeOkno clones the host's rendered song and loads its stored list into the session.
 * Grid edits, taps and row changes go into the session and are stored through the host at once.
 * While playing, a 20 ms timer asks the session to step against a clock that follows the
 * recording's played time, and lit lines are shown here and sent to the controller by signal.
 * m_filling marks grid changes made by the code itself, so they are not taken as edits.
 */
#include "karaoke/ui/KaraokeTab.h"

#include "karaoke/KaraokeDocument.h"
#include "karaoke/KaraokeHost.h"
#include "karaoke/KaraokeTimings.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Karaoke time: the played time of the recording while it plays along (from its first heard
// frame, so the player's delay does not count), otherwise the time since the start.
class HostClock : public KaraokeClock {
public:
    explicit HostClock(const KaraokeHost& host) : m_host(host) {}
    void restart() override {
        // Whether time follows the player is decided anew at each start.
        m_follow = m_host.hasRecording();
        m_seen = false;
        m_sinceSeen.start();
    }
    std::optional<qint64> nowMs() const override {
        // Without a recording the time is simply the elapsed time since restart, so playback
        // begins at once.
        if (!m_follow)
            return m_sinceSeen.elapsed();
        // Each reading from the player is remembered with a fresh timer. If the player stops at
        // 42000 ms, a read 500 ms later gives 42500, and lines keep lighting.
        if (const std::optional<qint64> played = m_host.playerMs()) {
            m_seen = true;
            m_lastPlayed = *played;
            m_sinceSeen.restart();
            return played;
        }
        // Once the recording has played, time goes on after it stops.
        if (m_seen)
            return m_lastPlayed + m_sinceSeen.elapsed();
        // Until the player's first heard frame there is no time, so step and tap wait through the
        // delay.
        return std::nullopt;
    }

private:
    const KaraokeHost& m_host;
    bool m_follow = false;
    // These are mutable because nowMs is const but records what it has seen.
    mutable bool m_seen = false;
    mutable qint64 m_lastPlayed = 0;
    mutable QElapsedTimer m_sinceSeen;
};

// Time cells take digits only: "12a" keeps "12".
class DigitsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]{0,9}")), line));
        return editor;
    }
};

QPushButton* button(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

KaraokeTab::KaraokeTab(KaraokeHost& host, QTextEdit* songCopy, QTableWidget* grid,
                       QWidget* buttonPanel, QObject* parent)
    : QObject(parent), m_host(host), m_copy(songCopy), m_grid(grid), m_timer(new QTimer(this)),
      m_clock(std::make_unique<HostClock>(host)), m_song(std::make_unique<QTextDocument>()) {
    m_copy->setReadOnly(true);
    m_copy->setLineWrapMode(QTextEdit::NoWrap);
    // The filter lights a deferred line when the copy shows, and turns Enter into a tap.
    m_copy->installEventFilter(this);
    m_grid->setColumnCount(2);
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Column 1 holds the editable times; column 0 holds the line numbers set in fillGrid.
    m_grid->setItemDelegateForColumn(1, new DigitsDelegate(m_grid));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, 50);
    m_grid->setMaximumWidth(170);
    auto* layout = new QVBoxLayout(buttonPanel);
    layout->setContentsMargins(2, 2, 2, 2);
    SpeedButton104 = button(buttonPanel, "SpeedButton104");
    SpeedButton112 = button(buttonPanel, "SpeedButton112");
    SpeedButton118 = button(buttonPanel, "SpeedButton118");
    SpeedButton119 = button(buttonPanel, "SpeedButton119");
    SpeedButton115 = button(buttonPanel, "SpeedButton115");
    SpeedButton114 = button(buttonPanel, "SpeedButton114");
    SpeedButton113 = button(buttonPanel, "SpeedButton113");
    for (QPushButton* b : {SpeedButton104, SpeedButton112, SpeedButton118, SpeedButton119,
                           SpeedButton115, SpeedButton114, SpeedButton113})
        layout->addWidget(b);
    layout->addStretch(1);
    // The timer only polls. Times come from the clock, so a late tick lights every line that is
    // due.
    m_timer->setInterval(20);
    connect(m_timer, &QTimer::timeout, this, &KaraokeTab::Timer5Timer);
    connect(SpeedButton104, &QPushButton::clicked, this, &KaraokeTab::StartKaraoke);
    connect(SpeedButton112, &QPushButton::clicked, this, [this] { StopKaraoke(true); });
    connect(SpeedButton118, &QPushButton::clicked, this, &KaraokeTab::startRecording);
    connect(SpeedButton119, &QPushButton::clicked, this, &KaraokeTab::tap);
    connect(SpeedButton115, &QPushButton::clicked, this, &KaraokeTab::insertRow);
    connect(SpeedButton114, &QPushButton::clicked, this, &KaraokeTab::deleteRow);
    connect(SpeedButton113, &QPushButton::clicked, this, &KaraokeTab::resetTimings);
    // Moving the grid cursor lights that row's line only while idle; during a run the run sets the
    // line, and fillGrid's own cursor moves are ignored.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_filling && m_session.state() == KaraokeSession::State::Idle)
            showLine(row);
    });
    // The typed text is cut to digits by the session and stored only when it changed. The grid is
    // refilled either way, so it shows what the session keeps.
    connect(m_grid, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (m_filling || column != 1)
            return;
        if (m_session.setCell(row, m_grid->item(row, 1)->text()))
            save();
        fillGrid();
    });
    NactiPopisky();
    showButtons();
}

KaraokeTab::~KaraokeTab() = default;

QColor KaraokeTab::litColour() const {
    return m_host.colours().lit;
}

// Only the base and highlight colours are set; the text of the selected row is fixed to black.
void KaraokeTab::applyColours() {
    const KaraokeColours colours = m_host.colours();
    QPalette copy = m_copy->palette();
    copy.setColor(QPalette::Base, colours.background);
    m_copy->setPalette(copy);
    QPalette grid = m_grid->palette();
    grid.setColor(QPalette::Base, colours.cells);
    grid.setColor(QPalette::Highlight, colours.selectedRow);
    grid.setColor(QPalette::HighlightedText, Qt::black);
    m_grid->setPalette(grid);
}

void KaraokeTab::NactiPopisky() {
    SpeedButton104->setText(NM(100095050));
    SpeedButton112->setText(NM(100095051));
    SpeedButton118->setText(NM(100095052));
    SpeedButton119->setText(NM(100095053));
    SpeedButton115->setText(NM(100095054));
    SpeedButton114->setText(NM(100095055));
    SpeedButton113->setText(NM(100095056));
    m_grid->setHorizontalHeaderLabels({NM(100095057), NM(100095058)});
}

ManualKaraokeClock* KaraokeTab::testClock() const {
    // nullptr unless a ManualKaraokeClock has been set.
    return dynamic_cast<ManualKaraokeClock*>(m_clock.get());
}

void KaraokeTab::setClock(std::unique_ptr<KaraokeClock> clock) {
    // Any run stops first, because the session holds a pointer to the old clock, which the move
    // destroys.
    StopKaraoke(false);
    m_clock = std::move(clock);
}

// With no rendered song the copy is empty and no default lines are made, so the list has rows only
// from a stored value that is not reset.
void KaraokeTab::UdelejKaraokeOkno(bool reset) {
    StopKaraoke(false);
    applyColours();
    const QTextDocument* rendered = m_host.renderedSong();
    // The page keeps its own clone, made afresh on every rebuild.
    m_song.reset(rendered ? rendered->clone() : new QTextDocument);
    const int lines = rendered ? m_song->blockCount() : 0;
    m_session.load(m_host.shownSong(), m_host.storedKaraoke(), lines, reset);
    // Shows the song with no line lit.
    showLine(-1);
    fillGrid();
}

void KaraokeTab::fillGrid() {
    // While the flag is set, the cellChanged and currentCellChanged handlers ignore the item
    // changes made here.
    m_filling = true;
    const QStringList& rows = m_session.rows();
    const int current = m_grid->currentRow();
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        // Only enabled, so the number cell can't be selected or edited.
        number->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(r, 0, number);
        m_grid->setItem(r, 1, new QTableWidgetItem(rows[r]));
    }
    // The current row comes back only when it is still in range after the rows change.
    if (current >= 0 && current < rows.size())
        m_grid->setCurrentCell(current, 1);
    m_filling = false;
}

void KaraokeTab::save() {
    // Stores under the song the list was loaded for, not necessarily the one now shown.
    m_host.storeKaraoke(m_session.song(), m_session.stored());
}

void KaraokeTab::showLine(int line) {
    // A hidden copy is lit when it shows: laying the song out costs more than rendering it,
    // and every song shown would pay for it.
    if (!m_copy->isVisible()) {
        // The line is lit by the event filter on the copy's next Show.
        m_lineWhenShown = line;
        return;
    }
    m_lineWhenShown.reset();
    // The copy shown is lit, the kept song is never changed.
    std::unique_ptr<QTextDocument> lit =
        KaraokeDocument::litCopy(*m_song, line, litColour(), false);
    // A child of the editor: setDocument deletes the previous copy itself.
    QTextDocument* shown = lit.release();
    shown->setParent(m_copy);
    m_copy->setDocument(shown);
    // A line of -1, or one past the copy's end, leaves the scroll where setDocument left it.
    if (line >= 0 && line < shown->blockCount()) {
        QTextCursor cursor(shown->findBlockByNumber(line));
        m_copy->setTextCursor(cursor);
        m_copy->ensureCursorVisible();
    }
}

void KaraokeTab::showButtons() {
    const KaraokeSession::State state = m_session.state();
    // Record is enabled when not recording, tap only while recording, start only when idle, and
    // stop whenever a run or recording goes on. stateChanged lets the controller copy these.
    SpeedButton118->setEnabled(state != KaraokeSession::State::Recording);
    SpeedButton119->setEnabled(state == KaraokeSession::State::Recording);
    SpeedButton104->setEnabled(state == KaraokeSession::State::Idle);
    SpeedButton112->setEnabled(state != KaraokeSession::State::Idle);
    emit stateChanged();
}

void KaraokeTab::StartKaraoke() {
    // A start while the player counts down its delay would start twice.
    if (m_host.playerCountingDown())
        return;
    // Ends any run or recording without stopping the player, which the start below takes over.
    StopKaraoke(false);
    m_host.prepareKaraokeStart();
    // With a recording, `follow` makes it stop at its end. Without one, the clock counts from the
    // session's start.
    if (m_host.hasRecording())
        m_host.startPlayer(true);
    m_session.startPlayback(*m_clock);
    m_timer->start();
    showButtons();
    // On this signal the controller remembers the zoom and zooms the song page.
    emit started();
}

void KaraokeTab::StopKaraoke(bool stopPlayer) {
    m_timer->stop();
    // This is read before stop(), which sets the state to Idle.
    const bool wasRunning = m_session.state() != KaraokeSession::State::Idle;
    m_session.stop();
    // The player is stopped only when a run or recording was going, so a stop while idle leaves a
    // playing recording alone.
    if (stopPlayer && wasRunning)
        m_host.stopPlayer();
    // A stop by command unlights the copy. A stop without the player, as before a new start, keeps
    // the lit line.
    if (stopPlayer)
        showLine(-1);
    showButtons();
    // Sent once per run or recording that actually ended.
    if (wasRunning)
        emit stopped(stopPlayer);
}

void KaraokeTab::Timer5Timer() {
    // With an empty list, Finished comes at once and litLine is -1.
    const KaraokeSession::Step step = m_session.step();
    switch (step) {
    case KaraokeSession::Step::Nothing:
        return;
    case KaraokeSession::Step::Lit:
    case KaraokeSession::Step::Finished:
        // The copy and the grid follow only while the karaoke page is shown; the controller
        // decides on its own about the song page.
        if (m_host.karaokePageShown()) {
            showLine(m_session.litLine());
            m_grid->setCurrentCell(m_session.litLine(), 1);
        }
        emit lineLit(m_session.litLine());
        if (step == KaraokeSession::Step::Finished) {
            m_timer->stop(); // the player keeps playing
            showButtons();
            // false: the song page keeps showing the last lit line.
            emit stopped(false);
        }
        return;
    case KaraokeSession::Step::MissingTime:
        // The session has ended itself: the player and the pages are stopped here.
        m_timer->stop();
        m_host.stopPlayer();
        showLine(-1);
        showButtons();
        emit stopped(true);
        SMS(NM(100001632));
        return;
    }
}

void KaraokeTab::startRecording() {
    SMS(NM(100001697));
    // Focus on the copy lets Enter tap through the event filter.
    m_copy->setFocus();
    StopKaraoke(true);
    // An empty list has nothing to time, so recording does not start; any run and the player are
    // already stopped.
    if (m_session.rows().isEmpty())
        return;
    if (m_host.hasRecording())
        m_host.startPlayer(false);
    m_session.startRecording(*m_clock);
    m_grid->setCurrentCell(0, 1);
    showLine(0);
    showButtons();
}

void KaraokeTab::tap() {
    if (m_session.state() != KaraokeSession::State::Recording)
        return;
    m_copy->setFocus();
    const int before = m_session.recordingRow();
    // A tap during the player's delay returns the same row and changes nothing, so nothing is
    // saved. A stored time, or the end of recording, is saved at once.
    const std::optional<int> next = m_session.tap();
    if (!next || *next != before) {
        save();
        fillGrid();
    }
    // After the last row `next` is empty and recording has ended; the copy keeps the line it
    // showed.
    if (next) {
        m_grid->setCurrentCell(*next, 1);
        showLine(*next);
    }
    showButtons();
}

void KaraokeTab::insertRow() {
    // With no current row the insert goes at 0, which the session turns into 1 when rows exist.
    // The question shows the row 1-based.
    const int row = qMax(0, m_grid->currentRow());
    if (MujMessageDlg(NM(100001635), NM(100001636) + u' ' + QString::number(row + 1) + u'?',
                      MsgType::Confirmation, MsgButton::Yes | MsgButton::No,
                      MsgResult::Yes) != MsgResult::Yes)
        return;
    // Any run stops before the list changes under it.
    StopKaraoke(true);
    m_session.insertRow(row);
    save();
    fillGrid();
}

void KaraokeTab::deleteRow() {
    const int row = m_grid->currentRow();
    // Without a current row nothing is asked and nothing is deleted.
    if (row < 0)
        return;
    if (MujMessageDlg(NM(100001635), NM(100001637) + u' ' + QString::number(row + 1) + u'?',
                      MsgType::Confirmation, MsgButton::Yes | MsgButton::No,
                      MsgResult::Yes) != MsgResult::Yes)
        return;
    StopKaraoke(true);
    m_session.deleteRow(row);
    save();
    fillGrid();
}

void KaraokeTab::resetTimings() {
    if (MujMessageDlg(NM(100001633), NM(100001634), MsgType::Confirmation,
                      MsgButton::Yes | MsgButton::No, MsgResult::Yes) != MsgResult::Yes)
        return;
    // Stopping with the player here matters, because the rebuild's own stop leaves the player
    // playing.
    StopKaraoke(true);
    // `reset` rebuilds the list from default times for the rendered lines, and save writes it over
    // the stored value.
    UdelejKaraokeOkno(true);
    save();
}

bool KaraokeTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_copy && event->type() == QEvent::Show && m_lineWhenShown)
        showLine(*m_lineWhenShown);
    // Enter on the song copy taps while recording.
    if (watched == m_copy && event->type() == QEvent::KeyPress &&
        m_session.state() == KaraokeSession::State::Recording) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only Return and Enter are taken; other keys pass on to the copy.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            tap();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
