// The main window's side of the metronome: the start/stop button in its red flash panel beside
// the tempo bar, the menu command and Ctrl+P, and the settings window.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "audio/MetronomeController.h"
#include "audio/SystemSinks.h"
#include "audio/ui/MetronomeWindow.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

void TForm1::wireMetronome() {
    m_metronome = new MetronomeController(std::make_unique<SystemSinks>(), this);
    m_metronome->setSettings(loadMetronomeSettings(m_settingsPath));
    metronomeSlider->setRange(MetronomeSettings::minBpm, MetronomeSettings::maxBpm);
    metronomeSlider->setValue(m_metronome->settings().bpm);
    metronomeSlider->setMinimumWidth(70);

    Label10 = new QLabel(Panel4);
    Label10->setObjectName("Label10");
    Label10->setMinimumWidth(28);
    Panel12 = new QWidget(Panel4);
    Panel12->setObjectName("Panel12");
    Panel12->setAttribute(Qt::WA_StyledBackground);
    auto* frame = new QHBoxLayout(Panel12);
    frame->setContentsMargins(3, 3, 3, 3);
    SpeedButton13 = new QToolButton(Panel12);
    SpeedButton13->setObjectName("SpeedButton13");
    SpeedButton13->setIcon(QIcon(QStringLiteral(":/icons/media-playback-start.png")));
    SpeedButton13->setIconSize(QSize(16, 16));
    SpeedButton13->setFixedSize(24, 24);
    SpeedButton13->setAutoRaise(true);
    SpeedButton13->setCheckable(true);
    frame->addWidget(SpeedButton13);
    if (auto* strip = qobject_cast<QBoxLayout*>(Panel4->layout())) {
        const int at = strip->indexOf(metronomeSlider) + 1;
        strip->insertWidget(at, Label10);
        strip->insertWidget(at + 1, Panel12);
    }
    showMetronomeFlash(false);
    Label10->setText(QString::number(metronomeSlider->value()));

    connect(metronomeSlider, &QSlider::valueChanged, this, [this](int bpm) {
        Label10->setText(QString::number(bpm));
        m_metronome->setTempo(bpm); // a running metronome takes it from its next beat
    });
    connect(SpeedButton13, &QToolButton::clicked, this, [this] { RunMetronom(); });
    connect(m_metronome, &MetronomeController::flashChanged, this, &TForm1::showMetronomeFlash);
    connect(m_metronome, &MetronomeController::runningChanged, this, [this](bool running) {
        SpeedButton13->setChecked(running);
        if (!running)
            showMetronomeFlash(false);
    });
    m_actions->connectCommand("Ovladani_StartStop_Metronom", this, [this] { RunMetronom(); });
    m_actions->connectCommand("Ovladani_Nastaveni_Metronomu", this,
                              [this] { KonfiguraceMetronumu(); });
    NactiPopiskyMetronome();
}

void TForm1::NactiPopiskyMetronome() {
    if (!m_metronome)
        return;
    SpeedButton13->setToolTip(NM(100095039));
    metronomeSlider->setToolTip(NM(100095040));
    if (m_form13)
        m_form13->NactiPopisky();
}

void TForm1::showMetronomeFlash(bool red) {
    // A style sheet, since the program colours are style sheets that a palette cannot beat.
    const QColor colour = red ? QColor(0xFF, 0, 0) : m_programColour;
    Panel12->setStyleSheet(QStringLiteral("#Panel12 { background-color: %1; }").arg(colour.name()));
}

void TForm1::RunMetronom() {
    if (!m_metronome)
        return;
    m_metronome->setTempo(metronomeSlider->value());
    m_metronome->RunMetronom();
    if (!m_metronome->isRunning() && !m_metronome->error().isEmpty())
        SMS(NM(100095041) + u' ' + m_metronome->error());
    SpeedButton13->setChecked(m_metronome->isRunning());
}

void TForm1::ZastavMetronom() {
    if (m_metronome)
        m_metronome->ZastavMetronom();
}

void TForm1::KonfiguraceMetronumu() {
    if (!m_metronome)
        return;
    ZastavMetronom();
    if (!m_form13) {
        m_form13 = new TForm13(*m_metronome, this);
        m_form13->setModal(true);
        connect(m_form13, &QDialog::accepted, this, [this] {
            const MetronomeSettings saved = m_form13->values();
            saveMetronomeSettings(m_settingsPath, saved);
            metronomeSlider->setValue(saved.bpm);
        });
    }
    MetronomeSettings shown = m_metronome->settings();
    shown.bpm = metronomeSlider->value();
    m_form13->setValues(shown);
    m_form13->NactiPopisky();
    m_form13->open();
}
