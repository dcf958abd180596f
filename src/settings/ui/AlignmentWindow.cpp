/*
 * Builds the alignment dialog. It holds ten combo boxes with the three alignment texts, each bound
 * to the look key LookKeys::alignment(i + 1), laid out in a form with two explanatory notes.
 * shown() disables the second box when the owner's look has the "Check26" flag set.
 * OtevritCentrovni runs the dialog as a local object for the given look owner.
 */
#include "settings/ui/AlignmentWindow.h"

#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookOwner.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The language texts of the ten element labels, in the order of "Centrovani1" .. "Centrovani10".
constexpr int labels[] = {100071040, 100071041, 100071042, 100071043, 100071044,
                          100071045, 100071046, 100071047, 100071048, 100071049};
} // namespace

TForm6::TForm6(QWidget* parent) : LookDialog(NM(100000186), LookKeys::ResetBy::Alignment, parent) {
    setObjectName("Form6");
    const QStringList items{NM(100000330), NM(100000331), NM(100000332)};
    auto* form = new QFormLayout;
    // i counts from 0, so ComboBox[0] is "ComboBox1" and is bound to alignment 1, matching the
    // label order of `labels`.
    for (int i = 0; i < 10; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        box->addItems(items);
        ComboBox[i] = box;
        m_bindings.add(box, LookKeys::alignment(i + 1));
        form->addRow(NM(labels[i]), box);
        // The notes follow the second and eighth rows.
        if (i == 1)
            form->addRow(QString(), new QLabel(NM(100071050)));
        if (i == 7)
            form->addRow(QString(), new QLabel(NM(100071051)));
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
