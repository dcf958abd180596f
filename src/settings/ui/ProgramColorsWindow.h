#pragma once
// TForm41 "Nastavení barev programu": the colour of all windows and of the grids.

#include "settings/ProgramColors.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QFrame;
class QPushButton;

class TForm41 : public QDialog {
    Q_OBJECT
public:
    // Edits `colors` in place: every click takes effect at once (stored at the next close).
    TForm41(ProgramColors& colors, QWidget* parent = nullptr);

    QVector<QPushButton*> Shape; // the twelve swatches, Shape[0] labelled "System"
    QCheckBox* CheckBox1;
    QFrame* ShapeOkno; // sample: window colour
    QFrame* ShapeGrid; // sample: grid colour
    QPushButton* ButtonOK;
    QPushButton* ButtonStorno;

    void accept() override;

private:
    void showSamples();
    ProgramColors& m_colors;
};

// The program colours action (Program_Nastaveni_Barev): refused with text 100001513 while the
// database has unsaved changes. True when the user confirmed with OK; the caller then applies
// the colours and closes the main window.
bool ProgramNastaveniBarev(ProgramColors& colors, bool databaseSaved, QWidget* parent);
