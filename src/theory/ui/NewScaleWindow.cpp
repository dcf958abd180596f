/*
 * Collects a scale name and Scales::MaxSteps step digits, and the default button hands them to
 * Scales::makeType. An empty result shows a message and keeps the dialog open; otherwise the
 * dialog is accepted and scaleType() returns the type.
 */
#include "theory/ui/NewScaleWindow.h"

#include "platform/Messages.h"
#include "settings/LanguageTable.h"
#include "theory/ScaleType.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm25::TForm25(QWidget* parent) : QDialog(parent) {
    setObjectName("Form25");
    setWindowTitle(NM(100098050));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMaxLength(60);
    auto* steps = new QHBoxLayout;
    for (int i = 0; i < Scales::MaxSteps; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString("ComboBox%1").arg(i + 1));
        // Items are added in order 0..9, so a box's current index equals the digit it shows.
        for (int d = 0; d <= 9; ++d)
            box->addItem(QString::number(d));
        steps->addWidget(box);
        stepBoxes.append(box);
    }
    Button1 = new QPushButton(NM(100098063), this);
    Button1->setObjectName("Button1");
    // Enter in the dialog clicks this button, which runs create rather than closing.
    Button1->setDefault(true);
    Button2 = new QPushButton(NM(100001116), this);
    Button2->setObjectName("Button2");
    connect(Button1, &QPushButton::clicked, this, &TForm25::create);
    connect(Button2, &QPushButton::clicked, this, &TForm25::reject);

    auto* note = new QLabel(NM(100098062), this);
    note->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(NM(100098060), this));
    layout->addWidget(Edit1);
    layout->addWidget(new QLabel(NM(100098061), this));
    layout->addLayout(steps);
    layout->addWidget(note);
    layout->addLayout(buttons);
}

void TForm25::create() {
    QList<int> steps;
    for (QComboBox* box : stepBoxes)
        steps += box->currentIndex();
    m_type = Scales::makeType(Edit1->text().trimmed(), steps);
    // m_type keeps the empty result, so scaleType() reads empty after a failed try.
    if (m_type.isEmpty()) {
        SMS(NM(100000863));
        return;
    }
    accept();
}
