#include "database/ui/ReplaceWindow.h"

#include "database/RecordsTexts.h"
#include "database/TextReplace.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm16::TForm16(QWidget* parent) : QDialog(parent) {
    setObjectName("Form16");
    setWindowTitle(NM(100001385));
    Label1 = new QLabel(NM(RecordsTexts::SearchLabel), this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(NM(RecordsTexts::ReplaceLabel), this);
    Label2->setObjectName("Label2");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    BitBtn1 = new QPushButton(NM(RecordsTexts::Ok), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(NM(RecordsTexts::Cancel), this);
    BitBtn2->setObjectName("BitBtn2");
    connect(BitBtn1, &QPushButton::clicked, this, &TForm16::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(420, sizeHint().height());
}

QString TForm16::searchText() const {
    return Edit1->text();
}

QString TForm16::replacement() const {
    return Edit2->text();
}

void TForm16::BitBtn1Click() {
    if (!TextReplace::acceptsInput(searchText(), replacement())) {
        SMS(NM(100001384));
        Edit1->setFocus();
        return;
    }
    accept();
}
