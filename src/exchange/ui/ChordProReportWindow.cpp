/*
 * Shows the report text in a read-only plain-text box that does not wrap, above a single default
 * OK button that accepts the dialog; layOutAboveButton arranges the two.
 */
#include "exchange/ui/ChordProReportWindow.h"

#include "database/RecordsTexts.h"
#include "exchange/ChordProTexts.h"
#include "platform/ui/DialogButtons.h"
#include "settings/LanguageTable.h"

#include <QPlainTextEdit>
#include <QPushButton>

ChordProReportWindow::ChordProReportWindow(const QString& report, QWidget* parent)
    : QDialog(parent) {
    setObjectName("ChordProReportWindow");
    setWindowTitle(NM(ChordProTexts::ReportTitle));
    Memo1 = new QPlainTextEdit(report, this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    // Without wrapping, each report line stays on one line and long lines scroll sideways.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button1 = new QPushButton(NM(RecordsTexts::Ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    layOutAboveButton(this, Memo1, Button1);
    resize(560, 380);
}
