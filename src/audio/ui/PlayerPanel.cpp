/*
 * Makes the panel's own numbered play, pause and stop buttons, the side panel's volume controls
 * and the countdown label, then in start() builds the PlayerEngine and effects player window and
 * wires them up. Buttons are found by number: each command group lists a toolbar number and two
 * panel numbers, and button() looks in the panel's table before the host's. The engine calls back
 * through the PlayerHost overrides to enable buttons and actions, colour the full-screen bar and
 * quick panel, and show status and countdown texts. The effects player calls the EffectsPlayerHost
 * overrides, which trigger the host window's named actions. Until start() sets the engine, the
 * commands return at once.
 */
#include "audio/ui/PlayerPanel.h"

#include "audio/PlayerEngine.h"
#include "audio/SystemSinks.h"
#include "audio/ui/EffectsPlayerWindow.h"
#include "audio/ui/PlayerPanelHost.h"
#include "audio/ui/SoundCardWindow.h"
#include "database/SongDatabase.h"
#include "platform/LazyIcon.h"
#include "platform/Messages.h"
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
#include <array>

namespace {

// Colours of the player's states (0xBBGGRR in the settings' notation).
const QColor playingColour(0x7D, 0xA6, 0x47);
const QColor pausedColour(0xFC, 0xCB, 0x2A);
const QColor recordingColour(0xD9, 0x09, 0x09);

// A play, pause or stop button of the panel: its number, icon and hint text.
struct OwnButton {
    // The number gives the button's object name and its key in the panel's table.
    int number;
    const char* icon;
    int hint;
};
// The entries are in play, pause, stop order, matching the groups in buttonGroups.
constexpr OwnButton sideButtons[] = {{67, "media-playback-start.png", 100000015},
                                     {76, "media-playback-pause.png", 100000016},
                                     {77, "media-playback-stop.png", 100000017}};
// The full-screen bar's numbers run 85, 84, 83, so the row comes out as play, pause, stop.
constexpr OwnButton barButtons[] = {{85, "media-playback-start.png", 100000015},
                                    {84, "media-playback-pause.png", 100000016},
                                    {83, "media-playback-stop.png", 100000017}};

// The play, pause and stop groups: each runs one command from the toolbar's, the full-screen
// bar's and the side panel's button.
constexpr std::array<std::array<int, 3>, 3> buttonGroups = {
    {{64, 85, 67}, {65, 84, 76}, {66, 83, 77}}};

// The full range is 0 to 65535 in steps of 1000. It starts at full scale, the same value as
// m_waveRemembered's default.
QSlider* volumeSlider(QWidget* parent, const char* name) {
    auto* slider = new QSlider(Qt::Vertical, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(0, 65535);
    slider->setSingleStep(1000);
    slider->setPageStep(1000);
    slider->setValue(65535);
    return slider;
}

} // namespace

// Only the two values are stored; the engine and the windows wait for start().
PlayerPanel::PlayerPanel(const QString& settingsFile, QWidget* window)
    : m_settingsFile(settingsFile), m_window(window) {}

PlayerPanel::~PlayerPanel() {
    // The windows show the engine: they go first. The engine's last signals no longer reach
    // the panel.
    delete m_form39;
    // The QPointer members are null if Qt already deleted a window, and deleting null does
    // nothing. After the body, m_engine is destroyed before m_host, in reverse order of
    // declaration.
    delete m_form19;
    if (m_engine)
        m_engine->disconnect(this);
}

// Each button starts disabled until the engine's showPlayerButtons turns it on. A second button
// with the same number replaces the first one in the table.
QToolButton* PlayerPanel::ownButton(QWidget* parent, int number, const char* icon, int hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setIcon(programIcon(QLatin1String(icon)));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setToolTip(NM(hint));
    button->setEnabled(false);
    m_buttons.insert(number, button);
    return button;
}

QWidget* PlayerPanel::buildSidePanel(QWidget* parent) {
    auto* side = new QWidget(parent);
    side->setObjectName("PanelPlayer");
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* master = new QLabel(QStringLiteral("M"), side);
    master->setObjectName("LabelM");
    auto* wave = new QLabel(QStringLiteral("W"), side);
    wave->setObjectName("LabelW");
    RxSlider2 = volumeSlider(side, "RxSlider2");
    RxSlider3 = volumeSlider(side, "RxSlider3");
    RxSwitch1 = new QCheckBox(side);
    RxSwitch1->setObjectName("RxSwitch1");
    RxSwitch2 = new QCheckBox(side);
    RxSwitch2->setObjectName("RxSwitch2");
    auto* sliders = new QHBoxLayout;
    // Each label sits above its slider in its own column, and the slider takes the column's
    // stretch.
    for (auto [label, slider] : {std::pair{master, RxSlider2}, std::pair{wave, RxSlider3}}) {
        auto* column = new QVBoxLayout;
        column->addWidget(label, 0, Qt::AlignHCenter);
        column->addWidget(slider, 1, Qt::AlignHCenter);
        sliders->addLayout(column);
    }
    layout->addLayout(sliders, 1);
    layout->addWidget(RxSwitch1);
    layout->addWidget(RxSwitch2);
    // The desktop's master volume is not the program's to change: its controls stay off.
    for (QWidget* w : std::initializer_list<QWidget*>{master, RxSlider2, RxSwitch1})
        w->setEnabled(false);
    // The play, pause and stop buttons go below the mute switches, centred.
    for (const OwnButton& b : sideButtons)
        layout->addWidget(ownButton(side, b.number, b.icon, b.hint), 0, Qt::AlignHCenter);
    return side;
}

QList<QToolButton*> PlayerPanel::buildFullScreenButtons(QWidget* bar) {
    QList<QToolButton*> row;
    for (const OwnButton& b : barButtons)
        row << ownButton(bar, b.number, b.icon, b.hint);
    return row;
}

void PlayerPanel::buildCountdown(QWidget* quickPanel) {
    Label14 = new QLabel(quickPanel);
    Label14->setObjectName("Label14");
    Label14->setStyleSheet(QStringLiteral("color: #d90909; font-weight: bold;"));
    Label14->move(6, 6);
    Label14->resize(60, 20);
}

void PlayerPanel::start(std::unique_ptr<PlayerPanelHost> host, QComboBox* delayBox) {
    m_host = std::move(host);
    m_delayBox = delayBox;
    m_engine = std::make_unique<PlayerEngine>(std::make_unique<SystemSinks>());
    // The effects player is built on the engine, so the engine must exist first.
    m_form19 = new TForm19(*m_engine, m_settingsFile, m_window);
    m_engine->setHost(this);
    m_form19->setHost(this);
    // Both hosts are set before the delay is passed and GetDevice is called, so whatever the
    // engine shows from then on reaches the panel. The delay box must be non-null, and its index
    // counts seconds.
    m_engine->setDelay(m_delayBox->currentIndex());
    m_engine->GetDevice();
    wireButtons();
    wireDelayBox();
    wireWaveVolume();
    NactiPopisky();
}

void PlayerPanel::wireButtons() {
    // The commands are indexed by group: 0 is play, 1 pause, 2 stop. A number with no button on
    // either side is skipped.
    void (PlayerPanel::*const commands[])() = {&PlayerPanel::play, &PlayerPanel::pause,
                                               &PlayerPanel::stop};
    for (int group = 0; group < 3; ++group)
        for (int number : buttonGroups[group])
            if (QToolButton* b = button(number))
                connect(b, &QToolButton::clicked, this, commands[group]);
    // Buttons 68 and 69 are connected without a null check.
    connect(button(68), &QToolButton::clicked, this, &PlayerPanel::openEffectsPlayer);
    connect(button(69), &QToolButton::clicked, this, &PlayerPanel::openRecordingExternally);
}

void PlayerPanel::wireDelayBox() {
    // The delay box and the engine window's box mirror each other through the engine.
    m_delayBox->setEnabled(true);
    connect(m_delayBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_engine->setDelay(index); });
    connect(m_engine.get(), &PlayerEngine::delayChanged, this, [this](int seconds) {
        // The blocker stops the mirrored index from going back into setDelay and looping.
        const QSignalBlocker blocker(m_delayBox);
        m_delayBox->setCurrentIndex(seconds);
    });
}

void PlayerPanel::wireWaveVolume() {
    // Wave volume: the program's own output gain. Releasing the slider remembers its value
    // and switches mute off; mute on sets it to 0, mute off restores the remembered value.
    m_waveRemembered = m_engine->waveVolume();
    RxSlider3->setValue(m_waveRemembered);
    connect(RxSlider3, &QSlider::valueChanged, this,
            [this](int volume) { m_engine->setWaveVolume(volume); });
    connect(RxSlider3, &QSlider::sliderReleased, this, [this] {
        m_waveRemembered = RxSlider3->value();
        // The switch is unchecked silently, so its toggled handler does not run. Example: mute on
        // sets the slider to 0 and the engine to 0; mute off sets both back to the remembered
        // value, e.g. 40000.
        const QSignalBlocker blocker(RxSwitch2);
        RxSwitch2->setChecked(false);
    });
    connect(RxSwitch2, &QCheckBox::toggled, this,
            [this](bool mute) { RxSlider3->setValue(mute ? 0 : m_waveRemembered); });
}

TForm19* PlayerPanel::effectsPlayer() const {
    return m_form19;
}

void PlayerPanel::NactiPopisky() {
    // The sliders and m_form19 are used below, which needs start() to have run.
    if (!m_engine)
        return;
    RxSlider2->setToolTip(NM(100095019));
    RxSwitch1->setToolTip(NM(100095020));
    RxSlider3->setToolTip(NM(100095021));
    RxSwitch2->setToolTip(NM(100095022));
    for (const auto* table : {&barButtons, &sideButtons})
        for (const OwnButton& b : *table)
            if (QToolButton* own = m_buttons.value(b.number))
                own->setToolTip(NM(b.hint));
    m_form19->NactiPopisky();
    if (m_form39)
        m_form39->NactiPopisky();
}

void PlayerPanel::saveSettings() {
    if (m_form19)
        m_form19->saveSettings();
}

void PlayerPanel::songShown(const QStringList& record) {
    if (!m_engine)
        return;
    PlayerSong song;
    song.database = m_host->databaseFile();
    // With an empty record the song carries only the database file. A missing column reads as an
    // empty string.
    if (!record.isEmpty()) {
        song.songId = record.value(column(SongColumn::Id));
        song.mp3 = record.value(column(SongColumn::MP3));
        song.file = record.value(column(SongColumn::File));
        song.tonality = record.value(column(SongColumn::TonalityMP3));
    }
    m_engine->songShown(song);
    // The effects player is told after the engine has taken the new song.
    m_form19->transpositionChanged();
}

void PlayerPanel::play() {
    if (m_engine)
        m_engine->play();
}

void PlayerPanel::pause() {
    if (m_engine)
        m_engine->pause();
}

void PlayerPanel::stop() {
    if (m_engine)
        m_engine->stop();
}

void PlayerPanel::disableButtons() {
    // A default PlayerButtons goes through the same path as the engine's own updates, so the
    // host's pause and stop actions follow too.
    if (m_engine)
        showPlayerButtons(PlayerButtons());
}

void PlayerPanel::openEffectsPlayer() {
    if (!m_form19)
        return;
    // Only a hidden window is placed, so one the user has moved stays where it is.
    if (!m_form19->isVisible())
        m_form19->move(m_host->effectsPlayerPlace(m_form19->sizeHint()));
    m_form19->show();
    m_form19->raise();
    m_form19->activateWindow();
}

void PlayerPanel::openSoundCard() {
    if (!m_engine)
        return;
    // The window is made once and reused; it is set modal on every open.
    if (!m_form39)
        m_form39 = new TForm39(*m_engine, nullptr, m_settingsFile, m_window);
    m_form39->setModal(true);
    m_form39->show();
    m_form39->raise();
}

void PlayerPanel::openRecordingExternally() {
    if (!m_engine)
        return;
    const QString path = m_engine->currentPath();
    if (!m_engine->currentExists()) {
        // A missing recording also switches the player buttons off.
        disableButtons();
        SMS(NM(100001187) + u' ' + path);
        return;
    }
    // The delayed start also delays the outside program, so the user can get ready.
    QTimer::singleShot(m_delayBox->currentIndex() * 1000, this, [path] {
        const int code = OtevriVychozimProgramem(path);
        // A result of 32 or below counts as failure.
        if (code <= 32)
            SMS(VratChybovouHlasku(code));
    });
}

QToolButton* PlayerPanel::button(int number) const {
    // The panel's own button wins over a host button with the same number.
    if (QToolButton* own = m_buttons.value(number))
        return own;
    return m_host->speedButton(number);
}

void PlayerPanel::triggerAction(const char* name) const {
    // A name the host has no action for does nothing.
    if (QAction* action = m_host->action(QLatin1String(name)))
        action->trigger();
}

void PlayerPanel::showPlayerButtons(const PlayerButtons& b) {
    // The flags are indexed by group, in the same order as buttonGroups.
    const bool on[] = {b.play, b.pause, b.stop};
    for (int group = 0; group < 3; ++group)
        for (int number : buttonGroups[group])
            if (QToolButton* member = button(number))
                member->setEnabled(on[group]);
    button(68)->setEnabled(b.effects);
    button(69)->setEnabled(b.openMp3);
    // F10 and F11 do something only while their buttons do.
    m_host->action("Ovladani_PauseMP3")->setEnabled(b.pause);
    m_host->action("PauseMP3_KEY")->setEnabled(b.pause);
    m_host->action("Ovladani_StopMP3")->setEnabled(b.stop);
    m_host->action("StopMp3_KEY")->setEnabled(b.stop);
}

void PlayerPanel::showPlayerState(PlayerState state, bool recording) {
    // The bar keeps the program colour when stopped.
    QColor bar = m_host->programColour();
    QColor label;
    switch (state) {
    case PlayerState::Playing:
        bar = playingColour;
        label = recording ? recordingColour : playingColour;
        break;
    case PlayerState::Paused:
        bar = label = pausedColour;
        break;
    case PlayerState::Stopped: {
        // Readable on the quick panel: black on a light background, white on a dark one.
        const QColor quick = m_host->quickPanelColour();
        // The integer average decides, e.g. (200 + 200 + 200) / 3 = 200 > 128 gives black; an
        // average of exactly 128 gives white.
        label = (quick.red() + quick.green() + quick.blue()) / 3 > 128 ? Qt::black : Qt::white;
        break;
    }
    }
    m_host->setFullScreenBarColour(bar);
    m_host->setQuickPanelSongColour(label);
    m_state = state;
}

void PlayerPanel::showPlayerStatus(const QString& text) {
    m_host->showStatusText(text);
}

void PlayerPanel::showCountdown(const QString& text) {
    // Label14 is null unless buildCountdown was called. The quick panel is enabled only while no
    // countdown text is shown.
    if (Label14)
        Label14->setText(text);
    m_host->setQuickPanelEnabled(text.isEmpty());
}

void PlayerPanel::showMediaHints(const QString& mp3Hint, const QString& fileHint,
                                 bool fileEnabled) {
    button(69)->setToolTip(mp3Hint);
    // Button 70 is looked up on the same path, so it comes from the panel or the host.
    button(70)->setToolTip(fileHint);
    // The window's file button follows its action.
    m_host->action("Ovladani_Otevrit_Soubor")->setEnabled(fileEnabled);
}

int PlayerPanel::transpositionOffset() const {
    // The offset comes from the host window.
    return m_host->transpositionOffset();
}

void PlayerPanel::transposeDown() {
    triggerAction("Transpozice_Dolu");
}

void PlayerPanel::transposeUp() {
    triggerAction("Transpozice_Nahoru");
}

void PlayerPanel::transposeToOriginal() {
    triggerAction("Transpozice_Original");
}

void PlayerPanel::openFretboards() {
    triggerAction("Transpozice_Hmatniky_Stupnice");
}
