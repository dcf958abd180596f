/*
 * A dialog for editing chord banks. The left area picks the instrument's bank, searches it by name
 * and lists its rows, the middle areas show big and small diagrams, and the right area edits the
 * name, a six-by-six box grid (one ticked row per string gives its fret digit), the base fret and
 * the hide mark. Loading a row fills the editor, user edits mark it unsaved, and saving writes,
 * sorts and saves the bank, then finds the chord again by its content. m_loading and m_selecting
 * keep programmatic row changes from reloading the editor, and m_preview turns the dialog into a
 * popup that shows only a diagram.
 */
#include "chords/ui/ChordsWindow.h"

#include "chords/ChordPlayer.h"
#include "platform/Messages.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/ColorText.h"
#include "settings/LanguageTable.h"
#include "settings/ProgramColors.h"
#include "settings/ProtectedIni.h"
#include "settings/ui/ApplyProgramColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Fixed widths of the four areas, which are laid out side by side.
constexpr int ListWidth = 177, BigWidth = 216, SmallWidth = 100, EditorWidth = 218;
// The settings section that holds the "DatabazeAkordu" bank index and the "BarvaAkordList"
// selection color.
const char Section[] = "Nastaveni";

QWidget* fixedArea(QWidget* parent, int width, const char* name) {
    auto* area = new QWidget(parent);
    area->setObjectName(name);
    area->setFixedWidth(width);
    return area;
}

// text is a message number passed to NM.
QPushButton* button(QWidget* parent, int text, const char* name) {
    auto* b = new QPushButton(NM(text), parent);
    b->setObjectName(name);
    return b;
}

} // namespace

TForm17::TForm17(const QString& settingsFile, QWidget* parent)
    : QDialog(parent), m_settingsFile(settingsFile) {
    setObjectName("Form17");
    setWindowTitle(NM(100000683));
    buildLayout();
    NacteniDatabazeAkordu();
}

TForm17::~TForm17() = default;

void TForm17::buildLayout() {
    m_listArea = fixedArea(this, ListWidth, "PanelList");
    ComboBox2 = new QComboBox(m_listArea);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setToolTip(NM(100001655));
    Edit2 = new QLineEdit(m_listArea);
    Edit2->setObjectName("Edit2");
    Edit2->setToolTip(NM(100001654));
    AdvStringGrid1 = new StringGrid(m_listArea);
    AdvStringGrid1->setObjectName("AdvStringGrid1");
    // The grid views the bank's model directly, so writes, sorts and removals in the bank appear
    // in the list without copying.
    AdvStringGrid1->setStringModel(&m_bank.model());
    auto* list = new QVBoxLayout(m_listArea);
    list->setContentsMargins(2, 2, 2, 2);
    list->addWidget(ComboBox2);
    list->addWidget(Edit2);
    list->addWidget(AdvStringGrid1, 1);

    m_bigArea = fixedArea(this, BigWidth, "PanelBig");
    ImageBig = new QLabel(m_bigArea);
    ImageBig->setObjectName("ImageBig");
    ImageBig->setFixedSize(ChordDiagram::sizeOf(DiagramSize::Big));
    auto* big = new QVBoxLayout(m_bigArea);
    big->addWidget(ImageBig, 0, Qt::AlignHCenter | Qt::AlignTop);
    big->addStretch();

    m_smallArea = fixedArea(this, SmallWidth, "PanelSmall");
    ImageSmall = new QLabel(m_smallArea);
    ImageSmall->setObjectName("ImageSmall");
    ImageSmall->setFixedSize(ChordDiagram::sizeOf(DiagramSize::Small));
    ButtonSmallPlay = button(m_smallArea, 100000681, "ButtonSmallPlay");
    auto* small = new QVBoxLayout(m_smallArea);
    small->setContentsMargins(2, 2, 2, 2);
    small->addWidget(ImageSmall, 0, Qt::AlignHCenter);
    small->addWidget(ButtonSmallPlay);
    small->addStretch();
    // Stays hidden except in the small preview.
    m_smallArea->hide(); // shown only by the small preview
    for (QWidget* area : {m_bigArea, m_smallArea}) {
        area->setAutoFillBackground(true);
        QPalette palette = area->palette();
        palette.setColor(QPalette::Window, Qt::white);
        area->setPalette(palette);
    }

    m_editorArea = fixedArea(this, EditorWidth, "PanelEditor");
    auto* nameLabel = new QLabel(NM(100000676) + u':', m_editorArea);
    Edit1 = new QLineEdit(m_editorArea);
    Edit1->setObjectName("Edit1");
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    nutLine = new QLabel(m_editorArea);
    nutLine->setObjectName("LabelNut");
    // boxes[s][r] is string s at fret digit r. Row 0 sits above the nut line in layout row 2, and
    // rows 1 to 5 sit below it in layout rows 3 to 7. The lambda captures s and r, so each box
    // reports its own place.
    for (int s = 0; s < 6; ++s) {
        stringHeaders[std::size_t(s)] = new QLabel(m_editorArea);
        stringHeaders[std::size_t(s)]->setObjectName(QStringLiteral("LabelString%1").arg(s + 1));
        stringHeaders[std::size_t(s)]->setAlignment(Qt::AlignCenter);
        grid->addWidget(stringHeaders[std::size_t(s)], 0, s);
        for (int r = 0; r < 6; ++r) {
            auto* box = new QCheckBox(m_editorArea);
            box->setObjectName(QStringLiteral("CheckBoxS%1R%2").arg(s + 1).arg(r));
            boxes[std::size_t(s)][std::size_t(r)] = box;
            grid->addWidget(box, r == 0 ? 1 : r + 2, s, Qt::AlignCenter);
            connect(box, &QCheckBox::clicked, this, [this, s, r] { boxClicked(s, r); });
        }
    }
    grid->addWidget(nutLine, 2, 0, 1, 6);
    ComboBox1 = new QComboBox(m_editorArea);
    ComboBox1->setObjectName("ComboBox1");
    // Items run "1" to "20" in order, so the index is fret - 1, and the fret is read back with
    // currentText().toInt().
    for (int fret = 1; fret <= 20; ++fret)
        ComboBox1->addItem(QString::number(fret));
    CheckBox37 = new QCheckBox(NM(100006101), m_editorArea);
    CheckBox37->setObjectName("CheckBox37");
    ButtonSave = button(m_editorArea, 100001649, "ButtonSave");
    ButtonCorrect = button(m_editorArea, 100001648, "ButtonCorrect");
    ButtonNew = button(m_editorArea, 100000678, "ButtonNew");
    ButtonDelete = button(m_editorArea, 100000680, "ButtonDelete");
    ButtonPlay = button(m_editorArea, 100000681, "ButtonPlay");
    ButtonClose = button(m_editorArea, 100000228, "ButtonClose");
    auto* editor = new QVBoxLayout(m_editorArea);
    editor->setContentsMargins(4, 4, 4, 4);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(Edit1, 1);
    editor->addLayout(nameRow);
    editor->addLayout(grid);
    auto* fretRow = new QHBoxLayout;
    fretRow->addWidget(new QLabel(NM(100001167) + u':', m_editorArea));
    fretRow->addWidget(ComboBox1, 1);
    editor->addLayout(fretRow);
    editor->addWidget(CheckBox37);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(ButtonSave);
    saveRow->addWidget(ButtonCorrect);
    saveRow->addWidget(ButtonNew);
    editor->addLayout(saveRow);
    editor->addWidget(ButtonDelete);
    auto* playRow = new QHBoxLayout;
    playRow->addWidget(ButtonPlay);
    playRow->addWidget(ButtonClose);
    editor->addLayout(playRow);
    editor->addStretch();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QWidget* area : {m_listArea, m_bigArea, m_smallArea, m_editorArea})
        row->addWidget(area);
    setFixedHeight(340);

    const ProgramColors colors = ProgramColors::load(m_settingsFile);
    NastavitBarvyVzhledu(colors, {this}, {m_bigArea, m_smallArea});
    // A selection color that does not parse falls back to the fixed value.
    const auto selection =
        StringToColor(ReadStringC(m_settingsFile, Section, "BarvaAkordList", "clSkyBlue"));
    AdvStringGrid1->setSelectionColor(toQColor(selection.value_or(0xF0CAA6)));

    connect(ComboBox2, &QComboBox::activated, this, &TForm17::instrumentChanged);
    connect(Edit2, &QLineEdit::textChanged, this, &TForm17::JdiNaAkordFind);
    connect(AdvStringGrid1, &StringGrid::rowChanging, this, &TForm17::rowChanging);
    // textEdited and activated fire only on user action, not on setText or setCurrentIndex, so
    // loading a row into the editor never marks it unsaved.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        NastavNazevAkordu(text, Qt::black, false);
        markUnsaved();
    });
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        StopMidi();
        Udelejnoty();
        markUnsaved();
    });
    connect(CheckBox37, &QCheckBox::clicked, this, [this] { markUnsaved(); });
    // Mode 0 saves as new or into a matching row; mode 1 overwrites the selected row.
    connect(ButtonSave, &QPushButton::clicked, this, [this] { UlozitAkord(0); });
    connect(ButtonCorrect, &QPushButton::clicked, this, [this] { UlozitAkord(1); });
    connect(ButtonNew, &QPushButton::clicked, this, &TForm17::newChord);
    connect(ButtonDelete, &QPushButton::clicked, this, &TForm17::deleteChord);
    connect(ButtonPlay, &QPushButton::clicked, this, &TForm17::PrehrajAkord);
    connect(ButtonSmallPlay, &QPushButton::clicked, this, &TForm17::PrehrajAkord);
    connect(ButtonClose, &QPushButton::clicked, this, &TForm17::reject);
}

void TForm17::NacteniDatabazeAkordu() {
    // Keeps rowChanging from acting while the combo refills and the bank reloads underneath the
    // grid.
    m_loading = true;
    ComboBox2->clear();
    for (const ChordInstrument& instrument : ChordInstrument::all())
        ComboBox2->addItem(instrument.listItem());
    // The stored index picks the instrument, whose own index then sets the combo. The bank is
    // loaded before its model is sized and colored.
    const ChordInstrument& instrument =
        ChordInstrument::byIndex(ReadIntegerC(m_settingsFile, Section, "DatabazeAkordu", 0));
    ComboBox2->setCurrentIndex(instrument.index);
    m_bank.load(instrument);
    // Columns 0 and 2 get width 0, so only columns 1 and 3 show.
    const int widths[4] = {0, 110, 0, 50};
    for (int c = 0; c < 4; ++c)
        m_bank.model().setColumnWidth(c, widths[c]);
    VybarvitNezobrazene();
    // Row 1 is the first chord, because Reloadak treats rows below 1 as no chord.
    selectRow(1);
    NactiGrafikuPodleStrun(instrument.strings);
    Reloadak(1);
    m_loading = false;
}

void TForm17::VybarvitNezobrazene() {
    const QColor grid = ProgramColors::load(m_settingsFile).gridColor();
    StringTableModel& model = m_bank.model();
    // Starting at row 1, hidden chords get the pink background on their name and fret cells and
    // all others get the grid color. The colors follow row numbers, so this must run again after
    // rows change.
    for (int row = 1; row < model.gridRowCount(); ++row) {
        StringTableModel::CellStyle style;
        style.background = m_bank.isHidden(row) ? QColor(255, 185, 185) : grid;
        model.setCellStyle(ChordBank::NameColumn, row, style);
        model.setCellStyle(ChordBank::FretColumn, row, style);
    }
}

void TForm17::selectRow(int row) {
    // Makes rowChanging ignore the row change caused by this selection, so the caller decides
    // whether to reload.
    m_selecting = true;
    AdvStringGrid1->selectGridRow(row);
    // The grid row is converted to the model's row before scrolling, and row 0 is not scrolled to.
    if (row > 0)
        AdvStringGrid1->scrollTo(m_bank.model().index(StringTableModel::modelRowOf(row), 1));
    m_selecting = false;
}

void TForm17::Reloadak(int row) {
    StopMidi();
    // The editor is cleared first, so a row outside 1 to chordCount leaves it empty.
    NovyAkord();
    if (row < 1 || row > m_bank.chordCount())
        return;
    const QString value = m_bank.value(row);
    Edit1->setText(m_bank.name(row));
    NastavNazevAkordu(m_bank.name(row), Qt::black, false);
    const int fretIndex = ComboBox1->findText(m_bank.model().cell(ChordBank::FretColumn, row));
    // A fret text not in the combo (findText gives -1) falls back to index 0, which is fret 1.
    ComboBox1->setCurrentIndex(std::max(0, fretIndex));
    for (int s = 0; s < 6 && s < value.size(); ++s) {
        const QChar c = value[s];
        // Only '0' to '5' tick a box. '6' and other characters leave the string unticked, which
        // GetA reads back as '6'.
        if (c >= u'0' && c <= u'5')
            boxes[std::size_t(s)][std::size_t(c.unicode() - u'0')]->setChecked(true);
    }
    CheckBox37->setChecked(ChordBank::isHiddenValue(value));
    NactiGrafikuPodleStrun(m_bank.instrument().strings);
    Udelejnoty();
    // setChecked and setText emit neither clicked nor textEdited, so resetting the flag here is
    // all that loading needs.
    m_unsaved = false;
}

void TForm17::NovyAkord() {
    StopMidi();
    for (auto& column : boxes)
        for (QCheckBox* box : column)
            box->setChecked(false);
    Edit1->clear();
    NastavNazevAkordu(QString(), Qt::black, false);
    ComboBox1->setCurrentIndex(0);
    CheckBox37->setChecked(false);
    NactiGrafikuPodleStrun(m_bank.instrument().strings);
    Udelejnoty();
    m_unsaved = false;
}

// Each string yields the highest ticked row, or '6' when none is ticked: a string ticked at row 2
// gives '2'. The value always has six characters.
QString TForm17::GetA() const {
    QString value;
    for (const auto& column : boxes) {
        QChar digit = u'6';
        for (int r = 0; r < 6; ++r) {
            if (column[std::size_t(r)]->isChecked())
                digit = QChar(u'0' + r);
        }
        value += digit;
    }
    return value;
}

// Works like a radio group that can be emptied. The box's new state is read, the string's column
// cleared and that state restored, so clicking a ticked box leaves the string not played.
void TForm17::boxClicked(int string, int row) {
    const bool ticked = boxes[std::size_t(string)][std::size_t(row)]->isChecked();
    for (QCheckBox* box : boxes[std::size_t(string)])
        box->setChecked(false);
    boxes[std::size_t(string)][std::size_t(row)]->setChecked(ticked);
    Udelejnoty();
    markUnsaved();
}

void TForm17::Udelejnoty() {
    // Labels are built without H, and ZmenitBnaH then applies the current setting to the labels
    // and the headers together.
    m_notes = ChordNoteRules::notesOf(m_bank.instrument(), GetA(), ComboBox1->currentText().toInt(),
                                      false);
    ZmenitBnaH();
    repaintDiagrams();
}

void TForm17::ZmenitBnaH() {
    // m_namesH is a callback asked on every call; when it is empty, "B" stays "B".
    const bool namesH = m_namesH && m_namesH();
    for (int s = 0; s < 6; ++s) {
        const int tuning = m_bank.instrument().tuning[std::size_t(s)];
        // A negative tuning, meaning a string the instrument lacks, gets an empty header.
        const QString header = tuning >= 0 ? NoteTable::name(tuning) : QString();
        stringHeaders[std::size_t(s)]->setText(namesH ? ChordNoteRules::withH(header) : header);
        if (namesH)
            m_notes.labels[std::size_t(s)] = ChordNoteRules::withH(m_notes.labels[std::size_t(s)]);
    }
}

void TForm17::NastavNazevAkordu(const QString& text, const QColor& color, bool setText) {
    // Stores the caption and color for repaintDiagrams. setText is false when the text came from
    // Edit1 itself, so typing is not overwritten.
    m_diagramName = text;
    m_nameColor = color;
    if (setText)
        Edit1->setText(text);
    repaintDiagrams();
}

void TForm17::NactiGrafikuPodleStrun(int strings) {
    // Only the first two string columns hide on a four-string instrument; the other four stay.
    for (int s = 0; s < 2; ++s) {
        stringHeaders[std::size_t(s)]->setVisible(strings == 6);
        for (QCheckBox* box : boxes[std::size_t(s)])
            box->setVisible(strings == 6);
    }
    // With four columns the nut line is shorter and starts further right.
    nutLine->setText(strings == 6 ? QString(18, u'_') : QString(13, u' ') + QString(10, u'_'));
    repaintDiagrams();
}

// Returns the images last painted by repaintDiagrams.
QImage TForm17::bigDiagram() const {
    return ImageBig->pixmap().toImage();
}

QImage TForm17::smallDiagram() const {
    return ImageSmall->pixmap().toImage();
}

// Paints from the editor's current state, not from the bank, so unsaved edits show at once. It
// runs after every change of name, boxes, fret or string count.
void TForm17::repaintDiagrams() {
    DiagramContent content;
    content.name = m_diagramName;
    content.nameColor = m_nameColor;
    content.value = GetA();
    content.baseFret = ComboBox1->currentText().toInt();
    content.noteLabels = m_notes.labels;
    const ChordInstrument& instrument = m_bank.instrument();
    ImageBig->setPixmap(
        QPixmap::fromImage(ChordDiagram::paint(instrument, content, DiagramSize::Big)));
    ImageSmall->setPixmap(
        QPixmap::fromImage(ChordDiagram::paint(instrument, content, DiagramSize::Small)));
}

void TForm17::UlozitAkord(int mode) {
    StopMidi();
    const QString name = Edit1->text();
    const QString fingering = GetA();
    const int fret = ComboBox1->currentText().toInt();
    if (mode == 1) {
        // Correct rewrites only the selected row, and only while Edit1 still holds that row's
        // name; otherwise it shows a message and writes nothing.
        const int row = AdvStringGrid1->currentGridRow();
        if (row < 1 || name != m_bank.name(row)) {
            SMS(NM(100001647));
            return;
        }
        PridejAkordyDoTabulky(row);
        JdiNaAkord(name, fingering, fret);
        return;
    }
    if (name.isEmpty()) {
        SMS(NM(100000695));
        return;
    }
    if (!ChordBank::isAcceptableName(name)) {
        SMS(NM(100006103));
        return;
    }
    // An exact row is rewritten in place. A twin row makes the user confirm adding a new row, and
    // No drops the edit and loads that twin instead.
    const ChordBank::Scan scan = m_bank.scan(name, fingering, fret);
    if (scan.exact >= 0) {
        PridejAkordyDoTabulky(scan.exact);
    } else if (scan.twin >= 0) {
        const MsgResult answer = MujMessageDlg(NM(100000693), NM(100000694), MsgType::Confirmation,
                                               MsgButton::Yes | MsgButton::No, MsgResult::Yes);
        if (answer != MsgResult::Yes) {
            m_unsaved = false;
            selectRow(scan.twin);
            Reloadak(scan.twin);
            return;
        }
        PridejAkordyDoTabulky(-1);
    } else {
        PridejAkordyDoTabulky(-1);
    }
    // The write sorted the rows, so the chord is found again by its name, fingering and fret.
    JdiNaAkord(name, fingering, fret);
}

// Row -1 appends and any other row is overwritten. The sort reorders rows, so row numbers taken
// before this call are stale afterwards.
void TForm17::PridejAkordyDoTabulky(int row) {
    m_bank.writeRow(row, Edit1->text(), GetA(), CheckBox37->isChecked(),
                    ComboBox1->currentText().toInt());
    m_bank.sort();
    // A failed save leaves m_unsaved as it was.
    if (UlozDatabaziAkordu())
        m_unsaved = false;
}

bool TForm17::UlozDatabaziAkordu() {
    VybarvitNezobrazene();
    return m_bank.save();
}

void TForm17::JdiNaAkord(const QString& name, const QString& fingering, int baseFret) {
    const int row = m_bank.findExact(name, fingering, baseFret);
    // No row with this content leaves the selection unchanged.
    if (row < 0)
        return;
    selectRow(row);
    // After a failed write the editor keeps the chord as unsaved.
    if (!m_unsaved)
        Reloadak(row);
}

void TForm17::JdiNaAkordFind(const QString& text) {
    // The selection goes through rowChanging without m_selecting, so an unsaved chord raises the
    // save question before the found row loads.
    const int row = m_bank.findName(text);
    if (row >= 0 && row != AdvStringGrid1->currentGridRow())
        AdvStringGrid1->selectGridRow(row);
}

void TForm17::askToSaveUnsaved() {
    if (!m_unsaved)
        return;
    // Yes saves exactly as the Save button does, which can raise the twin question too.
    if (MujMessageDlg(NM(100001546), NM(100001547), MsgType::Confirmation,
                      MsgButton::Yes | MsgButton::No, MsgResult::Yes) == MsgResult::Yes)
        UlozitAkord(0);
}

void TForm17::rowChanging(int row) {
    // Ignores the row changes of reloading and of programmatic selections.
    if (m_loading || m_selecting)
        return;
    // With nothing unsaved, a hidden dialog or a preview, the new row simply loads.
    if (!m_unsaved || !isVisible() || m_preview) {
        Reloadak(row);
        return;
    }
    // The question and the save (which sorts the rows) run after the grid has finished
    // changing its row; the chosen chord is then found again by its content.
    const QString name = m_bank.name(row), value = m_bank.value(row).left(6);
    const int fret = m_bank.baseFret(row);
    // The target is captured by content because the save may re-sort the rows before this runs.
    QMetaObject::invokeMethod(
        this,
        [this, name, value, fret] {
            askToSaveUnsaved();
            const int chosen = m_bank.findExact(name, value, fret);
            selectRow(chosen);
            Reloadak(chosen);
        },
        Qt::QueuedConnection);
}

void TForm17::instrumentChanged(int index) {
    StopMidi();
    // Signals are blocked so that clearing the text runs no search in the old bank.
    Edit2->blockSignals(true);
    Edit2->clear();
    Edit2->blockSignals(false);
    // Asks before the index is stored and the bank reloads, so the unsaved chord goes into the
    // bank it was edited in.
    askToSaveUnsaved();
    WriteIntegerC(m_settingsFile, Section, "DatabazeAkordu", index);
    NacteniDatabazeAkordu();
}

void TForm17::newChord() {
    askToSaveUnsaved();
    NovyAkord();
}

void TForm17::deleteChord() {
    StopMidi();
    // Refuses, with a message, when the grid has fewer than three rows.
    if (m_bank.model().gridRowCount() < 3) {
        SMS(NM(100000698));
        return;
    }
    const int row = AdvStringGrid1->currentGridRow();
    if (row < 1)
        return;
    // The dialog's default answer is No.
    if (MujMessageDlg(NM(100000696), NM(100000697) + u' ' + m_bank.name(row) + QStringLiteral(" ?"),
                      MsgType::Confirmation, MsgButton::Yes | MsgButton::No,
                      MsgResult::No) != MsgResult::Yes)
        return;
    // Removing a row can move the grid's selection, and m_selecting stops rowChanging from loading
    // rows meanwhile.
    m_selecting = true;
    m_bank.removeRow(row);
    m_selecting = false;
    m_bank.sort();
    // Deleting the last row selects the new last row; otherwise it selects the chord that moved
    // into the same row number.
    const int next = std::min(row, m_bank.chordCount());
    selectRow(next);
    Reloadak(next);
    if (UlozDatabaziAkordu())
        m_unsaved = false;
}

void TForm17::PrehrajAkord() {
    // Notes are recomputed from the current boxes and fret, so the sound matches what the editor
    // shows.
    Udelejnoty();
    const QString notes = ChordNoteRules::noteString(m_bank.instrument(), m_notes);
    // When every string is not played, a message appears and nothing plays.
    if (notes.isEmpty()) {
        SMS(NM(100000701));
        return;
    }
    // Without a player nothing sounds; otherwise the chord plays on channel 0 at volume 95.
    if (m_player)
        m_player->playNoteString(notes, 0, 95);
}

void TForm17::StopMidi() {
    if (m_player)
        m_player->stop();
}

// Preview off shows the list, the big diagram and the editor. The big preview shows only the big
// diagram at 220 by 340, and the small preview is a tool window of 105 by 170 with the small
// diagram and its play button.
void TForm17::setPreviewMode(bool on, bool big) {
    m_preview = on;
    m_listArea->setVisible(!on);
    m_editorArea->setVisible(!on);
    m_bigArea->setVisible(!on || big);
    m_smallArea->setVisible(on && !big);
    setWindowFlag(Qt::Tool, on && !big);
    if (on && big) {
        setFixedSize(220, 340);
    } else if (on) {
        setFixedSize(105, 170);
    } else {
        // Clears the preview's fixed size before restoring the height and letting the layout set
        // the width.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setFixedHeight(340);
        adjustSize();
    }
}

void TForm17::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centers only while m_center is set, and the flag is cleared at the end of every show.
    if (m_center)
        move(screen.center() - rect().center());
    if (m_preview) {
        const QPoint cursor = QCursor::pos();
        // The preview opens 15 px right of and 10 px below the cursor, raised to stay 80 px above
        // the screen bottom. With the cursor at y 800, height 340 and a screen of 1080, 810 + 340
        // exceeds 1000, so top becomes 1080 - 340 - 80 = 660.
        int top = cursor.y() + 10;
        if (top + height() > screen.height() - 80)
            top = screen.height() - height() - 80;
        move(cursor.x() + 15, top);
    }
    if (!m_requested.isEmpty()) {
        // A requested name found in the bank loads; otherwise the editor is emptied and the
        // diagram shows the name with "?" in red.
        const int row = m_bank.findName(m_requested);
        if (row >= 0) {
            selectRow(row);
            Reloadak(row);
        } else {
            NovyAkord();
            NastavNazevAkordu(m_requested + u'?', QColor(255, 0, 0), false);
        }
    } else {
        selectRow(1);
        Reloadak(1);
    }
    m_center = false;
}

// Every path through reject stops the sound and offers to save before the dialog closes.
void TForm17::reject() {
    StopMidi();
    askToSaveUnsaved();
    QDialog::reject();
}
