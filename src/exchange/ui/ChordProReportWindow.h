#pragma once
// The report of a ChordPro import: per file the songs imported and the directives kept as
// hidden text, in a read-only list the user can scroll and copy from, closed with "OK".

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class ChordProReportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChordProReportWindow(const QString& report, QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* Button1; // OK
};
