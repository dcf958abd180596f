/*
 * Common base for look windows. A subclass constructor fills m_bindings and lays out buttonRow().
 * Callers use edit(owner), which runs load() and then exec(). load() keeps a pointer to the owner,
 * so the owner must outlive the window. accept() takes the controls into the owner's look, runs
 * the taken() hook, saves and renders. resetValues() works only on a copy, and only the controls
 * show its result.
 */
#include "settings/ui/LookDialog.h"

#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookOwner.h"

#include <QHBoxLayout>
#include <QPushButton>

LookDialog::LookDialog(const QString& caption, LookKeys::ResetBy resetBy, QWidget* parent)
    : QDialog(parent), m_resetBy(resetBy) {
    setWindowTitle(caption);
}

QHBoxLayout* LookDialog::buttonRow() {
    auto* row = new QHBoxLayout;
    // Only windows created with a reset kind other than None get "Původní".
    if (m_resetBy != LookKeys::ResetBy::None) {
        ButtonPuvodni = new QPushButton(NM(100000305), this);
        ButtonPuvodni->setObjectName("ButtonPuvodni");
        ButtonPuvodni->setAutoDefault(false);
        connect(ButtonPuvodni, &QPushButton::clicked, this, [this] { resetValues(); });
        row->addWidget(ButtonPuvodni);
    }
    row->addStretch();
    ButtonUlozit = new QPushButton(NM(100000232), this);
    ButtonUlozit->setObjectName("ButtonUlozit");
    // Enter clicks "Uložit". The other buttons are not auto-default, so focusing them does not
    // take Enter.
    ButtonUlozit->setDefault(true);
    ButtonStorno = new QPushButton(NM(100000233), this);
    ButtonStorno->setObjectName("ButtonStorno");
    ButtonStorno->setAutoDefault(false);
    connect(ButtonUlozit, &QPushButton::clicked, this, &LookDialog::accept);
    connect(ButtonStorno, &QPushButton::clicked, this, &LookDialog::reject);
    row->addWidget(ButtonUlozit);
    row->addWidget(ButtonStorno);
    return row;
}

void LookDialog::load(LookOwner& owner) {
    m_owner = &owner;
    m_bindings.show(owner.look());
    shown();
}

int LookDialog::edit(LookOwner& owner) {
    load(owner);
    return exec();
}

void LookDialog::accept() {
    // Accepting before load() closes the window without saving anything.
    if (m_owner) {
        m_bindings.take(m_owner->look());
        taken();
        saveLookAndRender(*m_owner);
    }
    QDialog::accept();
}

void LookDialog::resetValues() {
    if (!m_owner)
        return;
    Look values = m_owner->look();
    // The current control values are taken into the copy first, so keys that reset() leaves alone
    // keep the user's unsaved edits. The owner's look is not touched until "Uložit".
    m_bindings.take(values);
    values.reset(m_resetBy);
    m_bindings.show(values);
    shown();
}
