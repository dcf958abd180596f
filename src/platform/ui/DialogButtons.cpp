/*
 * Builds the bottom button rows of small dialogs. makeDialogButtons returns an accept/reject pair
 * and their right-aligned row for the caller to place, and layOutAboveButton gives a dialog its
 * whole layout with a single button.
 */
#include "platform/ui/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

DialogButtons makeDialogButtons(QDialog* dialog, const QString& acceptText,
                                const QString& rejectText, bool connectAccept) {
    DialogButtons b;
    b.accept = new QPushButton(acceptText, dialog);
    b.accept->setObjectName("Button1");
    b.accept->setDefault(true);
    b.reject = new QPushButton(rejectText, dialog);
    b.reject->setObjectName("Button2");
    // Without this, the reject button would become the default while it has focus, and Enter would
    // cancel.
    b.reject->setAutoDefault(false);
    if (connectAccept)
        QObject::connect(b.accept, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(b.reject, &QPushButton::clicked, dialog, &QDialog::reject);
    // The row has no parent; it belongs to whichever layout the caller adds it to.
    b.row = new QHBoxLayout;
    b.row->addStretch();
    b.row->addWidget(b.accept);
    b.row->addWidget(b.reject);
    return b;
}

void layOutAboveButton(QDialog* dialog, QWidget* content, QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(content);
    layout->addLayout(row);
}
