/*
 * Builds the dialog for the fifteen look variables. Each edit is bound to its look key
 * LookKeys::variable(n) through m_bindings, and the window reads no values itself. The dialog has
 * no reset (ResetBy::None). NastavenPromennych runs a stack instance through edit(owner), and the
 * taken hook then notifies that owner.
 */
#include "settings/ui/VariablesWindow.h"

#include "settings/LanguageTable.h"
#include "settings/LookOwner.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TForm38::TForm38(QWidget* parent) : LookDialog(NM(100001589), LookKeys::ResetBy::None, parent) {
    setObjectName("Form38");
    // Each row: "Proměnná n", the value, and the tag that stands for it in a song text.
    auto* form = new QGridLayout;
    for (int i = 0; i < 15; ++i) {
        auto* label = new QLabel(NM(100001590) + QStringLiteral(" %1").arg(i + 1), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setMaxLength(100);
        edit->setMinimumWidth(360);
        Edit[i] = edit;
        m_bindings.add(edit, LookKeys::variable(i + 1));
        // Width 2, base 10, padded with '0': i = 0 gives "$VAR01", i = 14 gives "$VAR15", the same
        // form that SongMarkup::variableName produces.
        auto* tag = new QLabel(QStringLiteral("$VAR%1").arg(i + 1, 2, 10, QLatin1Char('0')), this);
        tag->setObjectName(QStringLiteral("LabelVar%1").arg(i + 1));
        form->addWidget(label, i, 0);
        form->addWidget(edit, i, 1);
        form->addWidget(tag, i, 2);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow());
}

// The LookDialog hook for accepted values: it only tells the owner that the variables changed.
void TForm38::taken() {
    owner()->lookVariablesChanged();
}

void NastavenPromennych(LookOwner& owner, QWidget* parent) {
    TForm38 form(parent);
    form.edit(owner);
}
