#include "settings/ui/AlignmentWindow.h"

#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookOwner.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr const char* labels[] = {"Název písně:",   "Interpret:",
                                  "Poznámka:",      "Poznámka 2:",
                                  "Tabulatury:",    "Zvýrazněný text:",
                                  "Obrázek:",       "Text, akordy, návěští, tóny, hodnocení:",
                                  "Nadpis obsahu:", "Kapondastr, Tónina MP3:"};
} // namespace

TForm6::TForm6(QWidget* parent)
    : LookDialog(QString::fromUtf8("Centrování zpěvníku"), LookKeys::ResetBy::Alignment, parent) {
    setObjectName("Form6");
    const QStringList items{NM(100000330), NM(100000331), NM(100000332)};
    auto* form = new QFormLayout;
    for (int i = 0; i < 10; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        box->addItems(items);
        ComboBox[i] = box;
        m_bindings.add(box, LookKeys::alignment(i + 1));
        form->addRow(QString::fromUtf8(labels[i]), box);
        if (i == 1)
            form->addRow(QString(),
                         new QLabel(QString::fromUtf8("(Jen pokud je na samostatném řádku)")));
        if (i == 7)
            form->addRow(QString(), new QLabel(QString::fromUtf8(
                                        "(Automaticky změní do režimu Akordy v textu!)")));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow());
}

void TForm6::shown() {
    // The artist's alignment only applies on a line of its own.
    ComboBox[1]->setEnabled(!(owner() && owner()->look().flag("Check26")));
}

void OtevritCentrovni(LookOwner& owner, QWidget* parent) {
    TForm6 form(parent);
    form.edit(owner);
}
