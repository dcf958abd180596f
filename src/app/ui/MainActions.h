#pragma once
// The main window's actions and its seven menus. Every action exists from the start with its
// designed caption and shortcut; commands that are not available yet stay disabled.

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

class MainActions {
public:
    // Creates every action as a child of `owner` (so its shortcut works anywhere in the
    // window) and fills the menu bar.
    MainActions(QWidget* owner, QMenuBar* menuBar);

    // The action of that name; nullptr when there is none.
    QAction* action(const QString& name) const { return m_actions.value(name); }
    QList<QAction*> all() const { return m_actions.values(); }

    // Replaces the designed captions of the menus and actions by their language texts.
    void NactiVsechnyPopisky();

    // Runs `command` from the named action and from its keyboard-only twin, and enables both.
    void connectCommand(const QString& name, QObject* context,
                        const std::function<void()>& command);

private:
    QHash<QString, QAction*> m_actions;
    QList<std::pair<QMenu*, int>> m_menuTexts;
    QList<std::pair<QAction*, int>> m_actionTexts;
    QHash<QAction*, QAction*> m_twins; // menu action -> keyboard-only action
};
