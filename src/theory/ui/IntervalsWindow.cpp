/*
 * An interval and chord dialog. A table of Intervals::rows lists the semitones, group, name and
 * the tone each interval reaches from the first tone in ComboBox1. Rows are marked by clicking, by
 * keys on the keyboard strip, by picking a saved scale type, or by building a chord type from
 * ComboBox3 and the major or minor buttons. After marking, Prepocitej fills the count column,
 * ObarvitKlavesu colours the keys and HotoveAkordy names the chord; building a chord also plays
 * it. NactiZaznamy refills the table and clears all marks whenever the naming options or the first
 * tone change.
 */
#include "theory/ui/IntervalsWindow.h"

#include "platform/Messages.h"
#include "settings/LanguageTable.h"
#include "theory/Fretboard.h"
#include "theory/Intervals.h"
#include "theory/MidiGen.h"
#include "theory/ScaleType.h"
#include "theory/TheoryNotes.h"
#include "theory/ui/KeyboardStrip.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The table columns in order; Columns is their count.
enum Column { Semitones, Group, Name, Count, Tone, Mark, Columns };
const QColor ChosenRow(0xFF, 0xE0, 0x99);
const QColor ChordKey(0x55, 0xAA, 0xFF);
const QColor RootKey(0xFF, 0x80, 0x40);
constexpr int PlayOctave = 4; // the generator's C4 = note 48

} // namespace

TForm29::TForm29(TMidiGen& midi, const QString& settingsFile, QWidget* parent)
    : QDialog(parent), m_midi(midi), m_settingsFile(settingsFile),
      m_keyNames(TheoryNotes::defaultKeyNames()) {
    setObjectName("Form29");
    setWindowTitle(NM(100098070));

    // Every cell gets an item at once, so later code can call item(row, c) directly.
    AdvStringGrid1 = new QTableWidget(Intervals::Rows, Columns, this);
    AdvStringGrid1->setObjectName("AdvStringGrid1");
    AdvStringGrid1->setHorizontalHeaderLabels(
        {NM(100098071), NM(100098072), NM(100098073), NM(100098074), NM(100098075), NM(100098076)});
    AdvStringGrid1->verticalHeader()->hide();
    AdvStringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    AdvStringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    AdvStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AdvStringGrid1->verticalHeader()->setDefaultSectionSize(20);
    for (int row = 0; row < Intervals::Rows; ++row)
        for (int c = 0; c < Columns; ++c)
            AdvStringGrid1->setItem(row, c, new QTableWidgetItem);
    // A click in any cell of a row toggles that row's mark, except while the table is being
    // refilled.
    connect(AdvStringGrid1, &QTableWidget::cellClicked, this, [this](int row) {
        if (!m_reloading)
            VyberRadek(row);
    });

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setMinimumContentsLength(16);
    ComboBox2->setProperty("userData", true); // the names of the user's scale types
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName("ComboBox3");
    RadioButton1 = new QRadioButton(NM(100098079), this);
    RadioButton2 = new QRadioButton(NM(100098080), this);
    RadioButton3 = new QRadioButton(NM(100098081), this);
    RadioButton4 = new QRadioButton(NM(100098086), this);
    RadioButton5 = new QRadioButton(NM(100098087), this);
    int n = 1;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5})
        r->setObjectName(QString("RadioButton%1").arg(n++));
    // Two separate choices: the accidentals and the chord's major or minor.
    auto* accidentals = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        accidentals->addButton(r);
    auto* third = new QButtonGroup(this);
    third->addButton(RadioButton4);
    third->addButton(RadioButton5);
    // Defaults: the window's own key names, and RadioButton4, which SlozAkord reads as not minor.
    RadioButton3->setChecked(true);
    RadioButton4->setChecked(true);
    CheckBox1 = new QCheckBox(NM(100098082), this);
    CheckBox1->setObjectName("CheckBox1");
    // Checked, it limits the marks to 7 rows; unchecked, the limit is 18.
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(NM(100098083), this);
    CheckBox2->setObjectName("CheckBox2");
    const auto button = [this](const QString& name, int text) {
        auto* b = new QPushButton(NM(text), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Button1 = button("Button1", 100098084);
    Button2 = button("Button2", 100098088);
    Button3 = button("Button3", 100098089);
    Button4 = button("Button4", 100098090);
    Button5 = button("Button5", 100000228);
    GroupBox1 = new QGroupBox(NM(100098085), this);
    GroupBox1->setObjectName("GroupBox1");
    Label1 = new QLabel(GroupBox1);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(GroupBox1);
    Label2->setObjectName("Label2");
    QFont big = Label1->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    Label1->setFont(big);
    Label2->setFont(big);
    Keyboard = new KeyboardStrip(3, this);
    Keyboard->setObjectName("Keyboard");
    connect(Keyboard, &KeyboardStrip::keyPressed, this, &TForm29::keyPressed);

    // A new first tone rebuilds the table, which clears all marks.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { NactiZaznamy(); });
    // Uses activated, so only a user's pick applies a scale.
    connect(ComboBox2, &QComboBox::activated, this, &TForm29::markScale);
    connect(ComboBox3, &QComboBox::activated, this, [this] { SlozAkord(); });
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { SlozAkord(); });
    connect(RadioButton5, &QRadioButton::clicked, this, [this] { SlozAkord(); });
    // Only the newly checked button reacts, so one change of accidentals reloads the table once.
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                NactiZaznamy();
        });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { NactiZaznamy(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { NactiZaznamy(); });
    connect(Button1, &QPushButton::clicked, this, [this] { NactiZaznamy(); });
    // Builds chord type 0 with the major third; Button3 does the same with the minor third.
    connect(Button2, &QPushButton::clicked, this, [this] {
        ComboBox3->setCurrentIndex(0);
        RadioButton4->setChecked(true);
        SlozAkord();
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        ComboBox3->setCurrentIndex(0);
        RadioButton5->setChecked(true);
        SlozAkord();
    });
    connect(Button4, &QPushButton::clicked, this, &TForm29::playChord);
    connect(Button5, &QPushButton::clicked, this, &TForm29::reject);

    auto* naming = new QVBoxLayout;
    naming->addWidget(RadioButton1);
    naming->addWidget(RadioButton2);
    naming->addWidget(RadioButton3);
    auto* chordBox = new QGridLayout(GroupBox1);
    auto* name = new QHBoxLayout;
    name->addWidget(Label1);
    name->addWidget(Label2);
    name->addStretch();
    chordBox->addLayout(name, 0, 0, 1, 3);
    chordBox->addWidget(new QLabel(NM(100098092), GroupBox1), 1, 0);
    chordBox->addWidget(ComboBox3, 1, 1, 1, 2);
    chordBox->addWidget(RadioButton4, 2, 1);
    chordBox->addWidget(RadioButton5, 2, 2);
    chordBox->addWidget(Button2, 3, 1);
    chordBox->addWidget(Button3, 3, 2);
    chordBox->addWidget(Button4, 4, 1, 1, 2);
    auto* side = new QGridLayout;
    side->addWidget(new QLabel(NM(100098077), this), 0, 0);
    side->addWidget(ComboBox1, 0, 1);
    side->addWidget(new QLabel(NM(100098078), this), 1, 0);
    side->addWidget(ComboBox2, 1, 1);
    side->addLayout(naming, 2, 0, 1, 2);
    side->addWidget(CheckBox1, 3, 0, 1, 2);
    side->addWidget(CheckBox2, 4, 0, 1, 2);
    side->addWidget(Button1, 5, 0, 1, 2);
    side->addWidget(GroupBox1, 6, 0, 1, 2);
    side->setRowStretch(7, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(AdvStringGrid1, 1);
    top->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button5);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(Keyboard);
    layout->addLayout(bottom);

    // The chord list is built first with "X" as its root name. setKeyNames then fills the tones,
    // and its NactiZaznamy rebuilds the list with the real first tone.
    NastavCombo();
    setKeyNames(m_keyNames);
    AdvStringGrid1->resizeColumnsToContents();
    AdvStringGrid1->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    resize(900, 760);
}

// Stores twelve names and refills ComboBox1 with toneNames while its signal is blocked, keeping
// the selected index. The table is then reloaded once, explicitly.
void TForm29::setKeyNames(const QStringList& names) {
    m_keyNames = TheoryNotes::twelveOrDefault(names);
    const int first = qMax(0, ComboBox1->currentIndex());
    {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(toneNames());
        ComboBox1->setCurrentIndex(first);
    }
    NactiZaznamy();
}

// RadioButton1 gives sharp names, RadioButton2 flat names, and otherwise the window's key names
// are used.
QStringList TForm29::toneNames() const {
    if (RadioButton1->isChecked())
        return TheoryNotes::sharpNames();
    if (RadioButton2->isChecked())
        return TheoryNotes::flatNames();
    return m_keyNames;
}

// Each item is the first tone's text plus a chord type's suffix, with "X" when ComboBox1 has no
// text. The previous index is kept, and the signal is blocked so no chord is built.
void TForm29::NastavCombo() {
    const int previous = qMax(0, ComboBox3->currentIndex());
    const QString x = ComboBox1->currentText().isEmpty() ? "X" : ComboBox1->currentText();
    const QSignalBlocker block(ComboBox3);
    ComboBox3->clear();
    for (int t = 0; t < Intervals::ChordTypes; ++t)
        ComboBox3->addItem(x + QString::fromLatin1(Intervals::chordTypes()[t].suffix));
    ComboBox3->setCurrentIndex(previous);
}

// Reloads the saved scale types from the settings file. Item 0 is an empty entry, so item i maps
// to m_scaleTypes[i-1] in markScale.
void TForm29::NactiStupnice() {
    m_scaleTypes = FretboardSettings::load(m_settingsFile).scaleTypes;
    const QSignalBlocker block(ComboBox2);
    ComboBox2->clear();
    ComboBox2->addItem(QString());
    for (const QString& type : m_scaleTypes)
        ComboBox2->addItem(Scales::nameOf(type));
}

// Renames the first-tone items in the current accidental style, keeping the index. Each row then
// gets its semitones, a group name only on the first row of a group, and the tone at the first
// tone plus its semitones, modulo 12; first tone 9 and 5 semitones give names[2]. It finishes by
// rebuilding the chord list, clearing all marks and resetting the keyboard.
void TForm29::NactiZaznamy() {
    m_reloading = true;
    const QStringList names = toneNames();
    {
        // The first-tone box follows the accidental choice.
        const QSignalBlocker block(ComboBox1);
        const int first = qMax(0, ComboBox1->currentIndex());
        for (int i = 0; i < 12 && i < ComboBox1->count(); ++i)
            ComboBox1->setItemText(i, names[i]);
        ComboBox1->setCurrentIndex(first);
    }
    const int first = qMax(0, ComboBox1->currentIndex());
    int lastGroup = 0;
    for (int row = 0; row < Intervals::Rows; ++row) {
        const IntervalRow& r = Intervals::rows()[row];
        AdvStringGrid1->item(row, Semitones)->setText(QString::number(r.semitones));
        AdvStringGrid1->item(row, Group)->setText(r.groupText != lastGroup ? NM(r.groupText) : "");
        lastGroup = r.groupText;
        AdvStringGrid1->item(row, Name)->setText(NM(r.nameText));
        // The double modulo keeps the index in 0..11 even for a negative sum; first tone 0 and -1
        // semitones give 11.
        AdvStringGrid1->item(row, Tone)->setText(names[((first + r.semitones) % 12 + 12) % 12]);
    }
    NastavCombo();
    OdbarvitVse();
    HideKlapky();
    m_reloading = false;
}

// Clears every mark and count, the built chord's tones and both name labels, then recolours the
// keyboard to match.
void TForm29::OdbarvitVse() {
    for (int row = 0; row < Intervals::Rows; ++row)
        setMark(row, false);
    for (int row = 0; row < Intervals::Rows; ++row)
        AdvStringGrid1->item(row, Count)->setText({});
    m_chordTones.clear();
    Label1->clear();
    Label2->clear();
    ObarvitKlavesu();
}

// The "X" in the Mark cell is the only record of whether a row is marked.
bool TForm29::isMarked(int row) const {
    return AdvStringGrid1->item(row, Mark)->text() == "X";
}

// Marking also shades every cell of the row; unmarking restores the default brush.
void TForm29::setMark(int row, bool on) {
    AdvStringGrid1->item(row, Mark)->setText(on ? "X" : "");
    for (int c = 0; c < Columns; ++c)
        AdvStringGrid1->item(row, c)->setBackground(on ? QBrush(ChosenRow) : QBrush());
}

QList<int> TForm29::markedRows() const {
    QList<int> rows;
    for (int row = 0; row < Intervals::Rows; ++row)
        if (isMarked(row))
            rows += row;
    return rows;
}

// Toggles one row and drops any built chord's tones, so the keys follow the marked rows. If a new
// mark goes over the limit (7 with CheckBox1, otherwise 18), it is undone and a message is shown;
// with 7 rows marked, an eighth is refused. The counts, key colours and chord name are then
// refreshed.
void TForm29::VyberRadek(int row) {
    if (row < 0 || row >= Intervals::Rows)
        return;
    const bool marking = !isMarked(row);
    setMark(row, marking);
    m_chordTones.clear();
    const int limit = CheckBox1->isChecked() ? 7 : 18;
    if (marking && markedRows().size() > limit) {
        setMark(row, false);
        SMS(NM(CheckBox1->isChecked() ? 100000980 : 100000981));
    }
    Prepocitej();
    ObarvitKlavesu();
    HotoveAkordy();
}

// Passes the marked flags to Intervals::stepsOfMarked and writes each row's result; a negative
// value leaves the cell empty.
void TForm29::Prepocitej() {
    QList<bool> marked;
    for (int row = 0; row < Intervals::Rows; ++row)
        marked += isMarked(row);
    const QList<int> steps = Intervals::stepsOfMarked(marked);
    for (int row = 0; row < Intervals::Rows; ++row)
        AdvStringGrid1->item(row, Count)
            ->setText(steps[row] < 0 ? QString() : QString::number(steps[row]));
}

void TForm29::HideKlapky() {
    // Keys from a semitone below the first tone to its octave stand for intervals.
    const int first = qMax(0, ComboBox1->currentIndex());
    const QStringList names = toneNames();
    for (int key = 0; key < Keyboard->keyCount(); ++key) {
        const int semitones = key - first;
        // Keys outside that span are disabled.
        Keyboard->setKeyEnabled(key, semitones >= -1 && semitones <= 12);
        Keyboard->setKeyCaption(key, names[key % 12]);
        // The key one below the first tone maps to row 2, keys from the first tone to its octave
        // map through rowOfSemitone, and other keys get no hint. With first tone 3: key 2 gives
        // row 2, key 10 gives rowOfSemitone(7), key 16 gives nothing.
        const int row = semitones == -1                     ? 2
                        : semitones >= 0 && semitones <= 12 ? Intervals::rowOfSemitone(semitones)
                                                            : -1;
        Keyboard->setKeyHint(key, row < 0 ? QString()
                                          : NM(Intervals::rows()[row].nameText) + " (" +
                                                names[key % 12] + ")");
    }
}

// Uses the built chord's tones if there are any, otherwise the semitones of the marked rows. Each
// is offset by the first tone, and semitone 0 gets the root colour.
void TForm29::ObarvitKlavesu() {
    Keyboard->resetColours();
    const int first = qMax(0, ComboBox1->currentIndex());
    QList<int> tones = m_chordTones;
    if (tones.isEmpty())
        for (int row : markedRows())
            tones += Intervals::rows()[row].semitones;
    for (int semitones : tones)
        Keyboard->setKeyColour(first + semitones, semitones == 0 ? RootKey : ChordKey);
}

// No marks clears both labels. An unmatched set shows a fixed text after the first tone; a match
// shows the first tone and the chord suffix.
void TForm29::HotoveAkordy() {
    const auto match = Intervals::nameChord(markedRows());
    if (markedRows().isEmpty()) {
        Label1->clear();
        Label2->clear();
        return;
    }
    Label1->setText(ComboBox1->currentText());
    if (!match) {
        Label2->setText(NM(100098091));
        return;
    }
    Label2->setText(Intervals::chordSuffix(match->type, match->minor));
    if (CheckBox2->isChecked()) {
        // "Automatické přepínání": the chord box follows the marked chord.
        ComboBox3->setCurrentIndex(match->type);
        (match->minor ? RadioButton5 : RadioButton4)->setChecked(true);
    }
}

// Replaces all marks with the rows of the chosen chord type and third, keeps its tones for key
// colours and playing, names the chord, then plays it. m_reloading covers the rebuild so cell
// clicks are ignored.
void TForm29::SlozAkord() {
    const int type = qMax(0, ComboBox3->currentIndex());
    const bool minor = RadioButton5->isChecked();
    m_reloading = true;
    OdbarvitVse();
    for (int row : Intervals::chordRows(type, minor))
        setMark(row, true);
    // Set after OdbarvitVse, which empties it.
    m_chordTones = Intervals::chordTones(type, minor);
    Prepocitej();
    ObarvitKlavesu();
    Label1->setText(ComboBox1->currentText());
    Label2->setText(Intervals::chordSuffix(type, minor));
    m_reloading = false;
    playChord();
}

// Index 0 (the empty entry) and indexes out of range are ignored. Steps are summed into semitones
// from the first tone; zero steps and sums past 12 are skipped, and each row is kept once. Steps
// 2,2,1,2,2,2,1 give 0,2,4,5,7,9,11,12.
void TForm29::markScale(int index) {
    if (index <= 0 || index > m_scaleTypes.size())
        return;
    m_reloading = true;
    OdbarvitVse();
    const auto steps = Scales::readSteps(m_scaleTypes[index - 1]);
    const int limit = CheckBox1->isChecked() ? 7 : 18;
    int sum = 0;
    QList<int> rows{Intervals::rowOfSemitone(0)};
    for (int step : steps) {
        sum += step;
        if (step == 0 || sum > 12)
            continue;
        const int row = Intervals::rowOfSemitone(sum);
        if (!rows.contains(row))
            rows += row;
    }
    // The octave repeats the first tone; it is marked only while the limit allows.
    for (int row : rows) {
        // Rows are marked in order until the limit is reached. With the limit at 7, the example
        // above marks 0 to 11 and drops 12 without a message.
        if (markedRows().size() >= limit) {
            if (Intervals::rows()[row].semitones != 12)
                SMS(NM(CheckBox1->isChecked() ? 100000980 : 100000981));
            break;
        }
        setMark(row, true);
    }
    Prepocitej();
    ObarvitKlavesu();
    HotoveAkordy();
    m_reloading = false;
}

// Every key sounds at PlayOctave. Only keys from one below the first tone to its octave toggle a
// row, using the same mapping as HideKlapky.
void TForm29::keyPressed(int key) {
    const int first = qMax(0, ComboBox1->currentIndex());
    const int semitones = key - first;
    m_midi.PlayString(TheoryNotes::generatorNote(key + 12 * PlayOctave));
    if (semitones == -1)
        VyberRadek(2);
    else if (semitones >= 0 && semitones <= 12)
        VyberRadek(Intervals::rowOfSemitone(semitones));
}

// Takes its tones as ObarvitKlavesu does, shifts them by the first tone and PlayOctave, drops
// duplicates and plays them as one comma-joined string. Returns false when there is nothing to
// play or PlayString returns false.
bool TForm29::playChord() {
    const int first = qMax(0, ComboBox1->currentIndex());
    QList<int> tones = m_chordTones;
    if (tones.isEmpty())
        for (int row : markedRows())
            tones += Intervals::rows()[row].semitones;
    QStringList notes;
    for (int semitones : tones) {
        const QString note = TheoryNotes::generatorNote(first + semitones + 12 * PlayOctave);
        if (!notes.contains(note))
            notes += note;
    }
    return !notes.isEmpty() && m_midi.PlayString(notes.join(','));
}

// The chord name as shown, the first tone followed by the suffix; empty when the labels are
// cleared.
QString TForm29::chordName() const {
    return Label1->text() + Label2->text();
}

// Each showing sets the shared generator to this window's sound settings and reloads the saved
// scale types from the settings file.
void TForm29::showEvent(QShowEvent* event) {
    m_midi.Stop();
    m_midi.SetInstrument(0);
    m_midi.SetDuration(150);
    m_midi.SetVolume(95);
    m_midi.SetChannel(0);
    NactiStupnice();
    QDialog::showEvent(event);
}

// Every close path stops the sound.
void TForm29::done(int result) {
    m_midi.Stop();
    QDialog::done(result);
}
