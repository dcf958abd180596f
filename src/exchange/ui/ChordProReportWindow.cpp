#include "exchange/ui/ChordProReportWindow.h"

#include "database/RecordsTexts.h"
#include "exchange/ChordProTexts.h"
#include "settings/LanguageTable.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ChordProReportWindow::ChordProReportWindow(const QString& report, QWidget* parent)
    : QDialog(parent) {
    setObjectName("ChordProReportWindow");
    setWindowTitle(NM(ChordProTexts::ReportTitle));
    Memo1 = new QPlainTextEdit(report, this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button1 = new QPushButton(NM(RecordsTexts::Ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addLayout(row);
    resize(560, 380);
}
