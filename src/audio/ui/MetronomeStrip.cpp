/*
 * Builds the metronome's tempo label and flash panel, with its start/stop button, into an existing
 * strip beside a tempo slider, and ties them to a MetronomeController that it creates as its
 * child. The slider holds the tempo: each change goes to the label and the controller, and
 * starting or configuring reads the slider again. The controller's flash and running signals drive
 * the panel colour and the button's checked state. The settings window is made on the first
 * configuration and reused; accepting it writes the settings file and moves the slider to the
 * saved tempo.
 */
#include "audio/ui/MetronomeStrip.h"

#include "audio/MetronomeController.h"
#include "audio/SystemSinks.h"
#include "audio/ui/MetronomeWindow.h"
#include "platform/LazyIcon.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

MetronomeStrip::MetronomeStrip(QWidget* strip, QSlider* tempo, const QString& settingsFile,
                               std::function<QColor()> idleColour, QWidget* dialogParent)
    : QObject(dialogParent),
      m_metronome(new MetronomeController(std::make_unique<SystemSinks>(), this)), m_tempo(tempo),
      m_settingsFile(settingsFile), m_idleColour(std::move(idleColour)),
      m_dialogParent(dialogParent) {
    // The stored settings come first so the slider can start at the stored tempo.
    m_metronome->setSettings(loadMetronomeSettings(m_settingsFile));
    // The range is set before the value, since setValue clamps to the slider's current range and
    // would otherwise cut the stored tempo.
    m_tempo->setRange(MetronomeSettings::minBpm, MetronomeSettings::maxBpm);
    m_tempo->setValue(m_metronome->settings().bpm);
    m_tempo->setMinimumWidth(70);

    Label10 = new QLabel(strip);
    Label10->setObjectName("Label10");
    Label10->setMinimumWidth(28);
    Panel12 = new QWidget(strip);
    Panel12->setObjectName("Panel12");
    // A plain QWidget paints a style sheet background only with this attribute, which showFlash
    // relies on.
    Panel12->setAttribute(Qt::WA_StyledBackground);
    auto* frame = new QHBoxLayout(Panel12);
    frame->setContentsMargins(3, 3, 3, 3);
    SpeedButton13 = new QToolButton(Panel12);
    SpeedButton13->setObjectName("SpeedButton13");
    SpeedButton13->setIcon(programIcon(u"media-playback-start.png"));
    SpeedButton13->setIconSize(QSize(16, 16));
    SpeedButton13->setFixedSize(24, 24);
    SpeedButton13->setAutoRaise(true);
    SpeedButton13->setCheckable(true);
    frame->addWidget(SpeedButton13);
    // Without a box layout the label and panel are not placed. If the slider is not in the layout,
    // indexOf gives -1, so `at` is 0 and both go to the front.
    if (auto* layout = qobject_cast<QBoxLayout*>(strip->layout())) {
        const int at = layout->indexOf(m_tempo) + 1;
        layout->insertWidget(at, Label10);
        layout->insertWidget(at + 1, Panel12);
    }
    // The panel has no style sheet until showFlash sets one, so the idle colour is painted here.
    showFlash(false);
    Label10->setText(QString::number(m_tempo->value()));

    connect(m_tempo, &QSlider::valueChanged, this, [this](int bpm) {
        Label10->setText(QString::number(bpm));
        m_metronome->setTempo(bpm); // a running metronome takes it from its next beat
    });
    connect(SpeedButton13, &QToolButton::clicked, this, [this] { RunMetronom(); });
    connect(m_metronome, &MetronomeController::flashChanged, this, &MetronomeStrip::showFlash);
    // When the controller stops for any reason, the button unchecks and the panel drops back to
    // the idle colour, so no red is left showing.
    connect(m_metronome, &MetronomeController::runningChanged, this, [this](bool running) {
        SpeedButton13->setChecked(running);
        if (!running)
            showFlash(false);
    });
    NactiPopisky();
}

void MetronomeStrip::NactiPopisky() {
    SpeedButton13->setToolTip(NM(100095039));
    m_tempo->setToolTip(NM(100095040));
    if (m_form13)
        m_form13->NactiPopisky();
}

void MetronomeStrip::showFlash(bool red) {
    // A style sheet, since the program colours are style sheets that a palette cannot beat.
    const QColor colour = red ? QColor(0xFF, 0, 0) : m_idleColour();
    // The object name selector limits the rule to the panel itself, so the button inside does not
    // take the background.
    Panel12->setStyleSheet(QStringLiteral("#Panel12 { background-color: %1; }").arg(colour.name()));
}

void MetronomeStrip::RunMetronom() {
    m_metronome->setTempo(m_tempo->value());
    m_metronome->RunMetronom();
    if (!m_metronome->isRunning() && !m_metronome->error().isEmpty())
        SMS(NM(100095041) + u' ' + m_metronome->error());
    // A click has already toggled the checkable button, so its state is set again from the
    // controller; after a failed start it would otherwise stay checked.
    SpeedButton13->setChecked(m_metronome->isRunning());
}

void MetronomeStrip::ZastavMetronom() {
    m_metronome->ZastavMetronom();
}

void MetronomeStrip::KonfiguraceMetronumu() {
    // Stopping first means the window's Test starts from a stopped controller.
    ZastavMetronom();
    // The window and its accepted connection are made once, so a reopened window does not save
    // twice.
    if (!m_form13) {
        m_form13 = new TForm13(*m_metronome, m_dialogParent);
        m_form13->setModal(true);
        connect(m_form13, &QDialog::accepted, this, [this] {
            const MetronomeSettings saved = m_form13->values();
            saveMetronomeSettings(m_settingsFile, saved);
            // Moving the slider also updates the label and the controller through the valueChanged
            // connection.
            m_tempo->setValue(saved.bpm);
        });
    }
    MetronomeSettings shown = m_metronome->settings();
    // The slider can be moved without saving, so its tempo replaces the controller's stored one in
    // the values shown.
    shown.bpm = m_tempo->value();
    m_form13->setValues(shown);
    m_form13->NactiPopisky();
    m_form13->open();
}
