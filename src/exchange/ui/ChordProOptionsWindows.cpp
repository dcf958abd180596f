/*
 * Builds the two ChordPro option dialogs. Each constructor creates its controls with object names
 * that match its public fields, stacks them in titled groups above an OK/Storno row from
 * makeDialogButtons, and sets a minimum width. The getters read the control states once exec() has
 * returned. In the export window each pair of radio buttons gets its own QButtonGroup, so choosing
 * the songs does not clear the choice of files.
 */
#include "exchange/ui/ChordProOptionsWindows.h"

#include "database/RecordsTexts.h"
#include "exchange/ChordProTexts.h"
#include "platform/ui/DialogButtons.h"
#include "settings/LanguageTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same pointer, so a control can be created, named and stored
// in its field in one assignment.
template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A titled group of controls stacked top to bottom.
QGroupBox* group(int title, std::initializer_list<QWidget*> controls, QWidget* parent) {
    // The controls are reparented to the box when they are added to its layout, so only the box
    // needs the parent here.
    auto* box = new QGroupBox(NM(title), parent);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* control : controls)
        layout->addWidget(control);
    return box;
}

// Two choices of which exactly one holds.
void exclusive(QRadioButton* a, QRadioButton* b, QObject* parent) {
    // The group is owned by the parent dialog. Without it, all four radio buttons of the export
    // window would form one exclusive set, because they share the same parent widget.
    auto* buttons = new QButtonGroup(parent);
    buttons->addButton(a);
    buttons->addButton(b);
}

} // namespace

ChordProImportWindow::ChordProImportWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("ChordProImportWindow");
    setWindowTitle(NM(ChordProTexts::ImportAction));
    CheckBox1 = named(new QCheckBox(NM(ChordProTexts::GermanNames), this), "CheckBox1");
    const DialogButtons buttons =
        makeDialogButtons(this, NM(RecordsTexts::Ok), NM(RecordsTexts::Cancel));
    Button1 = buttons.accept;
    Button2 = buttons.reject;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group(ChordProTexts::NamesGroup, {CheckBox1}, this));
    layout->addLayout(buttons.row);
    setMinimumWidth(360);
}

bool ChordProImportWindow::germanNames() const {
    return CheckBox1->isChecked();
}

ChordProExportWindow::ChordProExportWindow(bool hasSelection, QWidget* parent) : QDialog(parent) {
    setObjectName("ChordProExportWindow");
    setWindowTitle(NM(ChordProTexts::ExportAction));
    RadioButton1 = named(new QRadioButton(NM(ChordProTexts::SelectedSongs), this), "RadioButton1");
    RadioButton2 = named(new QRadioButton(NM(ChordProTexts::WholeDatabase), this), "RadioButton2");
    RadioButton3 = named(new QRadioButton(NM(ChordProTexts::OneFile), this), "RadioButton3");
    RadioButton4 = named(new QRadioButton(NM(ChordProTexts::FilePerSong), this), "RadioButton4");
    CheckBox1 = named(new QCheckBox(NM(ChordProTexts::KeepNames), this), "CheckBox1");
    exclusive(RadioButton1, RadioButton2, this);
    exclusive(RadioButton3, RadioButton4, this);
    // With no selection, RadioButton1 stays disabled and RadioButton2 is checked, so
    // selectedOnly() returns false and the caller never exports an empty selection.
    RadioButton1->setEnabled(hasSelection);
    (hasSelection ? RadioButton1 : RadioButton2)->setChecked(true);
    // One file is the default choice of files whether or not there is a selection.
    RadioButton3->setChecked(true);
    const DialogButtons buttons =
        makeDialogButtons(this, NM(RecordsTexts::Ok), NM(RecordsTexts::Cancel));
    Button1 = buttons.accept;
    Button2 = buttons.reject;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group(ChordProTexts::SongsGroup, {RadioButton1, RadioButton2}, this));
    layout->addWidget(group(ChordProTexts::FilesGroup, {RadioButton3, RadioButton4}, this));
    layout->addWidget(group(ChordProTexts::NamesGroup, {CheckBox1}, this));
    layout->addLayout(buttons.row);
    setMinimumWidth(360);
}

// True only when the selection option was enabled and chosen; the caller then exports exactly the
// selected rows.
bool ChordProExportWindow::selectedOnly() const {
    return RadioButton1->isChecked();
}

bool ChordProExportWindow::oneFile() const {
    return RadioButton3->isChecked();
}

bool ChordProExportWindow::keepNames() const {
    return CheckBox1->isChecked();
}
