#include "settings/ui/VariablesWindow.h"

#include "settings/LanguageTable.h"
#include "settings/LookOwner.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TForm38::TForm38(QWidget* parent) : LookDialog(NM(100000189), LookKeys::ResetBy::None, parent) {
    setObjectName("Form38");
    auto* form = new QFormLayout;
    for (int i = 0; i < 15; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setMaxLength(100);
        edit->setMinimumWidth(360);
        Edit[i] = edit;
        m_bindings.add(edit, LookKeys::variable(i + 1));
        form->addRow(NM(100071070) + QStringLiteral(" %1:").arg(i + 1), edit);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow());
}

void TForm38::taken() {
    owner()->lookVariablesChanged();
}

void NastavenPromennych(LookOwner& owner, QWidget* parent) {
    TForm38 form(parent);
    form.edit(owner);
}
