#include "database/ui/RecordChoiceWindows.h"

#include "database/RecordsTexts.h"
#include "settings/LanguageTable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QStringList ratingEntries() {
    QStringList entries{NM(100000265)};
    for (int i = 1; i <= 5; ++i)
        entries.append(NM(100000266) + u' ' + QString::number(i));
    return entries;
}

QStringList columnLayoutEntries() {
    return {NM(100001625), NM(100001616), NM(100001474), NM(100001617)};
}

RecordChoiceWindow::RecordChoiceWindow(const QString& title, const QString& label,
                                       const QStringList& entries, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    Label1 = new QLabel(label, this);
    Label1->setObjectName("Label1");
    Label1->setVisible(!label.isEmpty());
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems(entries);
    ComboBox1->setCurrentIndex(0);
    Label1->setBuddy(ComboBox1);
    BitBtn1 = new QPushButton(NM(RecordsTexts::Ok), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(NM(RecordsTexts::Cancel), this);
    BitBtn2->setObjectName("BitBtn2");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    layout->addLayout(buttons);
    setMinimumWidth(280);
}

QString RecordChoiceWindow::chosenValue() const {
    return QString::number(qMax(0, ComboBox1->currentIndex()));
}

TForm20::TForm20(QWidget* parent)
    : RecordChoiceWindow(NM(100000830), QString(), ratingEntries(), parent) {
    setObjectName("Form20");
}

TForm43::TForm43(QWidget* parent)
    : RecordChoiceWindow(NM(100001508), NM(100001704), columnLayoutEntries(), parent) {
    setObjectName("Form43");
}
