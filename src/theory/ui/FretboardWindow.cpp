/*
 * A dialog that shows one row per string over a FretboardPanel: a play button, a note box and an
 * octave box left of the nut, then one clickable label per fret naming its pitch. Changing the
 * instrument (NactiNastroj) and loading the saved settings (NactiNastroj2) both go through layOut.
 * layOut sets the tuning, shows only the instrument's strings and calls NactiRadek to fill the
 * labels; markNote and ZobazStupnice then repaint on top of that. m_loading mutes the signal
 * handlers and change tracking while the code sets boxes itself. m_changed decides whether closing
 * asks to keep the changes.
 */
#include "theory/ui/FretboardWindow.h"

#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "settings/ColorText.h"
#include "settings/LanguageTable.h"
#include "theory/InstrumentNames.h"
#include "theory/MidiGen.h"
#include "theory/ScaleType.h"
#include "theory/TheoryNotes.h"
#include "theory/ui/FretboardPanel.h"
#include "theory/ui/NewScaleWindow.h"
#include "theory/ui/NoteOverviewWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The colours of the scale degrees, root first (00BBGGRR).
constexpr TColor DegreeColours[Scales::Degrees] = {0x55D4FF, 0x00AAFF, 0xFFAAAA, 0xFF7F2A,
                                                   0xFFD400, 0x55FF00, 0x00FFFF, 0x2A00FF,
                                                   0x878787, 0x0055FF};
// The colour given to labels and string boxes that match the note picked in ComboBox8 (see
// markNote).
constexpr TColor MarkColour = 0x0000FF;
// The generator's duration for the window's notes, in ticks.
constexpr int NoteTicks = 100;
// The value placed before the second note of the strum that playAllStrings builds.
constexpr int StringDelay = 120;

// Fills the label's background with the colour and picks black or white text by the colour's grey
// level, so the name stays readable on light and dark marks.
void paintLabel(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, qGray(colour.rgb()) > 128 ? Qt::black : Qt::white);
    label->setPalette(palette);
}

} // namespace

// The controls are built once for MaxStrings strings, whatever the instrument; layOut later hides
// the rows the instrument does not use.
TForm18::TForm18(TMidiGen& midi, const QString& settingsFile, QWidget* parent)
    : QDialog(parent), m_midi(midi), m_settingsFile(settingsFile),
      m_keyNames(TheoryNotes::defaultKeyNames()) {
    setObjectName("Form18");
    setWindowTitle(NM(100000756));

    const auto combo = [this](const QString& name) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        return box;
    };
    const auto button = [this](const QString& name, int text) {
        auto* b = new QPushButton(NM(text), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };

    ComboBox1 = combo("ComboBox1");
    for (int i = 0; i < Fretboard::Instruments; ++i)
        ComboBox1->addItem(NM(Fretboard::instrument(i).nameText));
    ComboBox1->setToolTip(NM(100098040));
    ComboBox9 = combo("ComboBox9");
    ComboBox9->addItems(InstrumentNames());

    Panel1 = new FretboardPanel(this);
    Panel1->setObjectName("Panel1");
    // Each string row is placed at stringY(s) on the panel, so its controls sit on the drawn
    // string. For example, string 0 at y=20 gets 24-pixel boxes from 8 to 32.
    for (int s = 0; s < Fretboard::MaxStrings; ++s) {
        const int y = FretboardPanel::stringY(s);
        auto* play = new QToolButton(Panel1);
        play->setObjectName(QString("SpeedButton%1").arg(s + 1));
        play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        play->setToolTip(NM(100098043));
        play->setGeometry(0, y - 12, 24, 24);
        // Captures the zero-based string index; playString sounds the pitch set by that row's note
        // and octave boxes.
        connect(play, &QToolButton::clicked, this, [this, s] { playString(s); });
        auto* note = new QComboBox(Panel1);
        note->setObjectName(QString("ComboBox%1").arg(s + 2));
        note->setToolTip(NM(100098041));
        note->setGeometry(28, y - 12, 58, 24);
        auto* octave = new QComboBox(Panel1);
        octave->setObjectName(QString("ComboBox%1").arg(s + 10));
        octave->setToolTip(NM(100098042));
        for (int o = 0; o <= Fretboard::MaxOctave; ++o)
            octave->addItem(QString::number(o));
        octave->setGeometry(88, y - 12, 44, 24);
        for (QComboBox* box : {note, octave}) {
            // Retuning a string renames all frets and, with CheckBox1 on, redraws the scale
            // colours. The handler is ignored while m_loading is set, so setCurrentIndex calls
            // made by layOut or setKeyNames neither redraw nor mark the window changed.
            connect(box, &QComboBox::currentIndexChanged, this, [this] {
                if (m_loading)
                    return;
                setChanged();
                NactiRadek();
                if (CheckBox1->isChecked())
                    ZobazStupnice();
            });
        }
        stringPlay.append(play);
        stringNotes.append(note);
        stringOctaves.append(octave);
        for (int k = 1; k <= Fretboard::Frets; ++k) {
            auto* label = new QLabel(Panel1);
            // Labels are numbered string by string: zero-based string s and fret k give s*Frets+k.
            // This is one more than the fretLabels index that fretLabel computes as
            // (string-1)*Frets+fret-1.
            label->setObjectName(QString("Label%1").arg(s * Fretboard::Frets + k));
            label->setAutoFillBackground(true);
            label->setAlignment(Qt::AlignCenter);
            // Centred between the fret's wires, 22 by 18 pixels, on the string's line.
            label->setGeometry(FretboardPanel::fretCentre(k) - 11, y - 9, 22, 18);
            label->setCursor(Qt::PointingHandCursor);
            // The filter turns a press on the label into playing the pitch stored on it (see
            // eventFilter).
            label->installEventFilter(this);
            fretLabels.append(label);
        }
    }

    ComboBox8 = combo("ComboBox8");
    ComboBox8->setToolTip(NM(100098045));
    ComboBox16 = combo("ComboBox16");
    ComboBox16->setMinimumContentsLength(24);
    ComboBox16->setProperty("userData", true); // the user's own scale types
    ComboBox17 = combo("ComboBox17");
    ComboBox18 = combo("ComboBox18");
    for (int o = 0; o <= FretboardSettings::MaxScaleOctave; ++o)
        ComboBox18->addItem(QString::number(o));
    Label99 = new QLabel(this);
    Label99->setObjectName("Label99");
    QFont big = Label99->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    Label99->setFont(big);
    CheckBox1 = new QCheckBox(NM(100098046), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox2 = new QCheckBox(NM(100098047), this);
    CheckBox2->setObjectName("CheckBox2");

    Button1 = button("Button1", 100098044);
    Button2 = button("Button2", 100098048);
    Button3 = button("Button3", 100098049);
    Button4 = button("Button4", 100098050);
    Button5 = button("Button5", 100098051);
    Button6 = button("Button6", 100098052);
    Button7 = button("Button7", 100098053);
    Button8 = button("Button8", 100000232);
    Button9 = button("Button9", 100001116);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (m_loading)
            return;
        setChanged();
        NactiNastroj();
    });
    // Unlike the other handlers, this one has no m_loading guard, so the generator follows every
    // change of the box. setChanged still ignores changes made while loading.
    connect(ComboBox9, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_midi.Stop();
        m_midi.SetInstrument(index);
        setChanged();
    });
    // Uses activated rather than currentIndexChanged, so only a user's pick marks notes; the code
    // can reset ComboBox8 to -1 without calling markNote.
    connect(ComboBox8, &QComboBox::activated, this, &TForm18::markNote);
    for (QComboBox* box : {ComboBox16, ComboBox17, ComboBox18}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (m_loading)
                return;
            setChanged();
            ZobazStupnice();
        });
    }
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { setChanged(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { setChanged(); });
    // Puts the selected instrument's standard tuning back, replacing any custom tuning.
    connect(Button1, &QPushButton::clicked, this, [this] {
        setChanged();
        NactiNastroj();
    });
    connect(Button2, &QPushButton::clicked, this, &TForm18::playAllStrings);
    // Repaints the scale first, then works out the same scale again from the root, type and octave
    // boxes and plays its note string.
    connect(Button3, &QPushButton::clicked, this, [this] {
        ZobazStupnice();
        Prehraj(Scales::showScale(ComboBox17->currentIndex(),
                                  Scales::readSteps(ComboBox16->currentText()), m_keyNames,
                                  ComboBox18->currentIndex())
                    .playString);
    });
    connect(Button4, &QPushButton::clicked, this, &TForm18::newScale);
    connect(Button5, &QPushButton::clicked, this, &TForm18::deleteScale);
    connect(Button6, &QPushButton::clicked, this, &TForm18::showOverview);
    connect(Button7, &QPushButton::clicked, this, &TForm18::chooseColour);
    // After Save, changed() reports false, and done receives Accepted, so no question is asked.
    connect(Button8, &QPushButton::clicked, this, [this] {
        m_changed = false;
        accept();
    });
    connect(Button9, &QPushButton::clicked, this, &TForm18::reject);

    // Layout: instrument row, fretboard, note marking, scale rows, buttons.
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(NM(100098040), this));
    top->addWidget(ComboBox1);
    top->addWidget(Button1);
    top->addStretch();
    top->addWidget(new QLabel(NM(100098056), this));
    top->addWidget(ComboBox9);
    top->addWidget(Button7);
    auto* mark = new QHBoxLayout;
    mark->addWidget(new QLabel(NM(100098045), this));
    mark->addWidget(ComboBox8);
    mark->addStretch();
    mark->addWidget(Button2);
    auto* scale = new QHBoxLayout;
    scale->addWidget(new QLabel(NM(100098057), this));
    scale->addWidget(ComboBox17);
    scale->addWidget(new QLabel(NM(100098058), this));
    scale->addWidget(ComboBox16, 1);
    scale->addWidget(new QLabel(NM(100098059), this));
    scale->addWidget(ComboBox18);
    scale->addWidget(Button3);
    auto* scaleEdit = new QHBoxLayout;
    scaleEdit->addWidget(Label99, 1);
    scaleEdit->addWidget(Button4);
    scaleEdit->addWidget(Button5);
    auto* options = new QHBoxLayout;
    options->addWidget(CheckBox1);
    options->addWidget(CheckBox2);
    options->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button6);
    buttons->addStretch();
    buttons->addWidget(Button8);
    buttons->addWidget(Button9);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Panel1);
    layout->addLayout(mark);
    layout->addLayout(scale);
    layout->addLayout(scaleEdit);
    layout->addLayout(options);
    layout->addLayout(buttons);

    // Fills the note boxes and the name and pitch lists from the default key names, so the window
    // works before a caller supplies its own names.
    setKeyNames(m_keyNames);
}

TForm18::~TForm18() = default;

// Refills every string note box and ComboBox17 with the new names, keeping each box's index, so a
// tuning or root survives a switch of naming. ComboBox8 is left with nothing selected. m_loading
// keeps these index changes from firing the handlers. The name and pitch lists are then rebuilt
// from the new names.
void TForm18::setKeyNames(const QStringList& names) {
    m_keyNames = TheoryNotes::twelveOrDefault(names);
    m_loading = true;
    for (QComboBox* box : stringNotes + QVector<QComboBox*>{ComboBox8, ComboBox17}) {
        const int index = box->currentIndex();
        box->clear();
        box->addItems(m_keyNames);
        box->setCurrentIndex(box == ComboBox8 ? -1 : qMax(0, index));
    }
    m_names = Fretboard::nameList(m_keyNames);
    m_pitches = Fretboard::pitchList(m_keyNames);
    m_loading = false;
}

int TForm18::visibleStrings() const {
    // The string count comes from the instrument table entry selected in ComboBox1.
    return Fretboard::instrument(ComboBox1->currentIndex()).strings;
}

// Takes a 1-based string and fret. QVector::value returns nullptr for an index outside the vector.
QLabel* TForm18::fretLabel(int string, int fret) const {
    return fretLabels.value((string - 1) * Fretboard::Frets + fret - 1);
}

int TForm18::pitchOfString(int string) const {
    return Fretboard::pitchIndex(stringNotes[string]->currentIndex(),
                                 stringOctaves[string]->currentIndex());
}

// Applies an instrument and its per-string notes and octaves with m_loading set. The instrument
// index is clamped into the table, so -1 becomes 0. Rows beyond the instrument's string count are
// hidden but keep their values, and the panel is told how many strings to draw. After loading
// ends, the fret names and, if automatic scales are on, the scale colours are refreshed.
void TForm18::layOut(int instrument, const std::array<int, 6>& notes,
                     const std::array<int, 6>& octaves) {
    m_loading = true;
    ComboBox1->setCurrentIndex(qBound(0, instrument, Fretboard::Instruments - 1));
    const int strings = visibleStrings();
    for (int s = 0; s < Fretboard::MaxStrings; ++s) {
        const bool shown = s < strings;
        stringNotes[s]->setCurrentIndex(notes[std::size_t(s)]);
        stringOctaves[s]->setCurrentIndex(octaves[std::size_t(s)]);
        stringNotes[s]->setVisible(shown);
        stringOctaves[s]->setVisible(shown);
        stringPlay[s]->setVisible(shown);
        for (int k = 1; k <= Fretboard::Frets; ++k)
            fretLabel(s + 1, k)->setVisible(shown);
    }
    Panel1->setStrings(strings);
    m_loading = false;
    // The name and pitch lists are rebuilt before NactiRadek reads them.
    m_names = Fretboard::nameList(m_keyNames);
    m_pitches = Fretboard::pitchList(m_keyNames);
    m_midi.SetInstrument(ComboBox9->currentIndex());
    NactiRadek();
    if (CheckBox1->isChecked())
        ZobazStupnice();
}

// Stops the sound and lays out the standard tuning of the selected instrument.
void TForm18::NactiNastroj() {
    m_midi.Stop();
    const FretboardInstrument& standard = Fretboard::instrument(ComboBox1->currentIndex());
    layOut(ComboBox1->currentIndex(), standard.notes, standard.octaves);
}

// The order matters. Key names come first so the boxes hold names, then the saved colour, sound
// and scale choices, then layOut with the saved tuning, so NactiRadek and ZobazStupnice see the
// loaded scale. m_changed is cleared last, so opening alone never counts as a change.
void TForm18::NactiNastroj2() {
    setKeyNames(m_keyNames);
    NactiUlozeneNastaveni();
    const FretboardSettings s = FretboardSettings::load(m_settingsFile);
    layOut(s.instrument, s.notes, s.octaves);
    m_changed = false;
}

void TForm18::NactiUlozeneNastaveni() {
    m_loading = true;
    Label99->clear();
    const FretboardSettings s = FretboardSettings::load(m_settingsFile);
    m_colourName = s.colour;
    // When StringToColor cannot read the saved name it yields no value, and the fixed fallback
    // colour is used.
    Panel1->setColour(toQColor(StringToColor(s.colour).value_or(0x008000)));
    ComboBox9->setCurrentIndex(s.midiInstrument);
    m_midi.SetInstrument(s.midiInstrument);
    m_midi.SetDuration(NoteTicks);
    m_midi.SetVolume(95);
    m_midi.SetChannel(0);
    CheckBox1->setChecked(s.autoScale);
    CheckBox2->setChecked(s.autoSongKey);
    // With automatic song key on and a callback set, the song's key replaces the saved root, but
    // only when it is 0..11; for example, -1 or 12 keeps s.scaleRoot.
    const int songKey = s.autoSongKey && m_songKey ? m_songKey() : -1;
    ComboBox17->setCurrentIndex(songKey >= 0 && songKey < 12 ? songKey : s.scaleRoot);
    ComboBox18->setCurrentIndex(s.scaleOctave);
    ComboBox16->clear();
    ComboBox16->addItems(s.scaleTypes);
    // An empty saved list leaves no scale type selected.
    ComboBox16->setCurrentIndex(s.scaleTypes.isEmpty() ? -1 : s.scaleType);
    ComboBox8->setCurrentIndex(-1);
    m_loading = false;
}

// White means no highlight: the style sheet is removed and the box looks normal. Any other colour
// sets the background, with black or white text chosen by grey level.
void TForm18::paintStringBox(QComboBox* box, const QColor& colour) {
    box->setStyleSheet(
        colour == Qt::white
            ? QString()
            : QString("QComboBox { background: %1; color: %2 }")
                  .arg(colour.name(), qGray(colour.rgb()) > 128 ? "black" : "white"));
}

// Resets every string-box highlight and stops the sound. For each visible string it then writes,
// per fret, the name and pitch tooltip found in m_names and m_pitches at that fret's pitch, and
// stores the pitch as a property for eventFilter. A pitch outside the lists gives empty text
// through QStringList::value. Finally every label, hidden or not, is painted in the board colour,
// which clears earlier note or scale marks.
void TForm18::NactiRadek() {
    for (QComboBox* box : stringNotes)
        paintStringBox(box, Qt::white);
    m_midi.Stop();
    const int strings = visibleStrings();
    for (int s = 0; s < strings; ++s) {
        const auto pitches = Fretboard::fretPitches(stringNotes[s]->currentIndex(),
                                                    stringOctaves[s]->currentIndex());
        for (int k = 1; k <= Fretboard::Frets; ++k) {
            QLabel* label = fretLabel(s + 1, k);
            const int pitch = pitches[std::size_t(k - 1)];
            label->setText(m_names.value(pitch));
            label->setToolTip(m_pitches.value(pitch));
            label->setProperty("pitch", pitch);
        }
    }
    for (QLabel* label : fretLabels)
        paintLabel(label, Panel1->colour());
}

// Starts from plain labels, then marks each visible label whose text equals the chosen note's
// text, and the note boxes of visible strings set to that name. Index -1 (nothing chosen) only
// clears.
void TForm18::markNote(int index) {
    NactiRadek();
    if (index < 0)
        return;
    const QString name = ComboBox8->itemText(index);
    for (QLabel* label : fretLabels)
        if (label->isVisibleTo(this) && label->text() == name)
            paintLabel(label, toQColor(MarkColour));
    for (int s = 0; s < visibleStrings(); ++s)
        if (stringNotes[s]->currentText() == name)
            paintStringBox(stringNotes[s], toQColor(MarkColour));
}

// Parses the scale type text into steps and reports a bad character or missing brackets only when
// the type list is not empty. It then builds the scale from the root, steps and octave, and shows
// the scale's line of text. Each fret label is first painted white and, if its name matches a
// degree, repainted in that degree's colour; matching string boxes get the same colour.
void TForm18::ZobazStupnice() {
    NactiRadek();
    Scales::StepError error = Scales::StepError::None;
    const QString type = ComboBox16->currentText();
    const auto steps = Scales::readSteps(type, &error);
    if (ComboBox16->count() > 0 && error == Scales::StepError::BadCharacter)
        SMS(NM(100000758));
    else if (ComboBox16->count() > 0 && error == Scales::StepError::NoBrackets)
        SMS(NM(100000759));
    const Scales::Scale scale = Scales::showScale(ComboBox17->currentIndex(), steps, m_keyNames,
                                                  ComboBox18->currentIndex());
    Label99->setText(scale.line);
    // The first degree whose name matches gives the colour.
    const auto colourOf = [&](const QString& name) -> std::optional<QColor> {
        for (int k = 0; k < Scales::Degrees; ++k) {
            const int pitch = scale.pitch[std::size_t(k)];
            // Degrees with a negative pitch are skipped.
            if (pitch >= 0 && m_names.value(pitch) == name)
                return toQColor(DegreeColours[k]);
        }
        return std::nullopt;
    };
    for (QLabel* label : fretLabels) {
        paintLabel(label, Qt::white);
        if (const auto colour = colourOf(label->text()))
            paintLabel(label, *colour);
    }
    for (int s = 0; s < visibleStrings(); ++s)
        if (const auto colour = colourOf(stringNotes[s]->currentText()))
            paintStringBox(stringNotes[s], *colour);
}

// Returns whatever the generator's PlayString returns.
bool TForm18::Prehraj(const QString& notes) {
    return m_midi.PlayString(notes);
}

void TForm18::playString(int string) {
    Prehraj(Fretboard::playedNote(pitchOfString(string)));
}

// Strums from the highest-index visible string down to string 0. Six strings give
// "n5,D;n4,n3,n2,n1,n0", where D is StringDelay; a single string gets no delay.
void TForm18::playAllStrings() {
    QStringList notes;
    for (int s = visibleStrings() - 1; s >= 0; --s)
        notes += Fretboard::playedNote(pitchOfString(s));
    // The second item carries the delay for all that follow.
    if (notes.size() > 1)
        notes[1] = QString::number(StringDelay) + ';' + notes[1];
    Prehraj(notes.join(','));
}

// A type accepted in TForm25 is appended and selected. Selecting it marks the window changed and
// redraws the scale through the combo handler and the explicit call.
void TForm18::newScale() {
    TForm25 dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ComboBox16->addItem(dialog.scaleType());
    setChanged();
    ComboBox16->setCurrentIndex(ComboBox16->count() - 1);
    ZobazStupnice();
}

void TForm18::deleteScale() {
    if (ComboBox16->currentIndex() < 0)
        return;
    // The default answer is No; only an explicit Yes deletes.
    if (MujMessageDlg(NM(100000760), NM(100000761), MsgType::Confirmation,
                      MsgButton::Yes | MsgButton::No, MsgResult::No) != MsgResult::Yes)
        return;
    // The index-change handler is muted while the type is removed and the first remaining type, or
    // none, is selected. The change flag and one redraw follow.
    m_loading = true;
    ComboBox16->removeItem(ComboBox16->currentIndex());
    ComboBox16->setCurrentIndex(ComboBox16->count() > 0 ? 0 : -1);
    m_loading = false;
    m_changed = true;
    ZobazStupnice();
}

// A cancelled dialog returns no value and changes nothing. The colour is kept as a name for the
// settings and as the panel colour. The labels are then repainted, keeping the note mark if one is
// selected.
void TForm18::chooseColour() {
    const auto colour = Dialogs::instance().chooseColor(Panel1->colour(), NM(100098053));
    if (!colour)
        return;
    m_colourName = ColorToString(fromQColor(*colour));
    Panel1->setColour(*colour);
    setChanged();
    if (ComboBox8->currentIndex() >= 0)
        markNote(ComboBox8->currentIndex());
    else
        NactiRadek();
}

// The overview is created once with this dialog as its parent and reused; show and raise bring it
// to the front.
void TForm18::showOverview() {
    if (!m_overview)
        m_overview = new TForm23(this);
    m_overview->show();
    m_overview->raise();
}

// Collects what is saved. The tuning comes from all MaxStrings rows, hidden ones included.
// scaleType is clamped to 0 when no type is selected. The scale types are kept in list order.
FretboardSettings TForm18::currentSettings() const {
    FretboardSettings s;
    s.instrument = ComboBox1->currentIndex();
    s.colour = m_colourName;
    s.midiInstrument = ComboBox9->currentIndex();
    for (int i = 0; i < Fretboard::MaxStrings; ++i) {
        s.notes[std::size_t(i)] = stringNotes[i]->currentIndex();
        s.octaves[std::size_t(i)] = stringOctaves[i]->currentIndex();
    }
    s.scaleRoot = ComboBox17->currentIndex();
    s.scaleOctave = ComboBox18->currentIndex();
    s.scaleType = qMax(0, ComboBox16->currentIndex());
    s.autoScale = CheckBox1->isChecked();
    s.autoSongKey = CheckBox2->isChecked();
    for (int i = 0; i < ComboBox16->count(); ++i)
        s.scaleTypes += ComboBox16->itemText(i);
    return s;
}

// A press on a fret label plays the pitch stored on it, and the event is consumed. All other
// events go to the default filter.
bool TForm18::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto* label = qobject_cast<QLabel*>(watched); label && fretLabels.contains(label)) {
            Prehraj(Fretboard::playedNote(label->property("pitch").toInt()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Every close path stops the sound. Closing without Save while changes are pending asks the user,
// and Yes turns the result into Accepted, as Save would. The note overview closes along with this
// dialog.
void TForm18::done(int result) {
    m_midi.Stop();
    if (result != QDialog::Accepted && m_changed &&
        MujMessageDlgProExit(NM(100000756), NM(100000757), MsgType::Confirmation,
                             MsgButton::Yes | MsgButton::No, MsgResult::Yes) == MsgResult::Yes)
        result = QDialog::Accepted;
    if (m_overview)
        m_overview->close();
    QDialog::done(result);
}
