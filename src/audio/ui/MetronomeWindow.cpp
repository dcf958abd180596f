/*
 * Builds the TForm13 dialog's grid of tempo, amplitude, measure and accent controls and moves
 * values between it and MetronomeSettings, clamping in both directions. setValues records what it
 * shows in m_opened. done() always stops the shared controller and then gives it either the edited
 * values, on accept, or m_opened, so a test run's values stay only when saved. Test toggles the
 * controller with the edited values and locks the value controls while it runs.
 */
#include "audio/ui/MetronomeWindow.h"

#include "audio/MetronomeController.h"
#include "settings/LanguageTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Returns the same pointer, so creating and naming a widget fit in one expression.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A spin box that takes `fallback` when it is left empty.
QSpinBox* spin(QWidget* parent, const char* name, int low, int high, int fallback) {
    auto* box = named(new QSpinBox(parent), name);
    box->setRange(low, high);
    box->setValue(fallback);
    // The box would put its previous value back; an emptied box takes the default instead.
    QObject::connect(box, &QSpinBox::textChanged, box, [box](const QString& text) {
        box->setProperty("emptied", text.trimmed().isEmpty());
    });
    QObject::connect(box, &QSpinBox::editingFinished, box, [box, fallback] {
        if (box->property("emptied").toBool())
            box->setValue(fallback);
        box->setProperty("emptied", false);
    });
    return box;
}

} // namespace

TForm13::TForm13(MetronomeController& metronome, QWidget* parent)
    : QDialog(parent), m_metronome(metronome) {
    setObjectName("Form13");
    auto* grid = new QGridLayout(this);
    for (auto*& label : m_labels)
        label = new QLabel(this);
    SpinEdit1 = spin(this, "SpinEdit1", MetronomeSettings::minBpm, MetronomeSettings::maxBpm, 120);
    // Amplitude runs from 1 to 127 and falls back to the full 127.
    SpinEdit4 = spin(this, "SpinEdit4", 1, 127, 127);
    ComboBox2 = named(new QComboBox(this), "ComboBox2");
    // Index i shows i + 1 beats, so index 3 is 4 beats.
    for (int beats = 1; beats <= 32; ++beats)
        ComboBox2->addItem(QString::number(beats));
    ComboBox3 = named(new QComboBox(this), "ComboBox3");
    // Index 2 is the 4, so Puvodni's indexes 3 and 2 give 4/4.
    for (int note : {1, 2, 4, 8, 16, 32})
        ComboBox3->addItem(QString::number(note));
    CheckBox1 = named(new QCheckBox(this), "CheckBox1");
    grid->addWidget(m_labels[0], 0, 0);
    grid->addWidget(SpinEdit1, 0, 1, 1, 3);
    grid->addWidget(m_labels[1], 1, 0);
    grid->addWidget(SpinEdit4, 1, 1, 1, 3);
    grid->addWidget(m_labels[2], 2, 0);
    grid->addWidget(ComboBox2, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("/"), this), 2, 2);
    grid->addWidget(ComboBox3, 2, 3);
    grid->addWidget(CheckBox1, 3, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    ButtonTest = named(new QPushButton(this), "ButtonTest");
    ButtonPuvodni = named(new QPushButton(this), "ButtonPuvodni");
    ButtonStorno = named(new QPushButton(this), "ButtonStorno");
    ButtonUlozit = named(new QPushButton(this), "ButtonUlozit");
    // Being the default button makes Enter accept.
    ButtonUlozit->setDefault(true);
    for (QPushButton* b : {ButtonTest, ButtonPuvodni, ButtonStorno, ButtonUlozit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 4);
    connect(ButtonTest, &QPushButton::clicked, this, &TForm13::Test);
    connect(ButtonPuvodni, &QPushButton::clicked, this, &TForm13::Puvodni);
    // Both reject and accept end in the done override below.
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonUlozit, &QPushButton::clicked, this, &QDialog::accept);
    NactiPopisky();
}

void TForm13::NactiPopisky() {
    setWindowTitle(NM(100000178));
    m_labels[0]->setText(NM(100095030));
    SpinEdit1->setToolTip(NM(100095031));
    m_labels[1]->setText(NM(100095032));
    SpinEdit4->setToolTip(NM(100095033));
    m_labels[2]->setText(NM(100095034));
    CheckBox1->setText(NM(100095035));
    // The Test caption follows whether the controller is running when the texts are applied.
    ButtonTest->setText(NM(m_metronome.isRunning() ? 100000610 : 100000611));
    ButtonPuvodni->setText(NM(100095036));
    ButtonStorno->setText(NM(100095037));
    ButtonUlozit->setText(NM(100095038));
}

void TForm13::setValues(const MetronomeSettings& settings) {
    // The clamped copy is what gets remembered, so a cancel restores in-range values.
    const MetronomeSettings s = settings.clamped();
    m_opened = s;
    SpinEdit1->setValue(s.bpm);
    SpinEdit4->setValue(s.amplitude);
    ComboBox2->setCurrentIndex(s.beatsIndex);
    ComboBox3->setCurrentIndex(s.noteIndex);
    CheckBox1->setChecked(s.accent);
}

MetronomeSettings TForm13::values() const {
    MetronomeSettings s;
    s.bpm = SpinEdit1->value();
    s.amplitude = SpinEdit4->value();
    s.beatsIndex = ComboBox2->currentIndex();
    s.noteIndex = ComboBox3->currentIndex();
    s.accent = CheckBox1->isChecked();
    return s.clamped();
}

void TForm13::Puvodni() {
    SpinEdit1->setValue(120);
    SpinEdit4->setValue(127);
    ComboBox2->setCurrentIndex(3);
    ComboBox3->setCurrentIndex(2);
    CheckBox1->setChecked(true);
}

void TForm13::setTestControlsEnabled(bool enabled) {
    // CheckBox1 and ButtonTest are left out: the accent stays editable and Test stays usable to
    // stop the run.
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpinEdit1, SpinEdit4, ButtonPuvodni, ButtonStorno, ButtonUlozit, ComboBox2, ComboBox3})
        w->setEnabled(enabled);
}

void TForm13::Test() {
    // The edited values go to the controller only when starting; a stop leaves its settings as
    // they are.
    const bool starting = !m_metronome.isRunning();
    if (starting)
        m_metronome.setSettings(values());
    m_metronome.RunMetronom();
    // The caption and the lock follow the actual state, so after a failed start the controls stay
    // enabled.
    const bool running = m_metronome.isRunning();
    ButtonTest->setText(NM(running ? 100000610 : 100000611));
    setTestControlsEnabled(!running);
}

void TForm13::done(int result) {
    // Closing always ends a test run and gives the controls back.
    m_metronome.ZastavMetronom();
    ButtonTest->setText(NM(100000611));
    setTestControlsEnabled(true);
    // A cancel or close puts back the values the window was opened with, undoing any test
    // settings.
    m_metronome.setSettings(result == QDialog::Accepted ? values() : m_opened);
    QDialog::done(result);
}
