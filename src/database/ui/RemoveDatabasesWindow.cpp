/*
 * A dialog that lists the database files of the session folder and removes the selected one on
 * request. The constructor leaves the list empty and m_current unset, so refresh must run before
 * the dialog is shown. Button1Click passes m_current on, so removeDatabase knows which file is
 * open, and lists the files again after a successful removal.
 */
#include "database/ui/RemoveDatabasesWindow.h"

#include "database/DatabaseOperations.h"
#include "database/DatabaseSession.h"
#include "settings/LanguageTable.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TForm26::TForm26(QWidget* parent) : QDialog(parent) {
    setObjectName("Form26");
    setWindowTitle(NM(100001402));
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName("FileListBox1");
    Button1 = new QPushButton(NM(100001401), this);
    Button1->setObjectName("Button1");
    // With auto-default off, the remove button does not become the default when it gets focus, so
    // pressing Enter does not remove a file.
    Button1->setAutoDefault(false);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    connect(Button1, &QPushButton::clicked, this, &TForm26::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FileListBox1);
    layout->addLayout(buttons);
    resize(320, 300);
}

void TForm26::refresh(const QString& currentFile) {
    m_current = currentFile;
    // The old row is kept so the selection stays in place after the list is rebuilt. qBound clamps
    // it: row 4 becomes 2 when only 3 files are left, and -1 (no selection) becomes 0.
    const int row = FileListBox1->currentRow();
    FileListBox1->clear();
    FileListBox1->addItems(databaseFiles(DatabaseSession::folder()));
    if (FileListBox1->count() > 0)
        FileListBox1->setCurrentRow(qBound(0, row, FileListBox1->count() - 1));
}

void TForm26::Button1Click() {
    const auto* item = FileListBox1->currentItem();
    if (!item)
        return;
    // The list is rebuilt only when removeDatabase reports success.
    if (removeDatabase(DatabaseSession::folder(), item->text(), m_current))
        refresh(m_current);
}
