/*
 * A dialog with a search field, a replacement field, and OK and Cancel buttons. OK goes through
 * Button1Click, which asks TextReplace::acceptsInput about the pair and closes the dialog only
 * when the pair is accepted. Callers read searchText and replacement after exec returns Accepted.
 */
#include "database/ui/ReplaceWindow.h"

#include "database/RecordsTexts.h"
#include "database/TextReplace.h"
#include "platform/Messages.h"
#include "platform/ui/DialogButtons.h"
#include "settings/LanguageTable.h"

#include <QGridLayout>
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
    const DialogButtons buttons =
        makeDialogButtons(this, NM(RecordsTexts::Ok), NM(RecordsTexts::Cancel), false);
    Button1 = buttons.accept;
    Button2 = buttons.reject;
    // OK is connected to the check, not straight to accept, so a rejected pair keeps the dialog
    // open with the typed text.
    connect(Button1, &QPushButton::clicked, this, &TForm16::Button1Click);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.row);
    // Width 420, and the layout's own height, so the two fields have room for long paths.
    resize(420, sizeHint().height());
}

QString TForm16::searchText() const {
    return Edit1->text();
}

QString TForm16::replacement() const {
    return Edit2->text();
}

void TForm16::Button1Click() {
    if (!TextReplace::acceptsInput(searchText(), replacement())) {
        SMS(NM(100001384));
        // After the message, focus goes back to the search field, because it is the field the
        // check constrains.
        Edit1->setFocus();
        return;
    }
    accept();
}
