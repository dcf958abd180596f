#pragma once
// The main window's transposition commands as actions, the twelve-key menu of "Transpozice na
// originál" and the two windows they open, wired to a `TranspositionController`.

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QObject;
class QWidget;
class TranspositionController;

// Opens TForm3 with the controller's settings; after "Uložit" the settings are stored, the key
// box names set, the song shown in its own key and `afterSave` called (the fretboards window
// reloads). Returns whether it was saved.
bool TranspoziceOtevrit(TranspositionController& controller, const QString& settingsFile,
                        QWidget* parent, const std::function<void()>& afterSave = {});

// Opens TForm15 for the song's capo; "Nastav" applies the selected fret row.
bool KapodastrOtevrit(TranspositionController& controller, int capo, const QColor& mainColour,
                      const QColor& selectedRowColour, QWidget* parent);

// The twelve keys "C" to "H/B": choosing one sets the key box to that number, mode 1, render.
void fillOriginalKeyMenu(QMenu* menu, TranspositionController& controller);

// The actions Transpozice_Nahoru, TranspoNahoru (F6), Transpozice_Dolu, TranspoDolu (F5),
// Transpozice_Original, Transpozice_Nastaveni_Transpozice and Transpozice_Kapodastr, owned by
// `parent` and named by objectName. The last two call the given openers.
QList<QAction*> createTranspositionActions(QObject* parent, TranspositionController& controller,
                                           const std::function<void()>& openSettings,
                                           const std::function<void()>& openCapoTable);
