/*
 * Runs the ear-training dialog: settings widgets feed currentSettings, from which
 * EarTraining::Exercise draws random notes that play on the shared TMidiGen, and the user answers
 * on a two-octave KeyboardStrip. Any change to difficulty, octave, restrictions or naming goes
 * through NacistKlapky, which stops playback, relabels and enables the keys, and drops the current
 * exercise. apply sets all widgets under the m_loading guard, so that happens only once. Each
 * press is played and passed to the exercise, and showAnswers turns its found and shown notes into
 * coloured boxes and names.
 */
#include "theory/ui/EarTrainingWindow.h"

#include "settings/LanguageTable.h"
#include "theory/InstrumentNames.h"
#include "theory/MidiGen.h"
#include "theory/TheoryNotes.h"
#include "theory/ui/KeyboardStrip.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {
const QColor Found(0x00, 0x80, 0x00);
const QColor Waiting(0xE6, 0xE6, 0xE6);
constexpr int AnswerWidth = 28;
} // namespace

TForm30::TForm30(TMidiGen& midi, const QString& settingsFile, QWidget* parent)
    : QDialog(parent), m_midi(midi), m_keyNames(TheoryNotes::defaultKeyNames()),
      m_random(QRandomGenerator::global()->generate()) {
    setObjectName("Form30");
    setWindowTitle(NM(100098100));

    const auto combo = [this](const QString& name) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        return box;
    };
    ComboBox1 = combo("ComboBox1");
    // The stored difficulty is this combo's index, and item i reads i + 1.
    for (int i = 1; i <= EarTrainingSettings::MaxNotes; ++i)
        ComboBox1->addItem(QString::number(i));
    ComboBox2 = combo("ComboBox2");
    // Likewise, the octave setting is an index into the items 2..6.
    for (int i = 2; i <= 6; ++i)
        ComboBox2->addItem(QString::number(i));
    ComboBox3 = combo("ComboBox3");
    ComboBox3->addItems(InstrumentNames());
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    // The validator accepts 0 up to MaxSpeed while typing; the lower bound is enforced only when
    // speedLeft or currentSettings clamps the text.
    Edit1->setValidator(new QIntValidator(0, EarTrainingSettings::MaxSpeed, Edit1));
    Edit1->setToolTip("30-200");
    Edit1->setFixedWidth(60);
    connect(Edit1, &QLineEdit::editingFinished, this, &TForm30::speedLeft);

    CheckBox1 = new QCheckBox(NM(100098105), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox2 = new QCheckBox(NM(100098106), this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox3 = new QCheckBox(NM(100098107), this);
    CheckBox3->setObjectName("CheckBox3");
    RadioButton1 = new QRadioButton(NM(100098079), this);
    RadioButton2 = new QRadioButton(NM(100098080), this);
    RadioButton3 = new QRadioButton(NM(100098081), this);
    RadioButton4 = new QRadioButton(NM(100098108), this);
    RadioButton5 = new QRadioButton(NM(100098109), this);
    auto* naming = new QButtonGroup(this);
    auto* order = new QButtonGroup(this);
    int n = 1;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5}) {
        r->setObjectName(QString("RadioButton%1").arg(n));
        (n <= 3 ? naming : order)->addButton(r);
        ++n;
    }

    Keyboard = new KeyboardStrip(2, this);
    Keyboard->setObjectName("Keyboard");
    connect(Keyboard, &KeyboardStrip::keyPressed, this, &TForm30::pressKey);
    Label4 = new QLabel("4", this);
    Label4->setObjectName("Label4");
    Label4->setAlignment(Qt::AlignCenter);
    Label5 = new QLabel("5", this);
    Label5->setObjectName("Label5");
    Label5->setAlignment(Qt::AlignCenter);

    auto* answerRow = new QGridLayout;
    for (int j = 0; j < EarTrainingSettings::MaxNotes; ++j) {
        auto* key = new QLabel(this);
        key->setObjectName(QString("Shape%1").arg(j + 1));
        // One box and one name label exist for each possible note, all created up front; Shapes
        // hides the boxes beyond the current exercise's length.
        key->setFixedSize(AnswerWidth, 16);
        key->setAutoFillBackground(true);
        key->setFrameShape(QFrame::Box);
        auto* label = new QLabel(this);
        label->setObjectName(QString("Answer%1").arg(j + 1));
        label->setFixedWidth(AnswerWidth + 8);
        label->setAlignment(Qt::AlignCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Found);
        label->setPalette(palette);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        answerRow->addWidget(key, 0, j, Qt::AlignCenter);
        answerRow->addWidget(label, 1, j, Qt::AlignCenter);
        answerKeys.append(key);
        answerLabels.append(label);
    }
    // The stretch column after the last note keeps the answer row packed to the left.
    answerRow->setColumnStretch(EarTrainingSettings::MaxNotes, 1);
    LabelResult = new QLabel(this);
    LabelResult->setObjectName("LabelResult");
    QPalette resultPalette = LabelResult->palette();
    resultPalette.setColor(QPalette::WindowText, Found);
    LabelResult->setPalette(resultPalette);

    const auto button = [this](const QString& name, int text) {
        auto* b = new QPushButton(NM(text), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    SpeedButton1 = button("SpeedButton1", 100098110);
    SpeedButton2 = button("SpeedButton2", 100098111);
    SpeedButton3 = button("SpeedButton3", 100098112);
    SpeedButton4 = button("SpeedButton4", 100098113);
    Button1 = button("Button1", 100098114);
    Button2 = button("Button2", 100000228);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm30::newExercise);
    connect(SpeedButton2, &QPushButton::clicked, this, &TForm30::repeat);
    connect(SpeedButton3, &QPushButton::clicked, this, &TForm30::Ukaz);
    connect(SpeedButton4, &QPushButton::clicked, this, &TForm30::UkazJeden);
    connect(Button1, &QPushButton::clicked, this, &TForm30::reset);
    connect(Button2, &QPushButton::clicked, this, &TForm30::reject);

    for (QComboBox* box : {ComboBox1, ComboBox2})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            // m_loading suppresses relabelling while apply sets the widgets one by one.
            if (!m_loading)
                NacistKlapky();
        });
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             CheckBox1, CheckBox2, CheckBox3, RadioButton1, RadioButton2, RadioButton3,
             RadioButton4, RadioButton5})
        connect(b, &QAbstractButton::toggled, this, [this] {
            if (!m_loading)
                NacistKlapky();
        });
    // An instrument change only stops playback; NastaveniZvuku sets the new instrument before the
    // next sound.
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { m_midi.Stop(); });

    auto* settings = new QGridLayout;
    settings->addWidget(new QLabel(NM(100098101), this), 0, 0);
    settings->addWidget(ComboBox1, 0, 1);
    settings->addWidget(new QLabel(NM(100098102), this), 1, 0);
    settings->addWidget(ComboBox2, 1, 1);
    settings->addWidget(new QLabel(NM(100098103), this), 2, 0);
    settings->addWidget(Edit1, 2, 1);
    settings->addWidget(new QLabel(NM(100098104), this), 3, 0);
    settings->addWidget(ComboBox3, 3, 1);
    auto* restrictions = new QVBoxLayout;
    restrictions->addWidget(CheckBox1);
    restrictions->addWidget(CheckBox2);
    restrictions->addWidget(CheckBox3);
    restrictions->addWidget(RadioButton4);
    restrictions->addWidget(RadioButton5);
    auto* names = new QVBoxLayout;
    names->addWidget(new QLabel(NM(100098115), this));
    names->addWidget(RadioButton1);
    names->addWidget(RadioButton2);
    names->addWidget(RadioButton3);
    names->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(settings);
    top->addSpacing(16);
    top->addLayout(restrictions);
    top->addSpacing(16);
    top->addLayout(names);
    top->addStretch();
    auto* octaves = new QHBoxLayout;
    octaves->addWidget(Label4, 1);
    octaves->addWidget(Label5, 1);
    auto* play = new QHBoxLayout;
    play->addWidget(SpeedButton1);
    play->addWidget(SpeedButton2);
    play->addWidget(SpeedButton3);
    play->addWidget(SpeedButton4);
    play->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(LabelResult, 1);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(play);
    layout->addLayout(octaves);
    layout->addWidget(Keyboard);
    layout->addLayout(answerRow);
    layout->addLayout(bottom);

    apply(EarTrainingSettings::load(settingsFile));
}

void TForm30::apply(const EarTrainingSettings& s) {
    // With m_loading set, none of the setters below triggers NacistKlapky; the single call at the
    // end works from the complete settings.
    m_loading = true;
    ComboBox1->setCurrentIndex(s.difficulty);
    ComboBox2->setCurrentIndex(s.octave);
    Edit1->setText(QString::number(s.speed));
    ComboBox3->setCurrentIndex(s.instrument);
    CheckBox1->setChecked(s.oneOctave);
    CheckBox2->setChecked(s.naturalOnly);
    (s.naming == 1 ? RadioButton2 : s.naming == 2 ? RadioButton3 : RadioButton1)->setChecked(true);
    CheckBox3->setChecked(s.sorted);
    (s.descending ? RadioButton5 : RadioButton4)->setChecked(true);
    m_loading = false;
    NacistKlapky();
}

EarTrainingSettings TForm30::currentSettings() const {
    EarTrainingSettings s;
    s.difficulty = ComboBox1->currentIndex();
    s.octave = ComboBox2->currentIndex();
    s.speed =
        qBound(EarTrainingSettings::MinSpeed, Edit1->text().toInt(), EarTrainingSettings::MaxSpeed);
    s.instrument = ComboBox3->currentIndex();
    s.oneOctave = CheckBox1->isChecked();
    s.naturalOnly = CheckBox2->isChecked();
    s.naming = RadioButton2->isChecked() ? 1 : RadioButton3->isChecked() ? 2 : 0;
    s.sorted = CheckBox3->isChecked();
    s.descending = RadioButton5->isChecked();
    return s;
}

void TForm30::setKeyNames(const QStringList& names) {
    m_keyNames = TheoryNotes::twelveOrDefault(names);
    NacistKlapky();
}

void TForm30::speedLeft() {
    const QString text = Edit1->text().trimmed();
    // Empty text becomes DefaultSpeed; anything else is clamped, with non-numeric text read as 0
    // first, so text above MaxSpeed becomes MaxSpeed.
    const int value = text.isEmpty() ? EarTrainingSettings::DefaultSpeed
                                     : qBound(EarTrainingSettings::MinSpeed, text.toInt(),
                                              EarTrainingSettings::MaxSpeed);
    if (Edit1->text() != QString::number(value))
        Edit1->setText(QString::number(value));
}

void TForm30::NacistKlapky() {
    m_midi.Stop();
    Shapes();
    // The exercise is dropped, so replay and both hints stay disabled until newExercise creates
    // another.
    m_exercise = {};
    SpeedButton2->setEnabled(false);
    SpeedButton3->setEnabled(false);
    SpeedButton4->setEnabled(false);
    const EarTrainingSettings s = currentSettings();
    m_display = EarTraining::displayNames(s.naming, m_keyNames);
    Keyboard->resetColours();
    // Keys are 0-based here, but EarTraining's helpers take 1-based key numbers, hence key + 1.
    for (int key = 0; key < Keyboard->keyCount(); ++key) {
        Keyboard->setKeyCaption(key, m_display[key]);
        Keyboard->setKeyHint(key, EarTraining::keyDisplay(key + 1, s.octaveNumber(), m_display));
        const bool off =
            (s.naturalOnly && KeyboardStrip::isBlack(key)) || (s.oneOctave && key >= 12);
        Keyboard->setKeyEnabled(key, !off);
    }
    Label4->setText(QString::number(s.octaveNumber()));
    Label5->setText(QString::number(s.octaveNumber() + 1));
    Label4->setVisible(!s.oneOctave);
    Label5->setVisible(!s.oneOctave);
    // The ascending/descending choice matters only for sorted exercises, so it is enabled only
    // while CheckBox3 is checked.
    RadioButton4->setEnabled(s.sorted);
    RadioButton5->setEnabled(s.sorted);
}

void TForm30::Shapes() {
    for (int j = 0; j < EarTrainingSettings::MaxNotes; ++j) {
        QPalette palette = answerKeys[j]->palette();
        palette.setColor(QPalette::Window, Waiting);
        answerKeys[j]->setPalette(palette);
        // Every box returns to the waiting colour, and only as many stay visible as the current
        // exercise has notes.
        answerKeys[j]->setVisible(j < m_exercise.notes().size());
        answerLabels[j]->clear();
    }
    LabelResult->clear();
}

void TForm30::NastaveniZvuku() {
    m_midi.Stop();
    m_midi.SetInstrument(ComboBox3->currentIndex());
    m_midi.SetVolume(95);
    m_midi.SetChannel(0);
    // Whatever is playing stops first; the note duration is 80 for speeds of 80 and above and 50
    // below.
    m_midi.SetDuration(currentSettings().speed >= 80 ? 80 : 50);
}

void TForm30::newExercise() {
    // speedLeft runs first so the edit shows the clamped speed that the exercise is built and
    // played with.
    speedLeft();
    m_exercise = EarTraining::Exercise::make(currentSettings(), m_display, m_random);
    // Shapes comes after the new exercise is stored, so the number of visible boxes matches it.
    Shapes();
    SpeedButton2->setEnabled(true);
    SpeedButton3->setEnabled(true);
    SpeedButton4->setEnabled(true);
    repeat();
}

bool TForm30::repeat() {
    // Returns false without sound when there is no exercise; otherwise it returns the result of
    // PlayString.
    if (m_exercise.isEmpty())
        return false;
    speedLeft();
    NastaveniZvuku();
    // The note string depends on the speed, so a changed speed also applies to a repeat; the
    // string is kept for lastPlayed().
    m_lastPlayed = m_exercise.noteString(currentSettings().speed);
    return m_midi.PlayString(m_lastPlayed);
}

void TForm30::pressKey(int key) {
    // Presses outside 0..keyCount-1 or on disabled keys are ignored before anything plays.
    if (key < 0 || key >= Keyboard->keyCount() || !Keyboard->isKeyEnabled(key))
        return;
    const QString answer = EarTraining::keyAnswer(key + 1, currentSettings().octaveNumber());
    NastaveniZvuku();
    m_lastPlayed = answer;
    m_midi.PlayString(answer);
    // Each accepted press is played and recorded in m_lastPlayed; the answers are redrawn only
    // when press returns true.
    if (m_exercise.press(answer))
        showAnswers();
}

void TForm30::Ukaz() {
    m_exercise.revealAll();
    showAnswers();
}

void TForm30::UkazJeden() {
    m_exercise.revealNext();
    showAnswers();
}

void TForm30::showAnswers() {
    const QList<EarTraining::Note>& notes = m_exercise.notes();
    for (int j = 0; j < notes.size(); ++j) {
        // Boxes only ever turn to the found colour here; they return to the waiting colour only
        // through Shapes.
        if (m_exercise.found(j)) {
            QPalette palette = answerKeys[j]->palette();
            palette.setColor(QPalette::Window, Found);
            answerKeys[j]->setPalette(palette);
        }
        // Names appear only for notes the exercise marks as shown; the rest stay empty.
        answerLabels[j]->setText(m_exercise.shown(j) ? notes[j].display : QString());
    }
    if (m_exercise.solved())
        LabelResult->setText(NM(100098116));
}

void TForm30::reset() {
    // The defaults come from EarTrainingSettings' own initialisers, with the instrument forced to
    // 0; apply then relabels the keyboard once.
    EarTrainingSettings defaults;
    defaults.instrument = 0;
    apply(defaults);
}

void TForm30::showEvent(QShowEvent* event) {
    // Relabels on each showing, so key names set while the dialog was hidden take effect and any
    // earlier exercise is dropped.
    NacistKlapky();
    QDialog::showEvent(event);
}

void TForm30::done(int result) {
    // accept and reject both end in done, so playback stops however the dialog closes.
    m_midi.Stop();
    QDialog::done(result);
}
