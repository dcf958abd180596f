/*
 * Builds a small dialog with one numeric field, prefilled with 30 and selected so typing replaces
 * it, and the accept and reject buttons from makeDialogButtons. length() reads the field back. An
 * integer validator with a three-character limit keeps typing to 1..200, and length() clamps
 * again.
 */
#include "editor/ui/LineLengthWindow.h"

#include "platform/ui/DialogButtons.h"
#include "settings/LanguageTable.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int DefaultLength = 30;
}

TForm10::TForm10(QWidget* parent) : QDialog(parent) {
    setObjectName("Form10");
    setWindowTitle(NM(100000417));
    auto* label = new QLabel(NM(100000416), this);
    label->setObjectName("Label1");
    Edit1 = new QLineEdit(QString::number(DefaultLength), this);
    Edit1->setObjectName("Edit1");
    Edit1->setValidator(new QIntValidator(1, 200, Edit1));
    Edit1->setMaxLength(3);
    Edit1->selectAll();
    const DialogButtons dialogButtons = makeDialogButtons(this, NM(100000365), NM(100000303));
    Button1 = dialogButtons.accept;
    Button2 = dialogButtons.reject;

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(Edit1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addLayout(dialogButtons.row);
    setFocusProxy(Edit1);
    Edit1->setFocus();
}

int TForm10::length() const {
    bool ok = false;
    // toInt fails on empty or non-numeric text, so a cleared field yields the default of 30 rather
    // than 0.
    const int n = Edit1->text().trimmed().toInt(&ok);
    if (!ok)
        return DefaultLength;
    // The validator can let intermediate text such as "0" through, so clamping maps it to 1.
    return qBound(1, n, 200);
}
