/*
 * Builds TForm12, which edits the page header and footer. Six list/text pairs are bound to the
 * keys zahlavizapati1..6 and zahlavizapatitext1..6, and two check boxes to "Tiskzahlavi" and
 * "Tiskzahlavi2". These values travel through LookDialog's load and accept. The two font buttons
 * bypass the bindings: they change the owner's look and save it on the spot. For that reason
 * OtevritZahlaviZapati keeps a copy of the look from before the window opened. If the window is
 * not accepted, it restores and saves that copy again.
 */
#include "settings/ui/HeaderFooterWindow.h"

#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookEdits.h"
#include "settings/LookOwner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// ResetBy::None: buttonRow adds no "Původní" button.
TForm12::TForm12(QWidget* parent) : LookDialog(NM(100000187), LookKeys::ResetBy::None, parent) {
    setObjectName("Form12");
    QStringList items;
    // Seventeen choices, from text 100000563 to 100000579. The chosen index is what gets stored.
    for (int n = 100000563; n <= 100000579; ++n)
        items << NM(n);
    auto* grid = new QGridLayout;
    // Column headings sit in row 0, columns 1..3; column 0 holds the row captions placed below.
    const int columns[] = {100000330, 100071056, 100000331}; // left, centre, right
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(NM(columns[c])), 0, c + 1);
    grid->addWidget(new QLabel(NM(100071058)), 1, 0);
    grid->addWidget(new QLabel(NM(100071059)), 3, 0);
    for (int i = 0; i < 6; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        box->addItems(items);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setMaxLength(30);
        ComboBox[i] = box;
        Edit[i] = edit;
        m_bindings.add(box, QStringLiteral("zahlavizapati%1").arg(i + 1));
        m_bindings.add(edit, QStringLiteral("zahlavizapatitext%1").arg(i + 1));
        // Positions 4..6 (the header) are shown above the footer.
        const int row = i >= 3 ? 1 : 3;
        grid->addWidget(box, row, i % 3 + 1);
        grid->addWidget(edit, row + 1, i % 3 + 1);
    }
    CheckBox1 = new QCheckBox(NM(100071060), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox2 = new QCheckBox(NM(100071061), this);
    CheckBox2->setObjectName("CheckBox2");
    m_bindings.add(CheckBox1, "Tiskzahlavi");
    m_bindings.add(CheckBox2, "Tiskzahlavi2");

    auto button = [this](const char* name, int caption) {
        auto* b = new QPushButton(NM(caption), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    ButtonFontZahlavi = button("ButtonFontZahlavi", 100001290);
    ButtonFontZapati = button("ButtonFontZapati", 100001291);
    ButtonVymazat = button("ButtonVymazat", 100071063);
    connect(ButtonFontZahlavi, &QPushButton::clicked, this, [this] { editFont("Font12"); });
    connect(ButtonFontZapati, &QPushButton::clicked, this, [this] { editFont("Font13"); });
    connect(ButtonVymazat, &QPushButton::clicked, this, [this] { clearAll(); });

    auto* tools = new QHBoxLayout;
    tools->addWidget(CheckBox1);
    tools->addWidget(CheckBox2);
    tools->addStretch();
    tools->addWidget(ButtonFontZahlavi);
    tools->addWidget(ButtonFontZapati);
    tools->addWidget(ButtonVymazat);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(tools);
    layout->addLayout(buttonRow());
}

// Does nothing before load() has set an owner, or when chooseFont returns false. "Font12" is the
// header font and "Font13" the footer font.
void TForm12::editFont(const QString& key) {
    // The fonts are saved at once, independently of "Uložit" and "Storno".
    if (owner() && LookEdits::chooseFont(owner()->look(), key))
        saveLookAndRender(*owner());
}

// Clears only the controls: list index 0, empty texts, both boxes off. The look changes only if
// "Uložit" follows.
void TForm12::clearAll() {
    for (int i = 0; i < 6; ++i) {
        ComboBox[i]->setCurrentIndex(0);
        Edit[i]->clear();
    }
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
}

void OtevritZahlaviZapati(LookOwner& owner, QWidget* parent) {
    // Copied before the window can change the look, so a font saved from within the window can be
    // undone.
    const Look before = owner.look();
    TForm12 form(parent);
    // On acceptance, LookDialog::accept has already taken, saved and rendered the values.
    if (form.edit(owner) == QDialog::Accepted)
        return;
    // "Storno": the fonts its font buttons had already saved go back, in the look file too.
    if (!(owner.look() == before)) {
        // Restores the copy and saves again, but only when a font button actually changed the
        // look.
        owner.look() = before;
        saveLookAndRender(owner);
    }
}
