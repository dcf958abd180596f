/*
 * Holds an ordered list of widget/key pairs. show() writes a look's values into the widgets, and
 * take() reads them back, both in the order they were added. Each pair's widget type, found with
 * qobject_cast, picks the accessor: a check box uses a flag, a list or spin box uses a number, and
 * a line edit uses text.
 */
#include "settings/ui/LookBindings.h"

#include "settings/Look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

// The four overloads accept only the widget types that show() and take() know how to handle.
void LookBindings::add(QCheckBox* box, const QString& key) {
    m_bindings.append({box, key});
}
void LookBindings::add(QComboBox* box, const QString& key) {
    m_bindings.append({box, key});
}
void LookBindings::add(QLineEdit* edit, const QString& key) {
    m_bindings.append({edit, key});
}
void LookBindings::add(QSpinBox* spin, const QString& key) {
    m_bindings.append({spin, key});
}

// Fills every bound widget from the look. A spin box clamps a number outside its range.
void LookBindings::show(const Look& look) const {
    for (const auto& b : m_bindings) {
        if (auto* box = qobject_cast<QCheckBox*>(b.widget))
            box->setChecked(look.flag(b.key));
        else if (auto* combo = qobject_cast<QComboBox*>(b.widget))
            combo->setCurrentIndex(look.number(b.key));
        else if (auto* edit = qobject_cast<QLineEdit*>(b.widget))
            edit->setText(look.text(b.key));
        else if (auto* spin = qobject_cast<QSpinBox*>(b.widget))
            spin->setValue(look.number(b.key));
    }
}

// Writes every bound widget back into the look. A list with no current item (index -1) is stored
// as 0.
void LookBindings::take(Look& look) const {
    for (const auto& b : m_bindings) {
        if (auto* box = qobject_cast<QCheckBox*>(b.widget))
            look.setFlag(b.key, box->isChecked());
        else if (auto* combo = qobject_cast<QComboBox*>(b.widget))
            look.setNumber(b.key, qMax(0, combo->currentIndex()));
        else if (auto* edit = qobject_cast<QLineEdit*>(b.widget))
            look.setText(b.key, edit->text());
        else if (auto* spin = qobject_cast<QSpinBox*>(b.widget))
            look.setNumber(b.key, spin->value());
    }
}
