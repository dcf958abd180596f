// The main window's own key handling: the space bar for the MP3 player and the F5/F6
// transposition fallback; the window sees these keys before its controls.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SongPage.h"
#include "editor/ui/EditorPageController.h"
#include "settings/ProtectedIni.h"
#include "view/ui/SongView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

// Only the sign matters: above zero transposes up, zero or below transposes down.
void TForm1::transpose(int semitones) {
    m_editor->flushEditor(); // the view shows the song as edited
    if (semitones > 0)
        transposition().TranspozuceNahoru();
    else
        transposition().TranspoziceDolu();
}

// Returns true when the key was used and must not reach the focused control. Any modifier other
// than the keypad one lets the key through, so Shift+F5 is not caught but keypad Space is.
bool TForm1::FormKeyDown(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_F5:
        transpose(-1);
        return true;
    case Qt::Key_F6:
        transpose(1);
        return true;
    case Qt::Key_Space:
        break;
    default:
        return false;
    }
    // Space drives the player only on the song page, and not while the song view, a direct child
    // of it or the search field Edit1 has focus, where the key has its own use.
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* songView = m_songPage->songView();
    if (currentPage() != Trenovani || focus == songView || focus == Edit1 ||
        (focus && focus->parentWidget() == songView))
        return false;
    // With start enabled and pause disabled, the key plays; with both enabled, it stops or pauses
    // by the PouzijStop setting, false by default; with start disabled nothing runs, yet the key
    // is still consumed.
    const bool startEnabled = speedButton(64)->isEnabled();
    const bool pauseEnabled = speedButton(65)->isEnabled();
    if (startEnabled && !pauseEnabled) {
        PlayPrehravaniMP3();
    } else if (startEnabled && pauseEnabled) {
        const bool useStop = ReadBoolC(m_settingsPath, "Nastaveni", "PouzijStop", false);
        if (useStop)
            StopPrehravaniMP3();
        else
            PausePrehravaniMP3();
    }
    return true;
}

// Every widget is coloured when it is shown; a key press goes to FormKeyDown only when it is aimed
// at a widget of this window while the window is active.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType())
        colourProgramWindow(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && isActiveWindow() &&
        FormKeyDown(static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}
