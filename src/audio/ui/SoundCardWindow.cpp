/*
 * A modal dialog for choosing the player's sound card and the MIDI output device. The constructor
 * builds a grid of two combo boxes, each with a refresh button beside it, and an OK button, then
 * fills both lists. Card choices go straight to the PlayerEngine, and the card list is refilled
 * whenever the engine emits devicesChanged. MIDI choices go to the MidiDeviceChoice as soon as
 * they are picked, but the chosen index is written to the settings file only when OK is pressed.
 * NactiPopisky loads the caption texts from the language table, so it can be called again to
 * relabel the dialog.
 */
#include "audio/ui/SoundCardWindow.h"

#include "audio/MidiDeviceChoice.h"
#include "audio/PlayerEngine.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Settings section that holds the "MIDIDevice" key, used both when reading it here and when
// writing it on OK.
constexpr char S[] = "Nastaveni";

// Sets the object name and returns the same widget, so each child can be created, named and stored
// in one expression.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TForm39::TForm39(PlayerEngine& engine, MidiDeviceChoice* midi, const QString& settingsFile,
                 QWidget* parent)
    : QDialog(parent), m_engine(engine), m_midi(midi), m_settingsFile(settingsFile) {
    setObjectName("Form39");
    auto* grid = new QGridLayout(this);
    m_cardLabel = new QLabel(this);
    m_midiLabel = new QLabel(this);
    ComboBox3 = named(new QComboBox(this), "ComboBox3");
    Button2 = named(new QPushButton(this), "Button2");
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    Button3 = named(new QPushButton(this), "Button3");
    Button1 = named(new QPushButton(this), "Button1");
    Button1->setDefault(true);
    grid->addWidget(m_cardLabel, 0, 0, 1, 2);
    grid->addWidget(ComboBox3, 1, 0);
    grid->addWidget(Button2, 1, 1);
    grid->addWidget(m_midiLabel, 2, 0, 1, 2);
    grid->addWidget(ComboBox1, 3, 0);
    grid->addWidget(Button3, 3, 1);
    grid->addWidget(Button1, 4, 1);
    grid->setColumnStretch(0, 1);
    setMinimumWidth(380);

    // The saved MIDI index, or 0 when the key is missing.
    const int saved = ReadIntegerC(settingsFile, S, "MIDIDevice", 0);
    // fillMidi falls back to the first entry when the saved index is outside the list; for
    // example, a saved 5 with three devices selects 0.
    fillMidi(saved);
    // Passes on the index the list actually shows, not the saved one, so the device in use matches
    // what the user sees even after that fallback.
    if (m_midi)
        m_midi->chooseMidiDevice(ComboBox1->currentIndex());
    fillDevices();

    // Only a user's choice emits activated, so the programmatic refills below never send a device
    // change back to the engine.
    connect(ComboBox3, &QComboBox::activated, this,
            [this](int index) { m_engine.RefreshZarizeni(index); });
    connect(Button2, &QPushButton::clicked, this, [this] { m_engine.ObnovitZarizeni(); });
    connect(&m_engine, &PlayerEngine::devicesChanged, this, &TForm39::fillDevices);
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        if (m_midi)
            m_midi->chooseMidiDevice(index);
    });
    // Refreshing the MIDI list also resets the choice to the first device and applies it at once.
    connect(Button3, &QPushButton::clicked, this, [this] {
        fillMidi(0);
        if (m_midi)
            m_midi->chooseMidiDevice(0);
    });
    // The MIDI index is stored only here; closing the dialog any other way keeps the device
    // applied for this session without saving it.
    connect(Button1, &QPushButton::clicked, this, [this] {
        WriteIntegerC(m_settingsFile, S, "MIDIDevice", ComboBox1->currentIndex());
        accept();
    });
    NactiPopisky();
}

void TForm39::NactiPopisky() {
    setWindowTitle(NM(100001387));
    m_cardLabel->setText(NM(100095016));
    m_midiLabel->setText(NM(100095017));
    // Both refresh buttons use the same language text.
    Button2->setText(NM(100095013));
    Button3->setText(NM(100095013));
    Button1->setText(NM(100095018));
}

void TForm39::fillDevices() {
    // Keeps the clear and refill from emitting index-change signals while the list is rebuilt.
    const QSignalBlocker blocker(ComboBox3);
    ComboBox3->clear();
    ComboBox3->addItems(m_engine.deviceNames());
    ComboBox3->setCurrentIndex(m_engine.deviceIndex());
}

// Rebuilds the MIDI list and selects `select`, or 0 when that is out of range. Without a MIDI
// generator the list holds the single "NO Device" entry.
void TForm39::fillMidi(int select) {
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(m_midi ? m_midi->midiDeviceNames()
                               : QStringList{QStringLiteral("NO Device")});
    ComboBox1->setCurrentIndex(select >= 0 && select < ComboBox1->count() ? select : 0);
}
