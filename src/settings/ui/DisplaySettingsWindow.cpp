/*
 * Builds the display-settings window TForm5 and binds each of its controls to a look key through
 * m_bindings. LookDialog then moves values between these controls and the owner's look. The 24
 * switches come from switchCaptions and are stored into their members through the parallel boxes
 * array. The text fields, the spin box and the lists are made by small helpers. CheckBox10 and
 * CheckBox24 each control dependent switches: their click handlers set the dependants' values.
 * shown() then derives enabled states from the current check marks, and LookDialog also calls it
 * after loading or resetting values.
 */
#include "settings/ui/DisplaySettingsWindow.h"

#include "settings/LanguageTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The switches in the order shown, each with its language text.
struct SwitchCaption {
    // Switch number: it names the box "CheckBox<number>" and picks its look key through
    // LookKeys::check.
    int number;
    // Language text id passed to NM for the box caption.
    int text;
};
// Entry i here and entry i of the constructor's boxes array must name the same switch, or a box is
// stored in the wrong member.
constexpr SwitchCaption switchCaptions[] = {
    {10, 100071002}, {2, 100071003},  {11, 100071004}, {30, 100071005}, {3, 100071006},
    {14, 100071007}, {4, 100071008},  {26, 100071009}, {6, 100071010},  {1, 100071011},
    {5, 100071012},  {7, 100071013},  {8, 100071014},  {9, 100071015},  {12, 100071016},
    {13, 100071017}, {15, 100071018}, {19, 100071019}, {22, 100071020}, {23, 100071021},
    {20, 100071022}, {21, 100071023}, {24, 100071024}, {25, 100071025},
};

} // namespace

TForm5::TForm5(QWidget* parent)
    : LookDialog(NM(100000185), LookKeys::ResetBy::DisplaySettings, parent) {
    setObjectName("Form5");
    // Receives, at index i, the box built from switchCaptions[i]; both lists hold the same 24
    // numbers in the same order.
    QCheckBox** boxes[] = {&CheckBox10, &CheckBox2,  &CheckBox11, &CheckBox30, &CheckBox3,
                           &CheckBox14, &CheckBox4,  &CheckBox26, &CheckBox6,  &CheckBox1,
                           &CheckBox5,  &CheckBox7,  &CheckBox8,  &CheckBox9,  &CheckBox12,
                           &CheckBox13, &CheckBox15, &CheckBox19, &CheckBox22, &CheckBox23,
                           &CheckBox20, &CheckBox21, &CheckBox24, &CheckBox25};
    auto* switches = new QGroupBox(NM(100071001), this);
    auto* grid = new QGridLayout(switches);
    int i = 0;
    for (const auto& s : switchCaptions) {
        auto* box = new QCheckBox(NM(s.text), switches);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(s.number));
        *boxes[i] = box;
        // The first twelve switches fill column 0 and the rest fill column 1. For example, i = 13
        // (CheckBox9) lands at row 1, column 1.
        grid->addWidget(box, i % 12, i / 12);
        m_bindings.add(box, LookKeys::check(s.number));
        ++i;
    }

    // A maxLength of 0 keeps QLineEdit's default limit. Otherwise the text is capped, for example
    // to one character for "Znak".
    auto makeEdit = [this](QLineEdit*& edit, const char* name, const QString& key, int maxLength) {
        edit = new QLineEdit(this);
        edit->setObjectName(name);
        if (maxLength)
            edit->setMaxLength(maxLength);
        m_bindings.add(edit, key);
    };
    auto makeCombo = [this](QComboBox*& combo, const char* name, const QString& key,
                            const QStringList& items) {
        combo = new QComboBox(this);
        combo->setObjectName(name);
        combo->addItems(items);
        m_bindings.add(combo, key);
    };
    makeEdit(Edit3, "Edit3", "TextProKap", 70);
    Edit3->setMinimumWidth(260);
    makeEdit(Edit4, "Edit4", "TextProTon", 0);
    makeEdit(Edit5, "Edit5", "AutoSlovo1", 0);
    makeEdit(Edit6, "Edit6", "AutoSlovo2", 0);
    makeEdit(Edit7, "Edit7", "AutoSlovo3", 0);
    makeEdit(Edit1, "Edit1", "Znak", 1);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    // "Index" is kept within 0..500; a stored value outside that range is clamped by QSpinBox when
    // shown.
    SpinEdit1->setRange(0, 500);
    m_bindings.add(SpinEdit1, "Index");

    // LookBindings stores a list's current index, not its text, so the item order is the stored
    // value. In perRow, index 0 is "1".
    QStringList rating, insert, perRow;
    for (int n = 100000311; n <= 100000314; ++n)
        rating << NM(n);
    for (int n = 100001527; n <= 100001529; ++n)
        insert << NM(n);
    for (int n = 1; n <= 20; ++n)
        perRow << QString::number(n);
    makeCombo(ComboBox2, "ComboBox2", "HodnoceniPlace", rating);
    // Stored as 0..3 for "1x".."4x".
    makeCombo(ComboBox3, "ComboBox3", "ZmenaDPIObrazku", {"1x", "2x", "3x", "4x"});
    makeCombo(ComboBox4, "ComboBox4", "ZpusobVlozeniObr", insert);
    makeCombo(ComboBox5, "ComboBox5", "DeleniObrazkuPo", perRow);
    makeCombo(ComboBox6, "ComboBox6", "RazeniObrazkuAkordu", {"A, B, C, ...", "C - B (H)"});

    // "C" and "T" insert the placeholders of the capo fret and of the MP3 key.
    auto placeholderRow = [this](QLineEdit* edit, const char* button, const char* placeholder,
                                 int hint) {
        // Puts the field and a narrow button on one row. The button inserts the placeholder at the
        // cursor, replacing any selection.
        auto* row = new QHBoxLayout;
        auto* b = new QPushButton(button, this);
        b->setToolTip(NM(hint));
        b->setObjectName(QStringLiteral("SpeedButton") + button);
        // Not auto-default, so focusing this button does not take Enter away from "Uložit".
        b->setAutoDefault(false);
        b->setFixedWidth(28);
        // Using edit as the context object ends the connection if the field is destroyed.
        connect(b, &QPushButton::clicked, edit, [edit, placeholder] { edit->insert(placeholder); });
        row->addWidget(edit);
        row->addWidget(b);
        return row;
    };

    auto* values = new QFormLayout;
    values->addRow(NM(100071026), placeholderRow(Edit3, "C", "$cislokap", 100071036));
    values->addRow(NM(100071027), placeholderRow(Edit4, "T", "$origtonina", 100071037));
    values->addRow(NM(100071028), SpinEdit1);
    values->addRow(NM(100071029), ComboBox2);
    values->addRow(NM(100071030), ComboBox3);
    values->addRow(NM(100071031), ComboBox4);
    values->addRow(NM(100071032), ComboBox5);
    values->addRow(NM(100071033), ComboBox6);
    QLineEdit* const words[] = {Edit5, Edit6, Edit7};
    // The three word rows share text 100071034, followed by " 1:", " 2:" and " 3:".
    for (int i = 0; i < 3; ++i)
        values->addRow(NM(100071034) + QStringLiteral(" %1:").arg(i + 1), words[i]);
    values->addRow(NM(100071035), Edit1);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(switches);
    top->addLayout(values);
    layout->addLayout(top);
    // This window has a reset kind other than None, so the row includes "Původní".
    layout->addLayout(buttonRow());

    // clicked fires only on user action, so setChecked calls from show() or from the handlers do
    // not re-enter these handlers.
    connect(CheckBox10, &QCheckBox::clicked, this, [this] { CheckBox10Click(); });
    connect(CheckBox24, &QCheckBox::clicked, this, [this] { CheckBox24Click(); });
}

// Keeps CheckBox2 and CheckBox11 usable only while CheckBox10 is checked, and CheckBox25 only
// while CheckBox24 is checked.
void TForm5::shown() {
    // Only the enabled states follow the loaded values; the values stay as stored.
    CheckBox2->setEnabled(CheckBox10->isChecked());
    CheckBox11->setEnabled(CheckBox10->isChecked());
    CheckBox25->setEnabled(CheckBox24->isChecked());
}

// Checking CheckBox10 clears CheckBox2 and CheckBox11 and enables both. Unchecking it checks
// CheckBox2 and clears CheckBox11, and shown() then disables both.
void TForm5::CheckBox10Click() {
    const bool chords = CheckBox10->isChecked();
    CheckBox2->setChecked(!chords);
    CheckBox11->setChecked(false);
    shown();
}

void TForm5::CheckBox24Click() {
    // CheckBox25 takes CheckBox24's new state, so turning CheckBox24 on also turns CheckBox25 on.
    CheckBox25->setChecked(CheckBox24->isChecked());
    shown();
}

void OtevriNastaveniVzhledu(LookOwner& owner, QWidget* parent) {
    // A local modal window. The look changes only if LookDialog::accept runs on "Uložit".
    TForm5 form(parent);
    form.edit(owner);
}
