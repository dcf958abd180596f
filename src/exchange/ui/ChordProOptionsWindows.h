#pragma once
// The small option windows of the ChordPro commands: the import's note names
// (`ChordProImportWindow`) and the export's songs, files and chord names
// (`ChordProExportWindow`), each with OK / Storno.

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

// Import options: whether the files spell B natural "H" and B flat "B".
class ChordProImportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChordProImportWindow(QWidget* parent = nullptr);
    bool germanNames() const;

    QCheckBox* CheckBox1; // German note names
    QPushButton* Button1; // OK
    QPushButton* Button2; // Storno
};

// Export options. "The selected songs" is offered only when songs are selected, and chosen then.
class ChordProExportWindow : public QDialog {
    Q_OBJECT
public:
    ChordProExportWindow(bool hasSelection, QWidget* parent = nullptr);
    bool selectedOnly() const;
    bool oneFile() const;
    bool keepNames() const;

    QRadioButton* RadioButton1; // the selected songs
    QRadioButton* RadioButton2; // the whole database
    QRadioButton* RadioButton3; // one file
    QRadioButton* RadioButton4; // a file per song
    QCheckBox* CheckBox1;       // keep the user's chord names
    QPushButton* Button1;       // OK
    QPushButton* Button2;       // Storno
};
