// The effects player's tools: the sample-rate slider, the spectrum display, the three-band
// equaliser and recording the played section into a file.
#include "audio/Mp3Stream.h"
#include "audio/PlayerEngine.h"
#include "audio/SpectrumBars.h"
#include "audio/ui/EffectsPlayerParts.h"
#include "audio/ui/EffectsPlayerWindow.h"
#include "audio/ui/SpectrumPanel.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Settings section for every key this file reads.
constexpr char S[] = "Nastaveni";

using EffectsPlayerParts::named;

// A vertical band slider with -10 at the top: moving it up raises the gain.
QSlider* bandSlider(QWidget* parent, const char* name) {
    auto* slider = named(new QSlider(Qt::Vertical, parent), name);
    slider->setRange(-10, 10);
    // The inverted appearance puts the minimum -10 at the top. The gain applied is the negated
    // position, so the top means +10.
    slider->setInvertedAppearance(true);
    slider->setFixedHeight(90);
    return slider;
}

} // namespace

// Adds three rows to the grid starting at `row`: sample rate, spectrum beside equaliser, and
// recording. Returns the first free row after them, so the constructor keeps placing rows below.
// It only creates widgets and the timer; wireTools connects them later.
int TForm19::buildTools(QGridLayout* grid, int row) {
    for (auto*& caption : m_toolCaptions)
        caption = new QLabel(this);
    RxSlider4 = named(new QSlider(Qt::Horizontal, this), "RxSlider4");
    // The step buttons move the rate by the single step of 100 Hz. 44100 is both the start value
    // and their "0" value.
    RxSlider4->setRange(12000, 60000);
    RxSlider4->setSingleStep(100);
    RxSlider4->setPageStep(1000);
    RxSlider4->setValue(44100);
    LabelFrekvence = named(new QLabel(this), "LabelFrekvence");
    grid->addWidget(m_toolCaptions[0], row, 0);
    grid->addWidget(RxSlider4, row, 1);
    // There is no callback here, so stepping the rate does not stop playback.
    grid->addWidget(EffectsPlayerParts::stepButtons(this, RxSlider4, 44100, nullptr), row, 2);
    grid->addWidget(LabelFrekvence, row++, 3);

    // Spectrum beside the equaliser.
    auto* tools = new QHBoxLayout;
    auto* spectrum = new QVBoxLayout;
    RxSwitch1 = named(new QCheckBox(this), "RxSwitch1");
    Panel1 = new SpectrumPanel(this);
    spectrum->addWidget(RxSwitch1);
    spectrum->addWidget(Panel1);
    tools->addLayout(spectrum);
    auto* eq = new QGridLayout;
    RxSwitch3 = named(new QCheckBox(this), "RxSwitch3");
    eq->addWidget(RxSwitch3, 0, 0, 1, 3);
    TrackBar2 = bandSlider(this, "TrackBar2");
    TrackBar3 = bandSlider(this, "TrackBar3");
    TrackBar4 = bandSlider(this, "TrackBar4");
    const char* bands[] = {"125 Hz", "1 kHz", "8 kHz"};
    QSlider* sliders[] = {TrackBar2, TrackBar3, TrackBar4};
    for (int b = 0; b < 3; ++b) {
        eq->addWidget(sliders[b], 1, b, Qt::AlignHCenter);
        eq->addWidget(new QLabel(QString::fromLatin1(bands[b]), this), 2, b, Qt::AlignHCenter);
    }
    ButtonEQ0 = named(new QPushButton(QStringLiteral("0"), this), "ButtonEQ0");
    ButtonEQ0->setFixedWidth(28);
    eq->addWidget(ButtonEQ0, 3, 1, Qt::AlignHCenter);
    tools->addLayout(eq);
    grid->addLayout(tools, row++, 0, 1, 4);

    SpeedButton8 = named(new QPushButton(QStringLiteral("Rec"), this), "SpeedButton8");
    ComboBox4 = named(new QComboBox(this), "ComboBox4");
    for (int kbps : {64, 80, 96, 112, 128, 160, 192, 224, 256})
        ComboBox4->addItem(QString::number(kbps));
    // Selects the item by its text. SpeedButton8Click reads the text back as an integer when
    // recording starts.
    ComboBox4->setCurrentText(QStringLiteral("160"));
    auto* rec = new QHBoxLayout;
    rec->addWidget(SpeedButton8);
    rec->addWidget(m_toolCaptions[1]);
    rec->addWidget(ComboBox4);
    rec->addStretch(1);
    grid->addLayout(rec, row++, 0, 1, 4);

    // Not started here. VytvorSpekAnal starts it, and each 50 ms timeout calls spectrumTick.
    m_spectrumTimer = new QTimer(this);
    m_spectrumTimer->setInterval(50);
    return row;
}

void TForm19::wireTools() {
    // The label follows every change. The engine gets the rate only when m_updating is clear, so
    // refresh's own reset to 44100 is not sent back.
    connect(RxSlider4, &QSlider::valueChanged, this, [this](int hz) {
        LabelFrekvence->setText(NM(100095063).arg(hz));
        if (!m_updating)
            m_engine.setSampleRateHz(hz);
    });
    connect(RxSwitch1, &QCheckBox::toggled, this, [this](bool on) {
        // Turning the switch on starts the display only during playback. Turning it off always
        // stops it.
        if (on && m_engine.state() == PlayerState::Playing)
            VytvorSpekAnal();
        else if (!on)
            UkonciSpekAnal();
    });
    connect(m_spectrumTimer, &QTimer::timeout, this, &TForm19::spectrumTick);
    // Every start of playback starts the display while its switch is on; Stop ends it.
    connect(&m_engine, &PlayerEngine::changed, this, [this] {
        // The isActive checks keep repeated changed signals from restarting a running timer or
        // stopping an idle one again.
        const bool playing = m_engine.state() == PlayerState::Playing;
        if (playing && RxSwitch1->isChecked() && !m_spectrumTimer->isActive())
            VytvorSpekAnal();
        else if (!playing && m_spectrumTimer->isActive())
            UkonciSpekAnal();
    });
    connect(RxSwitch3, &QCheckBox::toggled, this, &TForm19::NastaveniEQ);
    QSlider* sliders[] = {TrackBar2, TrackBar3, TrackBar4};
    for (int b = 0; b < 3; ++b)
        connect(sliders[b], &QSlider::valueChanged, this,
                [this, b](int position) { UpdateEQ(b, position); });
    connect(ButtonEQ0, &QPushButton::clicked, this, &TForm19::ResetEQ);
    connect(SpeedButton8, &QPushButton::clicked, this, &TForm19::SpeedButton8Click);
    connect(&m_engine, &PlayerEngine::recordingFinished, this,
            [](const QString& path, bool ok, const QString& error) {
                // Only a failed recording is reported; success shows nothing.
                if (!ok)
                    SMS(NM(100095062) + u' ' + path + QStringLiteral(": ") + error);
            });
}

void TForm19::loadToolSettings() {
    RxSwitch1->setChecked(ReadBoolC(m_settingsFile, S, "ZobrazovatSpekAnal", true));
    // Blocks toggled while the switch is set, so NastaveniEQ does not run before the band sliders
    // hold their stored values. It is called once at the end instead.
    const QSignalBlocker blocker(RxSwitch3);
    RxSwitch3->setChecked(ReadBoolC(m_settingsFile, S, "ZapnutyEQ", true));
    const char* keys[] = {"EQKanal1", "EQKanal2", "EQKanal3"};
    QSlider* sliders[] = {TrackBar2, TrackBar3, TrackBar4};
    for (int b = 0; b < 3; ++b)
        sliders[b]->setValue(qBound(-10, ReadIntegerC(m_settingsFile, S, keys[b], 0), 10));
    NastaveniEQ();
}

void TForm19::NactiPopiskyTools() {
    m_toolCaptions[0]->setText(NM(100095064));
    m_toolCaptions[1]->setText(NM(100095066));
    LabelFrekvence->setText(NM(100095063).arg(RxSlider4->value()));
    RxSwitch1->setText(NM(100095065));
    RxSwitch3->setText(NM(100095067));
    SpeedButton8->setToolTip(NM(100095068));
    ButtonEQ0->setToolTip(NM(100095069));
}

void TForm19::VytvorSpekAnal() {
    m_spectrumTimer->start();
}

void TForm19::UkonciSpekAnal() {
    m_spectrumTimer->stop();
    // Hands the panel an empty list of heights when the display ends.
    Panel1->setHeights({});
}

void TForm19::spectrumTick() {
    // Ticks that arrive while the window is hidden or playback is not running leave the panel
    // untouched.
    if (!isVisible() || m_engine.state() != PlayerState::Playing)
        return;
    // magnitudes() copies the latest samples under the tap's lock; the FFT and drawing run
    // here, on the window thread.
    Panel1->setHeights(SpectrumBars::heights(m_engine.stream().spectrum().magnitudes()));
}

void TForm19::UpdateEQ(int band, int position) {
    if (RxSwitch3->isChecked())
        m_engine.stream().equalizer().setGain(band, -position);
}

void TForm19::NastaveniEQ() {
    QSlider* sliders[] = {TrackBar2, TrackBar3, TrackBar4};
    for (int b = 0; b < 3; ++b)
        m_engine.stream().equalizer().setGain(b, RxSwitch3->isChecked() ? -sliders[b]->value() : 0);
}

void TForm19::ResetEQ() {
    for (QSlider* slider : {TrackBar2, TrackBar3, TrackBar4}) {
        // The blocker stops valueChanged, so UpdateEQ is not called per slider. The gains are
        // zeroed directly below, whatever the switch state.
        const QSignalBlocker blocker(slider);
        slider->setValue(0);
    }
    for (int b = 0; b < 3; ++b)
        m_engine.stream().equalizer().setGain(b, 0);
}

void TForm19::SpeedButton8Click() {
    // A click while a recording runs does nothing.
    if (m_engine.recording())
        return;
    // Playback is stopped before the save dialog opens.
    m_engine.stop();
    FileDialogRequest request;
    request.caption = NM(100095070);
    request.directory = ProgramFolder::path("MP3");
    request.filter = NM(100095071);
    request.defaultSuffix = QStringLiteral("wav");
    const QString path = Dialogs::instance().saveFileName(request);
    // Cancelling the dialog leaves playback stopped and starts no recording.
    if (path.isEmpty())
        return;
    // The bit rate comes from the combo text, e.g. "160" gives 160. A refused start shows the
    // engine's error text.
    if (!m_engine.startRecording(path, ComboBox4->currentText().toInt()))
        SMS(m_engine.recordingError());
}
