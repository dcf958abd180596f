/*
 * Fills a MainWindowControls record at construction by looking up each of the main window's
 * controls by object name. Every lookup goes through find<T>, which searches the window's whole
 * child tree and skips any match that sits inside a QDialog, so a dialog's control with the same
 * name never stands in for the window's own. A missing control adds a non-fatal test failure and
 * leaves its pointer null, so construction finishes and every absent name is reported. The two
 * child windows are looked up separately, and they may be null without any failure.
 */
#include "MainWindowControls.h"

#include "app/ui/stage/QuickPanel.h"
#include "chords/ui/ChordsWindow.h"
#include "database/ui/SongPropertiesWindow.h"
#include "platform/ui/StringGrid.h"
#include "print/ui/PageView.h"
#include "print/ui/PrintViewPage.h"
#include "view/ui/SongView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Whether `object` belongs to the main window itself, not to one of its dialogs.
bool ownControl(const QObject* object, const QObject* window) {
    // Only the ancestors are tested, not the object itself. The walk stops at the window, or at a
    // null parent if the object is not beneath it.
    for (const QObject* p = object->parent(); p && p != window; p = p->parent())
        if (qobject_cast<const QDialog*>(p))
            return false;
    // Reaching the window, or the top of the tree, without meeting a dialog counts as the window's
    // own control.
    return true;
}

// findChildren searches recursively by default, so controls nested in panels and splitters are
// found. The first candidate in Qt's search order that passes ownControl wins, which only matters
// when several controls share a name.
template <class T> T* find(TForm1& window, const char* name) {
    for (T* candidate : window.findChildren<T*>(QLatin1String(name)))
        if (ownControl(candidate, &window))
            return candidate;
    // ADD_FAILURE records the failure without leaving the test, so the remaining lookups still run
    // and every missing name gets listed.
    ADD_FAILURE() << "the main window has no control " << name;
    return nullptr;
}

} // namespace

MainWindowControls::MainWindowControls(TForm1& window) {
    ActionMainMenuBar1 = find<QMenuBar>(window, "ActionMainMenuBar1");
    Panel13 = find<QWidget>(window, "Panel13");
    ComboBox1 = find<QComboBox>(window, "ComboBox1");
    ComboBox6 = find<QComboBox>(window, "ComboBox6");
    ComboBox7 = find<QComboBox>(window, "ComboBox7");
    Panel16 = find<QWidget>(window, "Panel16");
    Splitter1 = find<QSplitter>(window, "Splitter1");
    Panel22 = find<QWidget>(window, "Panel22");
    Splitter3 = find<QSplitter>(window, "Splitter3");
    Panel5 = find<QWidget>(window, "Panel5");
    Panel7 = find<QWidget>(window, "Panel7");
    ComboBox3 = find<QComboBox>(window, "ComboBox3");
    ToolBar2 = find<QWidget>(window, "ToolBar2");
    Edit1 = find<QLineEdit>(window, "Edit1");
    ComboBox4 = find<QComboBox>(window, "ComboBox4");
    BitBtn1 = find<QPushButton>(window, "BitBtn1");
    BitBtn2 = find<QPushButton>(window, "BitBtn2");
    BitBtn3 = find<QPushButton>(window, "BitBtn3");
    Panel9 = find<QWidget>(window, "Panel9");
    AdvStringGrid1 = find<StringGrid>(window, "AdvStringGrid1");
    Panel8 = find<QWidget>(window, "Panel8");
    Label3 = find<QLabel>(window, "Label3");
    Button5 = find<QPushButton>(window, "Button5");
    Button6 = find<QPushButton>(window, "Button6");
    ComboBox5 = find<QComboBox>(window, "ComboBox5");
    CheckBox1 = find<QCheckBox>(window, "CheckBox1");
    Panel21 = find<QWidget>(window, "Panel21");
    ComboBox8 = find<QComboBox>(window, "ComboBox8");
    AdvStringGrid2 = find<StringGrid>(window, "AdvStringGrid2");
    Panel3 = find<QWidget>(window, "Panel3");
    Notebook1 = find<QStackedWidget>(window, "Notebook1");
    TabSet1 = find<QTabBar>(window, "TabSet1");
    StatusBar1 = find<QStatusBar>(window, "StatusBar1");
    ProgressBar1 = find<QProgressBar>(window, "ProgressBar1");
    Button7 = find<QPushButton>(window, "Button7");
    // The lookup uses the object name, which need not match the field: statusLabel is
    // "StatusPanel", metronomeSlider is "TrackBar4" and printView is "PageNahledTisku".
    statusLabel = find<QLabel>(window, "StatusPanel");
    Panel18 = find<QWidget>(window, "Panel18");
    Panel15 = find<QWidget>(window, "Panel15");
    Panel20 = find<QuickPanel>(window, "Panel20");
    Label14 = find<QLabel>(window, "Label14");
    RxSlider2 = find<QSlider>(window, "RxSlider2");
    RxSlider3 = find<QSlider>(window, "RxSlider3");
    RxSwitch1 = find<QCheckBox>(window, "RxSwitch1");
    RxSwitch2 = find<QCheckBox>(window, "RxSwitch2");
    Memo1 = find<QPlainTextEdit>(window, "Memo1");
    ListBox1 = find<QListWidget>(window, "ListBox1");
    Panel4 = find<QWidget>(window, "Panel4");
    metronomeSlider = find<QSlider>(window, "TrackBar4");
    RxRichEdit2 = find<QTextEdit>(window, "RxRichEdit2");
    RxRichEdit3 = find<QTextEdit>(window, "RxRichEdit3");
    StringGrid1 = find<QTableWidget>(window, "StringGrid1");
    Timer4 = find<QTimer>(window, "Timer4");
    PopupMenu1 = find<QMenu>(window, "PopupMenu1");
    PopupMenu2 = find<QMenu>(window, "PopupMenu2");
    ComboBox2 = find<QComboBox>(window, "ComboBox2");
    RxRichEdit1 = find<SongView>(window, "RxRichEdit1");
    PrintPreview1 = find<PageView>(window, "PrintPreview1");
    Splitter2 = find<QSplitter>(window, "Splitter2");
    SpeedButton117 = find<QToolButton>(window, "SpeedButton117");
    printView = find<PrintViewPage>(window, "PageNahledTisku");
    // Only direct children are searched, the dialog filter is not applied and absence is not a
    // failure, so Form4 and Form17 stay null until those windows exist.
    Form4 = window.findChild<TForm4*>(QStringLiteral("Form4"), Qt::FindDirectChildrenOnly);
    Form17 = window.findChild<TForm17*>(QStringLiteral("Form17"), Qt::FindDirectChildrenOnly);
}
