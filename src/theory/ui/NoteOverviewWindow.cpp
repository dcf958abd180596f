/*
 * Shows the note overview picture above one button that closes the dialog through reject.
 */
#include "theory/ui/NoteOverviewWindow.h"

#include "platform/ui/DialogButtons.h"
#include "settings/LanguageTable.h"
#include "theory/ui/NoteOverviewPicture.h"

#include <QPushButton>

TForm23::TForm23(QWidget* parent) : QDialog(parent) {
    setObjectName("Form23");
    setWindowTitle(NM(100000849));
    Image1 = new NoteOverviewPicture(this);
    Image1->setObjectName("Image1");
    Button1 = new QPushButton(NM(100000228), this);
    Button1->setObjectName("Button1");
    connect(Button1, &QPushButton::clicked, this, &TForm23::reject);
    layOutAboveButton(this, Image1, Button1);
}
