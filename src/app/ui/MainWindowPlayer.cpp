// The main window's side of the MP3 player: the player panel placed in the window and wired to
// its menu and keys, what the panel asks of the window, and the window's named player
// operations.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SongPage.h"
#include "app/ui/stage/QuickPanel.h"
#include "audio/ui/PlayerPanel.h"
#include "audio/ui/PlayerPanelHost.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

// The window's side of the player panel: its public commands, and the parts the panel colours
// or opens the effects player beside, given by the window.
class MainWindowPlayerPanelHost final : public PlayerPanelHost {
public:
    struct Parts {
        QWidget* fullScreenBar; // Panel18
        QuickPanel* quickPanel; // Panel20
        QWidget* toolbar;       // Panel13
        QWidget* lists;         // Panel22
        QWidget* pages;         // Panel3
        const QColor& programColour;
    };
    MainWindowPlayerPanelHost(TForm1& window, const Parts& parts) : w(window), p(parts) {}

    QToolButton* speedButton(int number) const override { return w.speedButton(number); }
    QAction* action(const QString& name) const override { return w.action(name); }
    void showStatusText(const QString& text) override {
        w.showStatusText(text, TForm1::StatusColor::Black);
    }
    QColor programColour() const override { return p.programColour; }
    void setFullScreenBarColour(const QColor& colour) override {
        QPalette palette = p.fullScreenBar->palette();
        palette.setColor(QPalette::Window, colour);
        p.fullScreenBar->setPalette(palette);
    }
    QColor quickPanelColour() const override {
        return p.quickPanel->palette().color(QPalette::Window);
    }
    void setQuickPanelSongColour(const QColor& colour) override {
        p.quickPanel->Label13->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    }
    void setQuickPanelEnabled(bool enabled) override { p.quickPanel->setEnabled(enabled); }
    int transpositionOffset() const override { return w.transposition().shownOffset(); }
    QString databaseFile() const override { return w.database().currentFile(); }
    QPoint effectsPlayerPlace(const QSize& size) const override {
        // Beside the song view, near the top of the main window.
        const int left = w.x() + p.lists->width() + p.pages->width() - size.width() - 5;
        return {qMax(0, left), w.y() + p.toolbar->height() + 60};
    }

private:
    TForm1& w;
    Parts p;
};

QWidget* TForm1::buildPlayerSidePanel(QWidget* parent) {
    m_playerPanel = std::make_unique<PlayerPanel>(m_settingsPath, this);
    QWidget* side = m_playerPanel->buildSidePanel(parent);
    m_speedButtons.insert(m_playerPanel->buttons());
    return side;
}

void TForm1::wirePlayer() {
    // The full-screen bar's row starts with play, pause and stop; the stage and karaoke add
    // theirs before its stretch.
    auto* row = new QHBoxLayout(Panel18);
    row->setContentsMargins(2, 2, 2, 2);
    for (QToolButton* button : m_playerPanel->buildFullScreenButtons(Panel18))
        row->addWidget(button);
    row->addStretch(1);
    Panel18->setAutoFillBackground(true);
    m_playerPanel->buildCountdown(Panel20);
    m_speedButtons.insert(m_playerPanel->buttons());
    const MainWindowPlayerPanelHost::Parts parts{Panel18, Panel20, Panel13,
                                                 Panel22, Panel3,  m_programColour};
    m_playerPanel->start(std::make_unique<MainWindowPlayerPanelHost>(*this, parts), ComboBox1);

    m_actions->connectCommand("Ovladani_StartMP3", this, [this] { PlayPrehravaniMP3(); });
    m_actions->connectCommand("Ovladani_PauseMP3", this, [this] { PausePrehravaniMP3(); });
    m_actions->connectCommand("Ovladani_StopMP3", this, [this] { StopPrehravaniMP3(); });
    m_actions->connectCommand("Ovladani_EfektovyPrehravac", this, [this] { OpenEfektMP3(); });
    m_actions->connectCommand("Program_Nastaveni_Karty", this,
                              [this] { m_playerPanel->openSoundCard(); });
    // The first song after start-up was shown before the player existed.
    if (!m_songPage->shown().record.isEmpty())
        m_playerPanel->songShown(m_songPage->shown().record);
}

PlayerEngine& TForm1::player() {
    return *m_playerPanel->engine();
}

TForm19* TForm1::effectsPlayer() const {
    return m_playerPanel->effectsPlayer();
}

PlayerState TForm1::playerState() const {
    return m_playerPanel->state();
}

void TForm1::PlayPrehravaniMP3() {
    m_playerPanel->play();
}

void TForm1::PausePrehravaniMP3() {
    m_playerPanel->pause();
}

void TForm1::StopPrehravaniMP3() {
    m_playerPanel->stop();
}

void TForm1::VypniVsechnyTlacitkaMP3() {
    m_playerPanel->disableButtons();
}

void TForm1::OpenEfektMP3() {
    m_playerPanel->openEffectsPlayer();
}

void TForm1::ExterniMP3() {
    m_playerPanel->openRecordingExternally();
}
