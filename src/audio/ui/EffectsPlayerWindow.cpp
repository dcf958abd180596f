/*
 * Builds and runs the effects player dialog. The constructor lays out rows top to bottom in one
 * grid, leaving the tool and key rows to buildTools and buildKeys, then connects controls to
 * PlayerEngine, loads settings and fills the texts. User actions go to the engine, and the
 * engine's changed signal calls refresh, which writes the engine's state back into the controls.
 * While refresh or a section handler moves controls itself, m_updating is set, and handlers that
 * check it skip the engine, so shown values are not echoed back as commands.
 */
#include "audio/ui/EffectsPlayerWindow.h"

#include "audio/PlayerEngine.h"
#include "audio/ui/EffectsPlayerParts.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace {

// Settings section for every key read or written here.
constexpr char S[] = "Nastaveni";

using EffectsPlayerParts::named;
using EffectsPlayerParts::stepButtons;

QSlider* percentSlider(QWidget* parent, const char* name, int low, int high, int value) {
    auto* slider = named(new QSlider(Qt::Horizontal, parent), name);
    slider->setRange(low, high);
    slider->setValue(value);
    return slider;
}

// A path longer than 60 characters as its first 3, "..", and its last 56.
QString shortPath(const QString& path) {
    // Example: a 70-character path shows as its first 3 characters, "..", and its last 56, 61 in
    // all.
    return path.size() > 60 ? path.left(3) + QStringLiteral("..") + path.right(56) : path;
}

} // namespace

int TForm19::shiftedKey(int index, int shift) {
    // Wraps index + shift into 0..11 by whole turns of 12, so any shift works. Example: index 11
    // with shift 3 gives 14, then 2; index 0 with shift -1 gives -1, then 11.
    int key = index + shift;
    while (key > 11)
        key -= 12;
    while (key < 0)
        key += 12;
    return key;
}

TForm19::TForm19(PlayerEngine& engine, const QString& settingsFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_engine(engine),
      m_settingsFile(settingsFile) {
    setObjectName("Form19");
    auto* grid = new QGridLayout(this);
    // These are the left-column captions of the rows; NactiPopisky sets their texts.
    for (auto*& caption : m_captions)
        caption = new QLabel(this);
    int row = 0;
    auto label = [this](const char* name) { return named(new QLabel(this), name); };

    Label18 = label("Label18");
    Label23 = label("Label23");
    Label24 = label("Label24");
    Label28 = label("Label28");
    Label25 = label("Label25");
    // Each information label takes a whole row across all four columns.
    for (QLabel* info : {Label18, Label23, Label24, Label28, Label25})
        grid->addWidget(info, row++, 0, 1, 4);

    Label3 = label("Label3");
    Label4 = label("Label4");
    RxSlider1 = percentSlider(this, "RxSlider1", 0, 100, 0);
    RxSlider2 = percentSlider(this, "RxSlider2", 0, 100, 100);
    // Shared by the section sliders' step buttons and their handle presses, so any change to the
    // section stops playback first.
    auto stopFirst = [this] { m_engine.stop(); };
    grid->addWidget(m_captions[0], row, 0);
    grid->addWidget(RxSlider1, row, 1);
    // The section start's "0" button returns it to 0; the end's button below returns it to 100.
    grid->addWidget(stepButtons(this, RxSlider1, 0, stopFirst), row, 2);
    grid->addWidget(Label3, row++, 3);
    grid->addWidget(m_captions[1], row, 0);
    grid->addWidget(RxSlider2, row, 1);
    grid->addWidget(stepButtons(this, RxSlider2, 100, stopFirst), row, 2);
    grid->addWidget(Label4, row++, 3);
    Label5 = label("Label5");
    grid->addWidget(buildPositionRow(), row, 1, 1, 2);
    grid->addWidget(Label5, row++, 3);

    RxSlider3 = percentSlider(this, "RxSlider3", -30, 30, 0);
    grid->addWidget(m_captions[2], row, 0);
    grid->addWidget(RxSlider3, row, 1);
    // Tempo's buttons have no callback, so tempo can change while playing.
    grid->addWidget(stepButtons(this, RxSlider3, 0, nullptr), row, 2);
    LabelTempo = label("LabelTempo");
    grid->addWidget(LabelTempo, row++, 3);

    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    ComboBox1->addItems(PlayerEngine::keyNames());
    RxSpinEdit1 = named(new QSpinBox(this), "RxSpinEdit1");
    // ComboBoxZmena sends this shift to the engine and names the resulting key.
    RxSpinEdit1->setRange(-11, 11);
    Label11 = label("Label11");
    grid->addWidget(m_captions[3], row, 0);
    grid->addWidget(ComboBox1, row++, 1);
    grid->addWidget(m_captions[4], row, 0);
    grid->addWidget(RxSpinEdit1, row, 1);
    grid->addWidget(Label11, row++, 2, 1, 2);
    // buildKeys places its rows from here and gives back the row where placing continues, as
    // buildTools does.
    row = buildKeys(grid, row);

    auto* buttons = new QHBoxLayout;
    SpeedButton5 = named(new QPushButton(QStringLiteral("Play"), this), "SpeedButton5");
    SpeedButton6 = named(new QPushButton(QStringLiteral("Pause"), this), "SpeedButton6");
    SpeedButton7 = named(new QPushButton(QStringLiteral("Stop"), this), "SpeedButton7");
    Label15 = label("Label15");
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, SpeedButton6, SpeedButton7})
        buttons->addWidget(w);
    buttons->addWidget(Label15, 1);
    grid->addLayout(buttons, row++, 0, 1, 4);

    ComboBox3 = named(new QComboBox(this), "ComboBox3");
    // Items 0..10, so an item's index equals its seconds; the connections below pass the index as
    // seconds in both directions.
    for (int s = 0; s <= 10; ++s)
        ComboBox3->addItem(QString::number(s));
    CheckBox2 = named(new QCheckBox(this), "CheckBox2");
    grid->addWidget(m_captions[5], row, 0);
    grid->addWidget(ComboBox3, row, 1);
    grid->addWidget(CheckBox2, row++, 2, 1, 2);

    ComboBox2 = named(new QComboBox(this), "ComboBox2");
    ButtonObnov = named(new QPushButton(this), "ButtonObnov");
    grid->addWidget(m_captions[6], row, 0);
    grid->addWidget(ComboBox2, row, 1);
    grid->addWidget(ButtonObnov, row++, 2);

    row = buildTools(grid, row);

    TrackBar1 = percentSlider(this, "TrackBar1", 0, 100, 100);
    ButtonZavrit = named(new QPushButton(this), "ButtonZavrit");
    grid->addWidget(m_captions[7], row, 0);
    grid->addWidget(TrackBar1, row, 1);
    grid->addWidget(ButtonZavrit, row++, 3);
    // Column 1 holds the sliders and takes all spare width.
    grid->setColumnStretch(1, 1);
    setMinimumWidth(460);

    // Settings: volume, and the delay shared with the main window's box.
    TrackBar1->setValue(
        qBound(0, ReadIntegerC(settingsFile, S, "NastaveniHlasitostiMP3", 100), 100));
    m_engine.setVolumePercent(TrackBar1->value());
    // The delay comes from the engine rather than the settings file. Set before its connection
    // exists, it sends nothing back.
    ComboBox3->setCurrentIndex(m_engine.delay());
    // Repeat as it was left (off when never stored).
    CheckBox2->setChecked(ReadBoolC(settingsFile, S, "AutoRepeatePlay", false));
    // Set explicitly for the same reason: the toggled connection does not exist yet.
    m_engine.setRepeat(CheckBox2->isChecked());

    connect(SpeedButton5, &QPushButton::clicked, this, [this] { m_engine.play(); });
    connect(SpeedButton6, &QPushButton::clicked, this, [this] { m_engine.pause(); });
    connect(SpeedButton7, &QPushButton::clicked, this, [this] { m_engine.stop(); });
    // Grabbing either section handle stops playback before its value changes.
    connect(RxSlider1, &QSlider::sliderPressed, this, stopFirst);
    connect(RxSlider2, &QSlider::sliderPressed, this, stopFirst);
    connect(RxSlider1, &QSlider::valueChanged, this, &TForm19::sectionStartChanged);
    connect(RxSlider2, &QSlider::valueChanged, this, &TForm19::sectionEndChanged);
    // Pressing the position handle calls RxProcDown, and its release calls RxProcUp.
    connect(RxSlider6, &QSlider::sliderPressed, this, [this] { m_engine.RxProcDown(); });
    connect(RxSlider6, &QSlider::valueChanged, this, [this](int value) {
        if (m_updating)
            return;
        // The position is kept inside the section. Example: with start 20 and end 60, a move to 75
        // sets the slider to 60, and that second valueChanged does the seek.
        const int kept = qBound(RxSlider1->value(), value, RxSlider2->value());
        if (kept != value) {
            RxSlider6->setValue(kept);
            return;
        }
        // When the handle is not held and no seek is in progress (keys, page clicks), the seek
        // gets its own RxProcDown/RxProcUp pair. A drag already has the pair from press and
        // release.
        const bool keyboard = !RxSlider6->isSliderDown() && !m_engine.seeking();
        if (keyboard)
            m_engine.RxProcDown();
        m_engine.seekPercent(kept);
        if (keyboard)
            m_engine.RxProcUp();
    });
    connect(RxSlider6, &QSlider::sliderReleased, this, [this] {
        m_engine.RxProcUp();
        // Focus moves to the section start slider after a drag.
        RxSlider1->setFocus();
    });
    connect(RxSlider3, &QSlider::valueChanged, this, [this](int value) {
        if (!m_updating)
            m_engine.setTempoPercent(value);
    });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (m_updating)
            return;
        // Choosing another original key zeroes the semitones with the spin box blocked, so
        // ComboBoxZmena runs once, not twice.
        const QSignalBlocker blocker(RxSpinEdit1);
        RxSpinEdit1->setValue(0);
        ComboBoxZmena();
    });
    connect(RxSpinEdit1, &QSpinBox::valueChanged, this, &TForm19::ComboBoxZmena);
    connect(ComboBox3, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_engine.setDelay(index); });
    connect(&m_engine, &PlayerEngine::delayChanged, this, [this](int seconds) {
        // Blocked so the engine's own delay change is not sent back through setDelay.
        const QSignalBlocker blocker(ComboBox3);
        ComboBox3->setCurrentIndex(seconds);
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { m_engine.setRepeat(on); });
    // activated fires only on a user choice, not when fillDevices sets the index.
    connect(ComboBox2, &QComboBox::activated, this,
            [this](int index) { m_engine.RefreshZarizeni(index); });
    connect(ButtonObnov, &QPushButton::clicked, this, [this] { m_engine.ObnovitZarizeni(); });
    connect(TrackBar1, &QSlider::valueChanged, this,
            [this](int value) { m_engine.setVolumePercent(value); });
    connect(ButtonZavrit, &QPushButton::clicked, this, &QDialog::close);
    connect(&m_engine, &PlayerEngine::changed, this, &TForm19::refresh);
    connect(&m_engine, &PlayerEngine::devicesChanged, this, &TForm19::fillDevices);
    connect(&m_engine, &PlayerEngine::closeRequested, this, &QDialog::close);
    // Wiring comes before loadToolSettings so the stored spectrum switch and band values reach
    // their handlers. NactiPopisky's showInformation sets m_shownPath, so the final refresh does
    // not treat the current song as new.
    wireTools();
    wireKeys();
    loadToolSettings();
    NactiPopisky();
    fillDevices();
    refresh();
}

void TForm19::NactiPopisky() {
    setWindowTitle(NM(100095001));
    // Text ids in the order of m_captions: section start, section end, tempo, key, semitones,
    // delay, device, volume.
    const int texts[] = {100095002, 100095003, 100095004, 100095005,
                         100095006, 100000030, 100095012, 100095014};
    for (int i = 0; i < 8; ++i)
        m_captions[i]->setText(NM(texts[i]));
    CheckBox2->setText(NM(100095011));
    ButtonObnov->setText(NM(100095013));
    ButtonZavrit->setText(NM(100000228));
    SpeedButton5->setText(NM(100000681));
    SpeedButton7->setText(NM(100000610));
    NactiPopiskyTools();
    NactiPopiskyKeys();
    // Rebuilds Label11 in the new language. Outside refresh it also sends the current semitones to
    // the engine again.
    ComboBoxZmena();
    showInformation();
}

void TForm19::saveSettings() {
    WriteIntegerC(m_settingsFile, S, "NastaveniHlasitostiMP3", TrackBar1->value());
    // The delay index is written here, although the constructor takes it from the engine instead
    // of reading it back.
    WriteIntegerC(m_settingsFile, S, "PamatujOdlozenyStart", ComboBox3->currentIndex());
    WriteBoolC(m_settingsFile, S, "AutoRepeatePlay", CheckBox2->isChecked());
    WriteBoolC(m_settingsFile, S, "AutoZmenaToniny", CheckBox1->isChecked());
    WriteBoolC(m_settingsFile, S, "ZobrazovatSpekAnal", RxSwitch1->isChecked());
    WriteBoolC(m_settingsFile, S, "ZapnutyEQ", RxSwitch3->isChecked());
    WriteIntegerC(m_settingsFile, S, "EQKanal1", TrackBar2->value());
    WriteIntegerC(m_settingsFile, S, "EQKanal2", TrackBar3->value());
    WriteIntegerC(m_settingsFile, S, "EQKanal3", TrackBar4->value());
}

void TForm19::fillDevices() {
    // Blocked so clearing and setting the index emit nothing.
    const QSignalBlocker blocker(ComboBox2);
    ComboBox2->clear();
    ComboBox2->addItems(m_engine.deviceNames());
    ComboBox2->setCurrentIndex(m_engine.deviceIndex());
}

void TForm19::sectionStartChanged(int value) {
    if (m_updating)
        return;
    // The section is never empty: its start stays at least one step before its end.
    if (value >= RxSlider2->value()) {
        if (RxSlider2->value() == 0)
            RxSlider2->setValue(1);
        RxSlider1->setValue(RxSlider2->value() - 1);
        return;
    }
    m_engine.setSectionStartPercent(value);
    // m_updating keeps the position handler from seeking while the position moves to the new
    // start.
    m_updating = true;
    RxSlider6->setValue(value);
    m_updating = false;
    NastavZarazky();
}

void TForm19::sectionEndChanged(int value) {
    if (m_updating)
        return;
    // Mirror of the start rule: the end stays at least one step after the start. A start of 100 is
    // first lowered to 99.
    if (value <= RxSlider1->value()) {
        if (RxSlider1->value() == 100)
            RxSlider1->setValue(99);
        RxSlider2->setValue(RxSlider1->value() + 1);
        return;
    }
    m_engine.setSectionEndPercent(value);
    m_updating = true;
    // The position returns to the section start, not to the new end.
    RxSlider6->setValue(RxSlider1->value());
    m_updating = false;
    NastavZarazky();
}

void TForm19::ComboBoxZmena() {
    const int shift = RxSpinEdit1->value();
    // Example: key item 0 with shift -1 shows item 11.
    Label11->setText(NM(100095007) + QStringLiteral(": ") +
                     ComboBox1->itemText(shiftedKey(ComboBox1->currentIndex(), shift)));
    // During refresh only the label changes, and no pitch is sent.
    if (!m_updating)
        m_engine.setPitchSemitones(shift);
}

void TForm19::showInformation() {
    const Id3v1Tag tag = m_engine.stream().tag();
    Label18->setText(NM(100000820) + QStringLiteral(":  ") + tag.title);
    Label23->setText(NM(100000821) + QStringLiteral(":  ") + tag.artist);
    Label24->setText(NM(100000822) + QStringLiteral(":  ") + tag.album);
    Label28->setText(NM(100000250) + QStringLiteral(":  ") + shortPath(m_engine.currentPath()));
    const int kbps = m_engine.bitrateKbps();
    // A bit rate of zero or less leaves the value blank.
    Label25->setText(NM(100000823) + QStringLiteral(": ") +
                     (kbps > 0 ? QString::number(kbps) + QStringLiteral(" kBit/s") : QString()));
    // Lets refresh tell when the engine's stream has moved to another file.
    m_shownPath = m_engine.stream().path();
}

void TForm19::refresh() {
    // Held for the whole refresh, so every handler that checks m_updating treats these setValue
    // calls as display only.
    m_updating = true;
    const PlayerButtons b = m_engine.buttons();
    SpeedButton5->setEnabled(b.play);
    SpeedButton6->setEnabled(b.pause);
    SpeedButton7->setEnabled(b.stop);
    Label15->setText(m_engine.statusText());
    Label5->setText(m_engine.timeText());
    const QString total = m_engine.totalText();
    Label3->setText(total.isEmpty() ? QString() : m_engine.sectionStartText() + " / " + total);
    Label4->setText(total.isEmpty() ? QString() : m_engine.sectionEndText() + " / " + total);
    // The position follows playback only while playing and not seeking, so a drag is not pulled
    // back.
    if (!m_engine.seeking() && m_engine.state() == PlayerState::Playing)
        RxSlider6->setValue(m_engine.positionPercent());
    RxSlider3->setValue(qRound(m_engine.stream().tempoPercent()));
    // For a new song only the controls are reset. Each handler reached checks m_updating, so none
    // of these values is sent to the engine from here.
    if (m_shownPath != m_engine.stream().path()) {
        // A new song: the section, key and semitones start again.
        RxSlider1->setValue(0);
        RxSlider2->setValue(100);
        RxSlider6->setValue(0);
        RxSlider4->setValue(44100);
        ComboBox1->setCurrentIndex(m_engine.originalKeyIndex());
        RxSpinEdit1->setValue(0);
        showInformation();
        NastavZarazky();
    }
    ComboBoxZmena();
    m_updating = false;
}

void TForm19::keyPressEvent(QKeyEvent* event) {
    // Space with no modifier toggles playback. Any other key, or Space with a modifier, goes to
    // QDialog.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        switch (m_engine.state()) {
        case PlayerState::Playing:
            // The setting is read on each press, so a changed value applies at once: true stops
            // instead of pausing.
            if (ReadBoolC(m_settingsFile, S, "PouzijStop", false))
                m_engine.stop();
            else
                m_engine.pause();
            break;
        case PlayerState::Paused:
            m_engine.pause();
            break;
        case PlayerState::Stopped:
            m_engine.Prehravani();
            break;
        }
        return;
    }
    QDialog::keyPressEvent(event); // Esc closes
}
