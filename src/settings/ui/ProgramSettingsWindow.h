#pragma once
// TForm9 "Nastavení": the program settings on four pages; it edits a copy, "Uložit" hands the
// copy back, "Storno" drops it.

#include "settings/ProgramSettings.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(const ProgramSettings& settings, QWidget* parent = nullptr);

    // The values the window shows.
    ProgramSettings values() const;
    // "Uložit": clamps the margin and refuses a choice without any column.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:

    QTabWidget* PageControl1;
    QVector<QCheckBox*> columnSwitches; // CheckBox1 .. CheckBox16: "Sloupec1" .. "Sloupec16"
    QCheckBox* CheckBox17;              // "Check1Pisen"
    QCheckBox* CheckBox18;              // "ZoomState"
    QCheckBox* CheckBox19;              // "UlozTrideni"
    QCheckBox* CheckBox20;              // "VelkeIco"
    QCheckBox* CheckBox21;              // "VzdyVsechnyAkordy"
    QCheckBox* CheckBox22;              // "Uloz"
    QCheckBox* CheckBox23;              // "Smaz"
    QCheckBox* CheckBox24;              // "PouzijStop"
    QCheckBox* CheckBox25;              // "ExpSongPoradi"
    QCheckBox* CheckBox26;              // "HodnoceniColorLine"
    QCheckBox* CheckBox27;              // "TrideniPamatovatRadek"
    QCheckBox* CheckBox28;              // "PotvrzovaniManPlayList"
    QCheckBox* CheckBox29;              // "VynutitAutoScrollFunc"
    QCheckBox* CheckBox30;              // "PamatovatRozvrzeniOken"
    QCheckBox* CheckBox31;              // "PamatovatPlochu"
    QCheckBox* CheckBox32;              // "PamatovatAutoStartFullScreen"
    QCheckBox* CheckBox33;              // "VypnoutUspavaniObrazovky"
    QCheckBox* CheckBox34;              // "ZobrazovatPlovouciOkno"
    QCheckBox* CheckBox35;              // "ExportAKSez"
    QComboBox* ComboBox1;               // "Intervaluloz"
    QComboBox* ComboBox2;               // "DobaZobrazeniOkna"
    QComboBox* ComboBox3;               // "PamatovatTypFullScreen"
    QComboBox* ComboBox4;               // "PamatovatVelFontuEditace"
    QComboBox* ComboBox5;               // "DruhMeronomu"
    QComboBox* ComboBox6;               // "HodnotaExportAK"
    QComboBox* ComboBox7;               // "KalibraceZobrazeni"
    QComboBox* ComboBox8;               // "Jazyk"
    QLineEdit* Edit1;                   // "CestaNaEditor1"
    QLineEdit* Edit2;                   // "CestaNaEditor2"
    QLineEdit* Edit3;                   // "OkrajNahled"
    QPushButton* ColorBox1;             // "Barva1"
    QPushButton* ColorBox2;             // "Barva2"
    QPushButton* ColorBox3;             // "BarvaPlovOkna"
    QPushButton* ColorBox4;             // "BarvaPlayList"
    QPushButton* ColorBox5;             // "BarvaAkordList"
    QPushButton* Button1;               // "Původní"
    QPushButton* Button2;               // "Označ vše"
    QPushButton* Button3;               // "Odebrat vše"
    QPushButton* Button4;               // "Změnit" (editor 1)
    QPushButton* Button5;               // "Změnit" (editor 2)
    QPushButton* BitBtn1;               // "Storno"
    QPushButton* BitBtn2;               // "Uložit"

private:
    void showValues(const ProgramSettings& s);
    void setAllColumns(bool on);
    void chooseEditor(QLineEdit* edit);
    void chooseColour(QPushButton* box, const QString& title);
    void paintColour(QPushButton* box, TColor colour);
    void selectLanguage(const QString& language);
    void languageChosen(int index);

    QWidget* buildSongListPage();
    QWidget* buildPracticePage();
    QWidget* buildFullScreenPage();
    QWidget* buildProgramPage();

    ProgramSettings m_settings; // the copy being edited; controls are read back in values()
    int m_languageIndex = 0;
};

// The settings window (NastaveniProgramu, action Program_Nastaveni): shows `settings`; on
// "Uložit" the edited values replace them and the result is true.
bool NastaveniProgramu(ProgramSettings& settings, QWidget* parent);
