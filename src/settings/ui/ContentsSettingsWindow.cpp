/*
 * Builds the contents dialog: a text line, a sorting choice, a size spin box and two check boxes,
 * each bound to a look key through m_bindings, plus two font buttons. The bound fields follow the
 * dialog's own save and cancel. The font buttons instead pick a font for "Font16" or "Font15" and
 * save and render the owner's look at once.
 */
#include "settings/ui/ContentsSettingsWindow.h"

#include "settings/LanguageTable.h"
#include "settings/LookEdits.h"
#include "settings/LookOwner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TForm42::TForm42(QWidget* parent) : LookDialog(NM(100000188), LookKeys::ResetBy::Contents, parent) {
    setObjectName("Form42");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    // At most 50 characters can be typed.
    Edit1->setMaxLength(50);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({NM(100000315), NM(100000316)});
    CheckBox17 = new QCheckBox(NM(100071065), this);
    CheckBox17->setObjectName("CheckBox17");
    CheckBox18 = new QCheckBox(NM(100071066), this);
    CheckBox18->setObjectName("CheckBox18");
    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setObjectName("SpinEdit2");
    // QSpinBox clamps any value set outside 100 to 800 into that range.
    SpinEdit2->setRange(100, 800);
    m_bindings.add(Edit1, "ObsahText");
    m_bindings.add(ComboBox1, "Trideni");
    m_bindings.add(CheckBox17, "Check17");
    m_bindings.add(CheckBox18, "Check18");
    m_bindings.add(SpinEdit2, "Index2");

    Button1 = new QPushButton(NM(100001292), this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton(NM(100001293), this);
    Button2->setObjectName("Button2");
    // With auto-default off, Enter in a field does not open a font chooser.
    for (auto* b : {Button1, Button2})
        b->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { editFont("Font16"); });
    connect(Button2, &QPushButton::clicked, this, [this] { editFont("Font15"); });

    auto* form = new QFormLayout;
    form->addRow(NM(100071048), Edit1);
    form->addRow(NM(100071068), ComboBox1);
    form->addRow(NM(100071069), SpinEdit2);
    form->addRow(CheckBox17);
    form->addRow(CheckBox18);
    auto* fonts = new QHBoxLayout;
    fonts->addWidget(Button1);
    fonts->addWidget(Button2);
    fonts->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(fonts);
    layout->addLayout(buttonRow());
}

void TForm42::editFont(const QString& key) {
    // The fonts are saved at once, independently of "Uložit" and "Storno".
    if (owner() && LookEdits::chooseFont(owner()->look(), key))
        saveLookAndRender(*owner());
}

// The dialog lives on the stack and is destroyed when edit returns.
void OtevritObsah(LookOwner& owner, QWidget* parent) {
    TForm42 form(parent);
    form.edit(owner);
}
