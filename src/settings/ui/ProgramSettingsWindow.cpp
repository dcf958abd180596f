/*
 * Builds TForm9, the program-settings window with four tabs. Three tables pair a TForm9 member
 * with a ProgramSettings field: switches, lists and colours. The constructor creates controls from
 * these tables, and showValues() and values() loop over the same tables, so each table entry is
 * read and written in one place. Column switches live in columnSwitches, indexed like s.columns.
 * values() starts from m_settings, so fields without a control carry over unchanged. accept()
 * clamps the margin and insists on at least one shown column before storing into m_settings.
 * NastaveniProgramu then copies values() into the caller's settings.
 */
#include "settings/ui/ProgramSettingsWindow.h"

#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using PS = ProgramSettings;

// The check boxes other than the column switches: member, value and caption.
struct SwitchSpec {
    // Member that receives the created box.
    QCheckBox* TForm9::*box;
    // Bool field the box shows and sets.
    bool PS::*value;
    // Object name given to the box.
    const char* name;
    // Text id of the box caption.
    int caption;
};
// Gives creation and binding only. Each build*Page places these boxes separately.
constexpr SwitchSpec switches[] = {
    {&TForm9::CheckBox17, &PS::songNameInPractice, "CheckBox17", 100073010},
    {&TForm9::CheckBox18, &PS::zoomAfterSongChange, "CheckBox18", 100073011},
    {&TForm9::CheckBox19, &PS::saveSortedById, "CheckBox19", 100073012},
    {&TForm9::CheckBox20, &PS::bigChordIcons, "CheckBox20", 100073014},
    {&TForm9::CheckBox21, &PS::allChordPictures, "CheckBox21", 100073015},
    {&TForm9::CheckBox22, &PS::automaticCopy, "CheckBox22", 100073016},
    {&TForm9::CheckBox23, &PS::deleteCopyAtClose, "CheckBox23", 100073019},
    {&TForm9::CheckBox24, &PS::spaceStopsMp3, "CheckBox24", 100073020},
    {&TForm9::CheckBox25, &PS::exportSongOrder, "CheckBox25", 100073021},
    {&TForm9::CheckBox26, &PS::ratingActiveRows, "CheckBox26", 100073022},
    {&TForm9::CheckBox27, &PS::sortKeepsRow, "CheckBox27", 100073023},
    {&TForm9::CheckBox28, &PS::confirmPlaylistChanges, "CheckBox28", 100073024},
    {&TForm9::CheckBox29, &PS::forceScrollCorrection, "CheckBox29", 100073025},
    {&TForm9::CheckBox30, &PS::rememberWindowLayout, "CheckBox30", 100073026},
    {&TForm9::CheckBox31, &PS::tightPageView, "CheckBox31", 100073027},
    {&TForm9::CheckBox32, &PS::startInFullScreen, "CheckBox32", 100073028},
    {&TForm9::CheckBox33, &PS::keepScreenAwake, "CheckBox33", 100073029},
    {&TForm9::CheckBox34, &PS::quickPanelInPractice, "CheckBox34", 100073030},
    {&TForm9::CheckBox35, &PS::chordListCapo, "CheckBox35", 100073042},
};

// The lists: member, value and name.
struct ListSpec {
    QComboBox* TForm9::*box;
    // Int field holding the list's current index.
    int PS::*value;
    const char* name;
};
// The stored value is the index, not the item text. For example, ComboBox1 lists 5, 10, ..., 60,
// so the stored 2 means 15.
constexpr ListSpec lists[] = {
    {&TForm9::ComboBox1, &PS::automaticCopyInterval, "ComboBox1"},
    {&TForm9::ComboBox2, &PS::quickPanelTime, "ComboBox2"},
    {&TForm9::ComboBox3, &PS::fullScreenKind, "ComboBox3"},
    {&TForm9::ComboBox4, &PS::editorFontSize, "ComboBox4"},
    {&TForm9::ComboBox5, &PS::metronomeKind, "ComboBox5"},
    {&TForm9::ComboBox6, &PS::chordListExport, "ComboBox6"},
    {&TForm9::ComboBox7, &PS::displayCalibration, "ComboBox7"},
};

struct ColourSpec {
    // Member receiving the colour button.
    QPushButton* TForm9::*box;
    // TColor field the button shows and sets.
    TColor PS::*value;
    const char* name;
    // Text id used both as the row caption and for the chooser title.
    int caption;
};
constexpr ColourSpec colours[] = {
    {&TForm9::ColorBox1, &PS::songListColour, "ColorBox1", 100073046},
    {&TForm9::ColorBox2, &PS::exportColour, "ColorBox2", 100073047},
    {&TForm9::ColorBox3, &PS::quickPanelColour, "ColorBox3", 100073033},
    {&TForm9::ColorBox4, &PS::playlistColour, "ColorBox4", 100073048},
    {&TForm9::ColorBox5, &PS::chordEditorColour, "ColorBox5", 100073049},
};

// A dynamic property holding the TColor as an int on each colour button. values() and
// chooseColour() read it back, and paintColour() writes it.
const char* const ColourProperty = "tcolor";

// Inclusive range: a positive step counts up, a negative one counts down. For example,
// numbers(100, 50, -5) gives 100, 95, ..., 50 (11 items).
QStringList numbers(int first, int last, int step) {
    QStringList items;
    for (int n = first; step > 0 ? n <= last : n >= last; n += step)
        items << QString::number(n);
    return items;
}

// One language text per id, first to last inclusive.
QStringList texts(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << NM(n);
    return items;
}

// A label before a field and an optional unit after it, as one row.
QWidget* withUnit(QWidget* field, const QString& unit) {
    // The form layout's addRow reparents this row. The trailing stretch keeps the field at its
    // natural width on the left.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field);
    if (!unit.isEmpty())
        layout->addWidget(new QLabel(unit, row));
    layout->addStretch();
    return row;
}

// The caption without its closing colon, for the colour chooser's title.
QString titleOf(const QString& caption) {
    // Trims the caption and drops one trailing colon. For example, "Colour:" becomes "Colour".
    QString title = caption.trimmed();
    if (title.endsWith(u':'))
        title.chop(1);
    return title;
}

} // namespace

TForm9::TForm9(const ProgramSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName("Form9");
    setWindowTitle(NM(100001381));
    for (const SwitchSpec& s : switches) {
        auto* box = new QCheckBox(NM(s.caption), this);
        box->setObjectName(s.name);
        // Stores the box into the member the table entry points to.
        this->*s.box = box;
    }
    for (int i = 0; i < PS::ColumnSwitches; ++i) {
        // Switch i is captioned by the column columnOfSwitch(i) maps it to, while s.columns is
        // indexed by i itself.
        auto* box = new QCheckBox(PS::columnCaption(PS::columnOfSwitch(i)), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        columnSwitches.append(box);
    }
    for (const ListSpec& l : lists) {
        auto* box = new QComboBox(this);
        box->setObjectName(l.name);
        this->*l.box = box;
    }
    // The item lists fix what each index means. For example, in ComboBox4 index 0 is 10, and in
    // ComboBox7 index 0 is text 100001549, index 1 is 100 and index 11 is 50.
    ComboBox1->addItems(numbers(5, 60, 5));
    ComboBox2->addItems(numbers(1, 20, 1));
    ComboBox3->addItems(texts(100073035, 100073038));
    ComboBox4->addItems(numbers(10, 20, 1));
    ComboBox5->addItems(texts(100001497, 100001499));
    ComboBox6->addItems(texts(100000411, 100000414));
    ComboBox7->addItem(NM(100001549));
    ComboBox7->addItems(numbers(100, 50, -5));
    ComboBox8 = new QComboBox(this);
    ComboBox8->setObjectName("ComboBox8");
    // The list shows each built-in language by its text and keeps its stored name.
    const QStringList languages = builtInLanguages();
    for (int i = 0; i < languages.size(); ++i)
        ComboBox8->addItem(NM(100073054 + i), languages[i]);
    for (const ColourSpec& c : colours) {
        auto* box = new QPushButton(this);
        box->setObjectName(c.name);
        box->setAutoDefault(false);
        box->setFixedSize(90, 22);
        box->setToolTip(titleOf(NM(c.caption)));
        this->*c.box = box;
        connect(box, &QPushButton::clicked, this,
                [this, box, title = titleOf(NM(c.caption))] { chooseColour(box, title); });
    }
    auto lineEdit = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        return edit;
    };
    Edit1 = lineEdit("Edit1");
    Edit2 = lineEdit("Edit2");
    Edit3 = lineEdit("Edit3");
    // Accepts zero to four digits. Since an empty field passes, the focus-out filter and accept()
    // supply 0 and clamp the value.
    Edit3->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), Edit3));
    Edit3->setFixedWidth(60);
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Button1 = button("Button1", NM(100000305));
    Button2 = button("Button2", NM(100073002));
    Button3 = button("Button3", NM(100073003));
    // Both editor buttons use text 100073053, the same text as the file chooser's caption.
    Button4 = button("Button4", NM(100073053));
    Button5 = button("Button5", NM(100073053));
    BitBtn1 = button("BitBtn1", NM(100000233));
    BitBtn2 = button("BitBtn2", NM(100000304));
    BitBtn2->setDefault(true); // Enter saves; Esc is the dialog's reject, as "Storno"

    // The pages only lay out members, so they are built after every control exists.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(buildSongListPage(), NM(100073057));
    PageControl1->addTab(buildPracticePage(), NM(100001112));
    PageControl1->addTab(buildFullScreenPage(), NM(100073059));
    PageControl1->addTab(buildProgramPage(), NM(100073060));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);

    connect(BitBtn2, &QPushButton::clicked, this, &TForm9::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::reject);
    connect(Button1, &QPushButton::clicked, this, [this] {
        // Starts from the current control values, so nothing is stored until "Uložit" or OK. The
        // list index is compared before and after to notice a language change.
        ProgramSettings fresh = values();
        fresh.reset();
        const int before = ComboBox8->currentIndex();
        showValues(fresh);
        // The reset is the user's choice too, so a changed language is announced.
        if (ComboBox8->currentIndex() != before)
            SMS(NM(100001365));
    });
    connect(Button2, &QPushButton::clicked, this, [this] { setAllColumns(true); });
    connect(Button3, &QPushButton::clicked, this, [this] { setAllColumns(false); });
    connect(Button4, &QPushButton::clicked, this, [this] { chooseEditor(Edit1); });
    connect(Button5, &QPushButton::clicked, this, [this] { chooseEditor(Edit2); });
    // activated fires only on user choice, so selectLanguage's own setCurrentIndex call does not
    // announce anything.
    connect(ComboBox8, &QComboBox::activated, this, &TForm9::languageChosen);
    Edit3->installEventFilter(this);

    // Fills the controls from the settings passed in; this also sets m_languageIndex.
    showValues(settings);
}

QWidget* TForm9::buildSongListPage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(NM(100073001), page);
    group->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(group);
    // Eight switches per column; for example, i = 9 is at row 1, column 1. The two all-on/all-off
    // buttons take column 2 across eight rows.
    for (int i = 0; i < columnSwitches.size(); ++i)
        grid->addWidget(columnSwitches[i], i % 8, i / 8);
    auto* all = new QVBoxLayout;
    all->addWidget(Button2);
    all->addWidget(Button3);
    all->addStretch();
    grid->addLayout(all, 0, 2, 8, 1);

    auto* note = new QLabel(NM(100073013), page);
    note->setObjectName("Label1");
    note->setIndent(22);
    auto* form = new QFormLayout;
    for (const ColourSpec& c : colours)
        if (c.value != &PS::quickPanelColour)
            form->addRow(NM(c.caption), this->*c.box);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addWidget(CheckBox19);
    layout->addWidget(note);
    for (QCheckBox* box : {CheckBox27, CheckBox26, CheckBox25, CheckBox28})
        layout->addWidget(box);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

QWidget* TForm9::buildPracticePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (QCheckBox* box : {CheckBox17, CheckBox18, CheckBox31, CheckBox20, CheckBox21, CheckBox29,
                           CheckBox24})
        layout->addWidget(box);
    auto* form = new QFormLayout;
    form->addRow(NM(100073043), withUnit(Edit3, NM(100073044)));
    form->addRow(NM(100073045), withUnit(ComboBox7, NM(100073061)));
    form->addRow(NM(100073039), withUnit(ComboBox4, QString()));
    form->addRow(NM(100073040), withUnit(ComboBox5, QString()));
    form->addRow(NM(100073041), withUnit(ComboBox6, QString()));
    layout->addLayout(form);
    layout->addWidget(CheckBox35);
    layout->addStretch();
    return page;
}

QWidget* TForm9::buildFullScreenPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(CheckBox32);
    layout->addWidget(CheckBox33);
    layout->addWidget(CheckBox34);
    auto* form = new QFormLayout;
    form->addRow(NM(100073034), withUnit(ComboBox3, QString()));
    form->addRow(NM(100073031), withUnit(ComboBox2, NM(100073032)));
    form->addRow(NM(100073033), withUnit(ColorBox3, QString()));
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

QWidget* TForm9::buildProgramPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(CheckBox22);
    auto* form = new QFormLayout;
    form->addRow(NM(100073017), withUnit(ComboBox1, NM(100073018)));
    layout->addLayout(form);
    layout->addWidget(CheckBox23);
    layout->addWidget(CheckBox30);
    auto* paths = new QFormLayout;
    paths->addRow(NM(100073050), withUnit(ComboBox8, QString()));
    auto pathRow = [](QLineEdit* edit, QPushButton* change) {
        auto* row = new QHBoxLayout;
        edit->setMinimumWidth(320);
        row->addWidget(edit);
        row->addWidget(change);
        return row;
    };
    paths->addRow(NM(100073051), pathRow(Edit1, Button4));
    paths->addRow(NM(100073052), pathRow(Edit2, Button5));
    layout->addLayout(paths);
    layout->addStretch();
    return page;
}

void TForm9::showValues(const ProgramSettings& s) {
    for (int i = 0; i < PS::ColumnSwitches; ++i)
        columnSwitches[i]->setChecked(s.columns[i]);
    for (const SwitchSpec& sw : switches)
        (this->*sw.box)->setChecked(s.*sw.value);
    for (const ListSpec& l : lists) {
        QComboBox* box = this->*l.box;
        // An out-of-range stored index picks the nearest item. For example, 15 in ComboBox4 (11
        // items) becomes index 10, which is "20".
        box->setCurrentIndex(qBound(0, s.*l.value, box->count() - 1));
    }
    for (const ColourSpec& c : colours)
        paintColour(this->*c.box, s.*c.value);
    Edit3->setText(QString::number(s.pageMargin));
    Edit1->setText(s.externalEditor1);
    Edit2->setText(s.externalEditor2);
    // Also resets m_languageIndex, so a later user choice is compared against the entry shown.
    selectLanguage(s.language);
}

ProgramSettings TForm9::values() const {
    // Starts from m_settings (the constructor's settings or the last accepted ones), so fields
    // without a control keep their values.
    ProgramSettings s = m_settings;
    for (int i = 0; i < PS::ColumnSwitches; ++i)
        s.columns[i] = columnSwitches[i]->isChecked();
    for (const SwitchSpec& sw : switches)
        s.*sw.value = (this->*sw.box)->isChecked();
    for (const ListSpec& l : lists)
        s.*l.value = (this->*l.box)->currentIndex();
    for (const ColourSpec& c : colours)
        s.*c.value = (this->*c.box)->property(ColourProperty).toInt();
    s.pageMargin = Edit3->text().toInt(); // unreadable or empty: 0, clamped on "Uložit"
    s.externalEditor1 = Edit1->text();
    s.externalEditor2 = Edit2->text();
    // "Jazyk" is only ever written from an item of the list.
    s.language = ComboBox8->currentData().toString();
    return s;
}

void TForm9::accept() {
    // A margin outside [MinMargin, MaxMargin] is pulled to the nearer bound. It is written back so
    // the values() call below reads the clamped number.
    const int margin = qBound(PS::MinMargin, Edit3->text().toInt(), PS::MaxMargin);
    Edit3->setText(QString::number(margin));
    const ProgramSettings s = values();
    // With no column switch on, a message appears, the window stays open, and m_settings is
    // unchanged.
    if (!s.anyColumnShown()) {
        SMS(NM(100000415));
        return;
    }
    // NastaveniProgramu's later values() call starts from these accepted settings.
    m_settings = s;
    QDialog::accept();
}

void TForm9::setAllColumns(bool on) {
    for (QCheckBox* box : columnSwitches)
        box->setChecked(on);
}

void TForm9::chooseEditor(QLineEdit* edit) {
    FileDialogRequest request;
    request.caption = NM(100073053);
    request.filter = QStringLiteral("*.*|*.*");
    // The chooser opens at the current text. An empty result (cancel) leaves the field as it was.
    request.fileName = edit->text();
    const QString file = Dialogs::instance().openFileName(request);
    if (!file.isEmpty())
        edit->setText(file);
}

void TForm9::chooseColour(QPushButton* box, const QString& title) {
    const TColor current = box->property(ColourProperty).toInt();
    // A cancelled chooser returns no value and the button keeps its colour.
    if (const auto chosen = Dialogs::instance().chooseColor(toQColor(current), title))
        paintColour(box, fromQColor(*chosen));
}

void TForm9::paintColour(QPushButton* box, TColor colour) {
    // The property is set alongside the paint because values() reads the colour from it.
    box->setProperty(ColourProperty, int(colour));
    box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;")
                           .arg(toQColor(colour).name()));
}

void TForm9::selectLanguage(const QString& language) {
    // The stored name, else the language in force, else the first entry.
    QString name = builtInLanguage(language);
    if (name.isEmpty() && LanguageTable::current())
        name = builtInLanguage(LanguageTable::current()->languageName());
    // findData returns -1 when the name is not in the list, and qMax turns that into the first
    // entry.
    const int index = ComboBox8->findData(name);
    m_languageIndex = qMax(0, index);
    ComboBox8->setCurrentIndex(m_languageIndex);
}

void TForm9::languageChosen(int index) {
    // A message appears only when the choice differs from the entry last shown or chosen.
    if (index == m_languageIndex)
        return;
    m_languageIndex = index;
    SMS(NM(100001365));
}

bool TForm9::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the margin field empty puts 0 into it, whatever the field's edit state.
    if (watched == Edit3 && event->type() == QEvent::FocusOut && Edit3->text().trimmed().isEmpty())
        Edit3->setText(QStringLiteral("0"));
    // The event is passed on, so the field still handles its focus-out normally.
    return QDialog::eventFilter(watched, event);
}

bool NastaveniProgramu(ProgramSettings& settings, QWidget* parent) {
    TForm9 form(settings, parent);
    // The caller's settings change only on OK. values() is read from the controls after exec,
    // while the local form still exists.
    if (form.exec() != QDialog::Accepted)
        return false;
    settings = form.values();
    return true;
}
