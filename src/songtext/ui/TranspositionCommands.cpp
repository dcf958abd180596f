/*
 * Connects the transposition commands to a TranspositionController: two dialog openers that pass
 * an accepted result to the controller, the original-key menu, and the main window's action list.
 * Every lambda holds the controller by reference, so the controller has to outlive the menus and
 * actions these functions create.
 */
#include "songtext/ui/TranspositionCommands.h"

#include "settings/LanguageTable.h"
#include "songtext/ChordNames.h"
#include "songtext/TranspositionController.h"
#include "songtext/ui/CapoTableWindow.h"
#include "songtext/ui/TranspositionSettingsWindow.h"

#include <QAction>
#include <QMenu>

bool TranspoziceOtevrit(TranspositionController& controller, const QString& settingsFile,
                        QWidget* parent, const std::function<void()>& afterSave) {
    TForm3 window(settingsFile, parent);
    window.load(controller.settings());
    // Cancel leaves the controller untouched, and TForm3::exec has already put its controls back.
    if (window.exec() != QDialog::Accepted)
        return false;
    // The controller takes the new settings before afterSave runs, so the callback sees them.
    controller.settingsSaved(window.choices());
    if (afterSave)
        afterSave();
    return true;
}

bool KapodastrOtevrit(TranspositionController& controller, int capo, const QColor& mainColour,
                      const QColor& selectedRowColour, QWidget* parent) {
    TForm15 window(controller.keyBoxNames(), capo, controller.settings().transpoKap, mainColour,
                   selectedRowColour, parent);
    if (window.exec() != QDialog::Accepted)
        return false;
    controller.capoTableApply(window.selectedRow());
    return true;
}

void fillOriginalKeyMenu(QMenu* menu, TranspositionController& controller) {
    const QStringList& keys = ChordNames::mp3KeyNames();
    // Each lambda copies its note index, so the n-th menu entry transposes to key n.
    for (int note = 0; note < keys.size(); ++note)
        menu->addAction(keys[note], menu, [&controller, note] { controller.transposeToKey(note); });
}

QList<QAction*> createTranspositionActions(QObject* parent, TranspositionController& controller,
                                           const std::function<void()>& openSettings,
                                           const std::function<void()>& openCapoTable) {
    struct Definition {
        const char* name;
        int caption; // language text
        QKeySequence shortcut;
        std::function<void()> run;
    };
    // The F6 and F5 entries repeat the up and down commands with the same captions; only their
    // names and shortcuts differ.
    const Definition definitions[] = {
        {"Transpozice_Nahoru", 100000150, {}, [&controller] { controller.TranspozuceNahoru(); }},
        {"TranspoNahoru", 100000150, QKeySequence(Qt::Key_F6),
         [&controller] { controller.TranspozuceNahoru(); }},
        {"Transpozice_Dolu", 100000151, {}, [&controller] { controller.TranspoziceDolu(); }},
        {"TranspoDolu", 100000151, QKeySequence(Qt::Key_F5),
         [&controller] { controller.TranspoziceDolu(); }},
        {"Transpozice_Original", 100000152, {}, [&controller] { controller.TranspoziceZaklad(); }},
        {"Transpozice_Nastaveni_Transpozice", 100000154, {}, openSettings},
        {"Transpozice_Kapodastr", 100000153, {}, openCapoTable},
    };
    QList<QAction*> actions;
    for (const Definition& d : definitions) {
        auto* action = new QAction(NM(d.caption), parent);
        action->setObjectName(d.name);
        if (!d.shortcut.isEmpty())
            action->setShortcut(d.shortcut);
        // This is copied because the definitions array is local and gone when this function
        // returns, while the connection lives as long as the action.
        const std::function<void()> run = d.run;
        QObject::connect(action, &QAction::triggered, action, [run] {
            // openSettings or openCapoTable may be empty, and triggering then does nothing.
            if (run)
                run();
        });
        actions.append(action);
    }
    return actions;
}
