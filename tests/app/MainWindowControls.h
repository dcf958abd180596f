/*
 * Declares a plain record of pointers to the main window's named controls, which tests read
 * through ui() instead of repeating findChild calls. Every field starts null and is set only by
 * the constructor, so a control whose lookup failed stays null. The remaining types are
 * forward-declared, since the fields hold only pointers to them.
 */
#pragma once
// The main window's named controls, found by their object names as tests and the language
// tables find them (controls of the program's other windows are not among them).

#include "app/ui/MainWindow.h"
#include "print/ui/PageView.h"
#include "view/ui/SongView.h"

class PrintViewPage;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QuickPanel;
class StringGrid;
class TForm4;
class TForm17;

// A plain aggregate with no ownership: the widgets belong to the window, and the record only
// points at them.
struct MainWindowControls {
    // Looks each control up once and never refreshes the pointers. A record made for one window
    // therefore dangles once that window is destroyed, for example by window.reset().
    explicit MainWindowControls(TForm1& window);

    QMenuBar* ActionMainMenuBar1 = nullptr;
    QWidget* Panel13 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QWidget* Panel16 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* Panel22 = nullptr;
    QSplitter* Splitter3 = nullptr;
    QWidget* Panel5 = nullptr;
    QWidget* Panel7 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QWidget* ToolBar2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QWidget* Panel9 = nullptr;
    StringGrid* AdvStringGrid1 = nullptr;
    QWidget* Panel8 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QWidget* Panel21 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    StringGrid* AdvStringGrid2 = nullptr;
    QWidget* Panel3 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QTabBar* TabSet1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The long-run bar's progress and "Přerušit".
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Button7 = nullptr;
    // Found under the object name "StatusPanel", not under its field name.
    QLabel* statusLabel = nullptr;
    QWidget* Panel18 = nullptr;
    QWidget* Panel15 = nullptr;
    QuickPanel* Panel20 = nullptr;
    QLabel* Label14 = nullptr;
    QSlider* RxSlider2 = nullptr;
    QSlider* RxSlider3 = nullptr;
    QCheckBox* RxSwitch1 = nullptr;
    QCheckBox* RxSwitch2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QWidget* Panel4 = nullptr;
    // Found under the object name "TrackBar4".
    QSlider* metronomeSlider = nullptr;
    QTextEdit* RxRichEdit2 = nullptr;
    QTextEdit* RxRichEdit3 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QTimer* Timer4 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    SongView* RxRichEdit1 = nullptr;
    PageView* PrintPreview1 = nullptr;
    QSplitter* Splitter2 = nullptr;
    QToolButton* SpeedButton117 = nullptr;
    // Found under the object name "PageNahledTisku".
    PrintViewPage* printView = nullptr;
    // The song dialog and the chords window once made (null before).
    TForm4* Form4 = nullptr;
    TForm17* Form17 = nullptr;
};
