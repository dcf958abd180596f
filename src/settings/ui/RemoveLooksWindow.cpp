/*
 * Shows the look files in a list and deletes the selected one when "Odstranit" is clicked; "OK"
 * only closes the dialog. The constructor leaves the list empty, so refresh must be called with
 * the current look file before the dialog is useful. After a successful removal, the list is
 * rebuilt from LookCatalog::lookFiles with the same current file kept.
 */
#include "settings/ui/RemoveLooksWindow.h"

#include "settings/LanguageTable.h"
#include "settings/LookCatalog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TForm27::TForm27(QWidget* parent) : QDialog(parent) {
    setObjectName("Form27");
    setWindowTitle(NM(100000219));
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName("FileListBox1");
    ButtonOdstranit = new QPushButton(NM(100071072), this);
    ButtonOdstranit->setObjectName("ButtonOdstranit");
    // Without autoDefault, this button does not become the dialog's default when it has focus, so
    // Enter goes to "OK" instead of triggering a removal.
    ButtonOdstranit->setAutoDefault(false);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName("ButtonOK");
    connect(ButtonOdstranit, &QPushButton::clicked, this, [this] { ButtonOdstranitClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonOdstranit);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FileListBox1);
    layout->addLayout(buttons);
}

void TForm27::refresh(const QString& currentLookFile) {
    m_current = currentLookFile;
    FileListBox1->clear();
    FileListBox1->addItems(LookCatalog::lookFiles());
}

void TForm27::ButtonOdstranitClick() {
    const auto* item = FileListBox1->currentItem();
    if (!item)
        return;
    // removeLook is given the current look file as well. Only a true result rebuilds the list, so
    // a refused or failed removal leaves the list and its selection as they were.
    if (removeLook(item->text(), m_current))
        refresh(m_current);
}
