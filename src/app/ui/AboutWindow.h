#pragma once
// TForm2: the about window with the program version, the operating system and the credits.

#include <QDialog>

class QLabel;
class QPushButton;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QLabel* Label1; // program name
    QLabel* Label2; // version
    QLabel* Label3; // "OS: ..."
    QLabel* Label4; // PDF library credit

    // The operating system's name as shown: "Unknown" when the system gives none.
    static QString systemName(const QString& prettyProductName);
    // The fixed credit line for the PDF output.
    static QString pdfCredit();

protected:
    void showEvent(QShowEvent* event) override;
};
