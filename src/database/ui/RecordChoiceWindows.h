#pragma once
// The two choice windows of the bulk changes: the rating of the selected songs (`TForm20`) and
// their column layout "Sloupce" (`TForm43`).

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

// The entries of the rating list: no rating, then "Hodnocení 1" to "Hodnocení 5"; an entry's
// index is the stored value.
QStringList ratingEntries();
// The entries of the "Sloupce" list; an entry's index is the stored value.
QStringList columnLayoutEntries();

// A window with one list and OK / Storno.
class RecordChoiceWindow : public QDialog {
    Q_OBJECT
public:
    RecordChoiceWindow(const QString& title, const QString& label, const QStringList& entries,
                       QWidget* parent);
    // The chosen entry's index as stored ("0".."5" or "0".."3").
    QString chosenValue() const;

    QLabel* Label1;
    QComboBox* ComboBox1;
    QPushButton* Button1; // OK
    QPushButton* Button2; // Storno
};

// The bulk rating window.
class TForm20 : public RecordChoiceWindow {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);
};

// The bulk "Sloupce" window.
class TForm43 : public RecordChoiceWindow {
    Q_OBJECT
public:
    explicit TForm43(QWidget* parent = nullptr);
};
