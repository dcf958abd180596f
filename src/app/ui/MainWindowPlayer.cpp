// The main window's side of the MP3 player: its buttons in three groups, keys and actions, the
// delay box, the volume sliders, the state colours, opening the recording or the attached file
// externally, and the effects player and sound card windows.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SongPage.h"
#include "app/ui/stage/QuickPanel.h"
#include "audio/EffectsPlayerHost.h"
#include "audio/PlayerEngine.h"
#include "audio/SystemSinks.h"
#include "audio/ui/EffectsPlayerWindow.h"
#include "audio/ui/SoundCardWindow.h"
#include "database/SongDatabase.h"
#include "platform/LazyIcon.h"
#include "platform/Messages.h"
#include "platform/StringTableModel.h"
#include "settings/LanguageTable.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Colours of the player's states (0xBBGGRR in the settings' notation).
const QColor playingColour(0x7D, 0xA6, 0x47);
const QColor pausedColour(0xFC, 0xCB, 0x2A);
const QColor recordingColour(0xD9, 0x09, 0x09);

QToolButton* playerButton(QWidget* parent, int number, const char* icon, int hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setIcon(programIcon(QLatin1String(icon)));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setToolTip(NM(hint));
    button->setEnabled(false);
    return button;
}

} // namespace

// The main window's player controls: what the engine shows on them, and what the effects
// player asks of the main window.
class MainWindowPlayerHost final : public QObject, public PlayerHost, public EffectsPlayerHost {
public:
    explicit MainWindowPlayerHost(TForm1& window) : QObject(&window), w(window) {}

    PlayerState state() const { return m_state; }
    int waveRemembered = 65535; // the wave volume that "mute" off puts back

    void showPlayerButtons(const PlayerButtons& b) override {
        struct Group {
            int numbers[3];
            bool on;
        };
        const Group groups[] = {
            {{64, 85, 67}, b.play}, {{65, 84, 76}, b.pause}, {{66, 83, 77}, b.stop}};
        for (const Group& group : groups)
            for (int n : group.numbers)
                if (QToolButton* button = w.speedButton(n))
                    button->setEnabled(group.on);
        w.speedButton(68)->setEnabled(b.effects);
        w.speedButton(69)->setEnabled(b.openMp3);
        // F10 and F11 do something only while their buttons do.
        w.action("Ovladani_PauseMP3")->setEnabled(b.pause);
        w.action("PauseMP3_KEY")->setEnabled(b.pause);
        w.action("Ovladani_StopMP3")->setEnabled(b.stop);
        w.action("StopMp3_KEY")->setEnabled(b.stop);
    }

    void showPlayerState(PlayerState state, bool recording) override {
        QColor panel = w.m_programColour;
        QColor label;
        switch (state) {
        case PlayerState::Playing:
            panel = playingColour;
            label = recording ? recordingColour : playingColour;
            break;
        case PlayerState::Paused:
            panel = label = pausedColour;
            break;
        case PlayerState::Stopped: {
            const QColor quick = w.Panel20->palette().color(QPalette::Window);
            label = (quick.red() + quick.green() + quick.blue()) / 3 > 128 ? Qt::black : Qt::white;
            break;
        }
        }
        QPalette pal = w.Panel18->palette();
        pal.setColor(QPalette::Window, panel);
        w.Panel18->setPalette(pal);
        w.Panel20->Label13->setStyleSheet(QStringLiteral("color: %1;").arg(label.name()));
        m_state = state;
    }

    void showPlayerStatus(const QString& text) override {
        w.showStatusText(text, TForm1::StatusColor::Black);
    }

    void showCountdown(const QString& text) override {
        w.Label14->setText(text);
        w.Panel20->setEnabled(text.isEmpty());
    }

    void showMediaHints(const QString& mp3Hint, const QString& fileHint,
                        bool fileEnabled) override {
        w.speedButton(69)->setToolTip(mp3Hint);
        w.speedButton(70)->setToolTip(fileHint);
        w.action("Ovladani_Otevrit_Soubor")->setEnabled(fileEnabled); // the button follows it
    }

    // EffectsPlayerHost: the main window's own commands, as its menu runs them.
    int transpositionOffset() const override { return w.transposition().shownOffset(); }
    void transposeDown() override { w.action("Transpozice_Dolu")->trigger(); }
    void transposeUp() override { w.action("Transpozice_Nahoru")->trigger(); }
    void transposeToOriginal() override { w.action("Transpozice_Original")->trigger(); }
    void openFretboards() override { w.action("Transpozice_Hmatniky_Stupnice")->trigger(); }

private:
    TForm1& w;
    PlayerState m_state = PlayerState::Stopped;
};


QWidget* TForm1::buildPlayerSidePanel(QWidget* parent) {
    auto* side = new QWidget(parent);
    side->setObjectName("PanelPlayer");
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* master = new QLabel(QStringLiteral("M"), side);
    master->setObjectName("LabelM");
    auto* wave = new QLabel(QStringLiteral("W"), side);
    wave->setObjectName("LabelW");
    auto slider = [side](const char* name) {
        auto* s = new QSlider(Qt::Vertical, side);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, 65535);
        s->setSingleStep(1000);
        s->setPageStep(1000);
        s->setValue(65535);
        return s;
    };
    RxSlider2 = slider("RxSlider2");
    RxSlider3 = slider("RxSlider3");
    RxSwitch1 = new QCheckBox(side);
    RxSwitch1->setObjectName("RxSwitch1");
    RxSwitch2 = new QCheckBox(side);
    RxSwitch2->setObjectName("RxSwitch2");
    auto* sliders = new QHBoxLayout;
    for (auto [label, s] : {std::pair{master, RxSlider2}, std::pair{wave, RxSlider3}}) {
        auto* column = new QVBoxLayout;
        column->addWidget(label, 0, Qt::AlignHCenter);
        column->addWidget(s, 1, Qt::AlignHCenter);
        sliders->addLayout(column);
    }
    layout->addLayout(sliders, 1);
    layout->addWidget(RxSwitch1);
    layout->addWidget(RxSwitch2);
    // The desktop's master volume is not the program's to change: its controls stay off.
    for (QWidget* w : std::initializer_list<QWidget*>{master, RxSlider2, RxSwitch1})
        w->setEnabled(false);
    for (auto [number, icon, hint] : {std::tuple{67, "media-playback-start.png", 100000015},
                                      std::tuple{76, "media-playback-pause.png", 100000016},
                                      std::tuple{77, "media-playback-stop.png", 100000017}}) {
        QToolButton* b = playerButton(side, number, icon, hint);
        m_speedButtons.insert(number, b);
        layout->addWidget(b, 0, Qt::AlignHCenter);
    }
    return side;
}

void TForm1::wirePlayer() {
    m_mp3Player = std::make_unique<PlayerEngine>(std::make_unique<SystemSinks>());
    // The second tool row of full screen: play, pause, stop.
    auto* row = new QHBoxLayout(Panel18);
    row->setContentsMargins(2, 2, 2, 2);
    for (auto [number, icon, hint] : {std::tuple{85, "media-playback-start.png", 100000015},
                                      std::tuple{84, "media-playback-pause.png", 100000016},
                                      std::tuple{83, "media-playback-stop.png", 100000017}}) {
        QToolButton* b = playerButton(Panel18, number, icon, hint);
        m_speedButtons.insert(number, b);
        row->addWidget(b);
    }
    row->addStretch(1);
    Panel18->setAutoFillBackground(true);
    Label14 = new QLabel(Panel20);
    Label14->setObjectName("Label14");
    Label14->setStyleSheet(QStringLiteral("color: #d90909; font-weight: bold;"));
    Label14->move(6, 6);
    Label14->resize(60, 20);

    m_form19 = new TForm19(*m_mp3Player, m_settingsPath, this);
    m_playerHost = new MainWindowPlayerHost(*this);
    m_mp3Player->setHost(m_playerHost);
    m_form19->setHost(m_playerHost);
    m_mp3Player->setDelay(ComboBox1->currentIndex());
    m_mp3Player->GetDevice();

    auto connectGroup = [this](std::initializer_list<int> numbers, void (TForm1::*run)()) {
        for (int n : numbers)
            if (QToolButton* b = speedButton(n))
                connect(b, &QToolButton::clicked, this, run);
    };
    connectGroup({64, 85, 67}, &TForm1::PlayPrehravaniMP3);
    connectGroup({65, 84, 76}, &TForm1::PausePrehravaniMP3);
    connectGroup({66, 83, 77}, &TForm1::StopPrehravaniMP3);
    connect(speedButton(68), &QToolButton::clicked, this, &TForm1::OpenEfektMP3);
    connect(speedButton(69), &QToolButton::clicked, this, &TForm1::ExterniMP3);
    m_actions->connectCommand("Ovladani_StartMP3", this, [this] { PlayPrehravaniMP3(); });
    m_actions->connectCommand("Ovladani_PauseMP3", this, [this] { PausePrehravaniMP3(); });
    m_actions->connectCommand("Ovladani_StopMP3", this, [this] { StopPrehravaniMP3(); });
    m_actions->connectCommand("Ovladani_EfektovyPrehravac", this, [this] { OpenEfektMP3(); });
    m_actions->connectCommand("Program_Nastaveni_Karty", this, [this] {
        if (!m_form39)
            m_form39 = new TForm39(*m_mp3Player, nullptr, m_settingsPath, this);
        m_form39->setModal(true);
        m_form39->show();
        m_form39->raise();
    });
    setPlayerCommands({[this] { PlayPrehravaniMP3(); }, [this] { PausePrehravaniMP3(); },
                       [this] { StopPrehravaniMP3(); }});

    // The delay box and the engine window's box mirror each other through the engine.
    ComboBox1->setEnabled(true);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_mp3Player->setDelay(index); });
    connect(m_mp3Player.get(), &PlayerEngine::delayChanged, this, [this](int seconds) {
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->setCurrentIndex(seconds);
    });

    // Wave volume: the program's own output gain. Releasing the slider remembers its value
    // and switches mute off; mute on sets it to 0, mute off restores the remembered value.
    m_playerHost->waveRemembered = m_mp3Player->waveVolume();
    RxSlider3->setValue(m_playerHost->waveRemembered);
    connect(RxSlider3, &QSlider::valueChanged, this, [this](int v) { m_mp3Player->setWaveVolume(v); });
    connect(RxSlider3, &QSlider::sliderReleased, this, [this] {
        m_playerHost->waveRemembered = RxSlider3->value();
        const QSignalBlocker blocker(RxSwitch2);
        RxSwitch2->setChecked(false);
    });
    connect(RxSwitch2, &QCheckBox::toggled, this, [this](bool mute) {
        RxSlider3->setValue(mute ? 0 : m_playerHost->waveRemembered);
    });
    NactiPopiskyPlayer();
    // The first song after start-up was shown before the player existed.
    if (!m_songPage->shown().record.isEmpty())
        playerSongShown(m_songPage->shown().record);
}

void TForm1::NactiPopiskyPlayer() {
    if (!m_mp3Player)
        return;
    RxSlider2->setToolTip(NM(100095019));
    RxSwitch1->setToolTip(NM(100095020));
    RxSlider3->setToolTip(NM(100095021));
    RxSwitch2->setToolTip(NM(100095022));
    for (auto [number, hint] : {std::pair{85, 100000015}, std::pair{84, 100000016},
                                std::pair{83, 100000017}, std::pair{67, 100000015},
                                std::pair{76, 100000016}, std::pair{77, 100000017}})
        speedButton(number)->setToolTip(NM(hint));
    m_form19->NactiPopisky();
    if (m_form39)
        m_form39->NactiPopisky();
}

void TForm1::savePlayerSettings() {
    if (m_form19)
        m_form19->saveSettings();
}

void TForm1::playerSongShown(const QStringList& record) {
    if (!m_mp3Player)
        return;
    PlayerSong song;
    song.database = m_database->currentFile();
    if (!record.isEmpty()) {
        song.songId = record.value(column(SongColumn::Id));
        song.mp3 = record.value(column(SongColumn::MP3));
        song.file = record.value(column(SongColumn::File));
        song.tonality = record.value(column(SongColumn::TonalityMP3));
    }
    m_mp3Player->songShown(song);
    // The effects player's semitones follow the key the song is now shown in.
    m_form19->transpositionChanged();
}

PlayerState TForm1::playerState() const {
    return m_playerHost ? m_playerHost->state() : PlayerState::Stopped;
}

void TForm1::PlayPrehravaniMP3() {
    if (m_mp3Player)
        m_mp3Player->play();
}

void TForm1::PausePrehravaniMP3() {
    if (m_mp3Player)
        m_mp3Player->pause();
}

void TForm1::StopPrehravaniMP3() {
    if (m_mp3Player)
        m_mp3Player->stop();
}

void TForm1::VypniVsechnyTlacitkaMP3() {
    if (m_playerHost)
        m_playerHost->showPlayerButtons(PlayerButtons());
}

void TForm1::OpenEfektMP3() {
    if (!m_form19)
        return;
    if (!m_form19->isVisible()) {
        // Beside the song view, near the top of the main window.
        const int left = x() + Panel22->width() + Panel3->width() - m_form19->sizeHint().width() - 5;
        m_form19->move(qMax(0, left), y() + Panel13->height() + 60);
    }
    m_form19->show();
    m_form19->raise();
    m_form19->activateWindow();
}

void TForm1::openExternally(const QString& path, bool exists, bool mp3) {
    if (!exists) {
        if (mp3)
            VypniVsechnyTlacitkaMP3();
        else
            speedButton(70)->setEnabled(false);
        SMS(NM(100001187) + u' ' + path);
        return;
    }
    // The delayed start also delays the outside program, so the user can get ready.
    QTimer::singleShot(ComboBox1->currentIndex() * 1000, this, [path] {
        const int code = OtevriVychozimProgramem(path);
        if (code <= 32)
            SMS(VratChybovouHlasku(code));
    });
}

void TForm1::ExterniMP3() {
    if (m_mp3Player)
        openExternally(m_mp3Player->currentPath(), m_mp3Player->currentExists(), true);
}

