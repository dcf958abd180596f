/*
 * Offers 24 note buttons over two octaves, each above its frequency label. In instrument mode a
 * note plays by name through the window's own TMidiGen; otherwise MakeSound plays its frequency on
 * the sound output. lengthLeft keeps the length box in range and passes it to the generator.
 * Settings are loaded in the constructor and saved only on accept, and every close stops the
 * generator.
 */
#include "theory/ui/NotePlaybackWindow.h"

#include "settings/LanguageTable.h"
#include "theory/FluidSynthOutput.h"
#include "theory/InstrumentNames.h"
#include "theory/MidiGen.h"
#include "theory/SineTone.h"
#include "theory/SoundOutput.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const Captions[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "H"};
constexpr int Frequencies[24] = {262, 277, 294, 311, 330, 349, 370, 392, 415, 440, 466, 494,
                                 524, 554, 587, 622, 659, 698, 740, 784, 830, 880, 932, 988};
constexpr int ToneAmplitude = 127;

} // namespace

TForm14::TForm14(SoundOutput& sound, const QString& settingsFile, QWidget* parent)
    : QDialog(parent), m_sound(sound), m_settingsFile(settingsFile),
      m_midiGen(std::make_unique<TMidiGen>(&sound.synth())) {
    setObjectName("Form14");
    setWindowTitle(NM(100001760));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    for (int i = 0; i < 24; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(Captions[i % 12]), this);
        button->setObjectName(QString("SpeedButton%1").arg(i + 1));
        button->setFixedWidth(40);
        connect(button, &QPushButton::clicked, this, [this, i] { noteClicked(i); });
        auto* label = new QLabel(QString("%1Hz").arg(Frequencies[i]), this);
        label->setObjectName(QString("Label%1").arg(i + 1));
        label->setAlignment(Qt::AlignCenter);
        // Buttons go in rows 0 and 2 with labels beneath in rows 1 and 3; i = 13 lands at row 2,
        // column 1 as "C#" over "554Hz".
        const int row = (i / 12) * 2;
        grid->addWidget(button, row, i % 12);
        grid->addWidget(label, row + 1, i % 12);
        noteButtons.append(button);
        frequencyLabels.append(label);
    }

    RadioButton1 = new QRadioButton(NM(100001761), this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(NM(100001762), this);
    RadioButton2->setObjectName("RadioButton2");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems(InstrumentNames());
    // Connected before the stored index is applied, so loading sets the instrument whenever the
    // index changes.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_midiGen->SetInstrument(index); });
    Label25 = new QLabel(NM(100001763), this);
    Label25->setObjectName("Label25");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    // The validator does not accept an empty box, so editingFinished does not fire then; the event
    // filter's focus-out handling covers that case.
    Edit1->setValidator(new QIntValidator(0, NotePlaybackSettings::MaxLength, Edit1));
    Edit1->setFixedWidth(70);
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::editingFinished, this, &TForm14::lengthLeft);

    Button1 = new QPushButton(NM(100000305), this);
    Button1->setObjectName("Button1");
    connect(Button1, &QPushButton::clicked, this, &TForm14::restoreDefaults);
    Button2 = new QPushButton(NM(100001764), this);
    Button2->setObjectName("Button2");
    Button2->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, &TForm14::accept);
    Button3 = new QPushButton(NM(100001656), this);
    Button3->setObjectName("Button3");
    Button3->setEnabled(false);
    connect(Button3, &QPushButton::clicked, this, [this] {
        if (m_piano) {
            m_piano->show();
            m_piano->raise();
        }
    });

    auto* mode = new QHBoxLayout;
    mode->addWidget(RadioButton1);
    mode->addWidget(ComboBox1, 1);
    mode->addSpacing(16);
    mode->addWidget(RadioButton2);
    auto* length = new QHBoxLayout;
    length->addWidget(Label25);
    length->addWidget(Edit1);
    length->addStretch();
    length->addWidget(Button3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(mode);
    layout->addLayout(length);
    layout->addLayout(buttons);

    const NotePlaybackSettings stored = NotePlaybackSettings::load(m_settingsFile);
    ComboBox1->setCurrentIndex(stored.instrument);
    Edit1->setText(QString::number(stored.lengthMs));
    (stored.instrumentMode ? RadioButton1 : RadioButton2)->setChecked(true);
    // The generator receives the length divided by ten, e.g. 500 becomes 50.
    m_midiGen->SetDuration(stored.lengthMs / 10);
    // Needed even with the signal above, since setCurrentIndex emits nothing when the stored index
    // is already current.
    m_midiGen->SetInstrument(stored.instrument);
}

// Defined here, where MidiGen.h makes TMidiGen a complete type for the unique_ptr to delete.
TForm14::~TForm14() = default;

void TForm14::setPianoWindow(QWidget* piano) {
    m_piano = piano;
    Button3->setEnabled(piano != nullptr);
}

int TForm14::toneFrequency(int index) {
    // Indexes outside 0..23 are clamped, so -1 gives the first frequency and 30 the last.
    return Frequencies[qBound(0, index, 23)];
}

NotePlaybackSettings TForm14::currentSettings() const {
    NotePlaybackSettings s;
    s.instrument = ComboBox1->currentIndex();
    s.lengthMs = Edit1->text().toInt();
    s.instrumentMode = RadioButton1->isChecked();
    return s;
}

void TForm14::showEvent(QShowEvent* event) {
    // Reapplies this window's instrument, length, volume and channel each time it is shown,
    // whatever was set on the generator before.
    m_midiGen->SetInstrument(ComboBox1->currentIndex());
    m_midiGen->SetDuration(Edit1->text().toInt() / 10);
    m_midiGen->SetVolume(95);
    m_midiGen->SetChannel(0);
    QDialog::showEvent(event);
}

bool TForm14::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::FocusOut)
        lengthLeft();
    return QDialog::eventFilter(watched, event);
}

void TForm14::noteClicked(int index) {
    // Normalises the length first so the note uses the box's current value.
    lengthLeft();
    if (RadioButton1->isChecked()) {
        // The first row plays in octave 4 and the second in 5. Captions pass as they are, e.g.
        // "C#", except that H is sent as B.
        m_midiGen->SetOctave(index < 12 ? 4 : 5);
        const QString caption = noteButtons[index]->text();
        m_midiGen->PlayString(caption == "H" ? QStringLiteral("B") : caption);
    } else {
        MakeSound(m_sound, toneFrequency(index), Edit1->text().toInt(), ToneAmplitude);
    }
}

void TForm14::lengthLeft() {
    // An empty box means the default length; other values are kept in the allowed range.
    const QString text = Edit1->text().trimmed();
    // Values below MinLength are raised and values above MaxLength lowered. "0300" becomes 300,
    // which differs from the text and is written back.
    const int value = text.isEmpty() ? NotePlaybackSettings::DefaultLength
                                     : qBound(NotePlaybackSettings::MinLength, text.toInt(),
                                              NotePlaybackSettings::MaxLength);
    if (Edit1->text() != QString::number(value))
        Edit1->setText(QString::number(value));
    m_midiGen->SetDuration(value / 10);
}

void TForm14::restoreDefaults() {
    Edit1->setText(QString::number(NotePlaybackSettings::DefaultLength));
    // When the index changes, the connected slot updates the instrument; lengthLeft then applies
    // the default length to the generator.
    ComboBox1->setCurrentIndex(24);
    RadioButton1->setChecked(true);
    lengthLeft();
}

void TForm14::accept() {
    // Normalising first keeps the saved length in range.
    lengthLeft();
    currentSettings().save(m_settingsFile);
    QDialog::accept();
}

void TForm14::done(int result) {
    // accept and reject both end here, so any close stops playback.
    m_midiGen->Stop();
    QDialog::done(result);
}
