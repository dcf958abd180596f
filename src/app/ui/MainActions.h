#pragma once
// The main window's actions and its seven menus. Every action exists from the start with its
// designed caption and shortcut; commands that are not available yet stay disabled.

#include <QHash>
#include <QString>

class QAction;
class QMenuBar;
class QWidget;

class MainActions {
public:
    // Creates every action as a child of `owner` (so its shortcut works anywhere in the
    // window) and fills the menu bar.
    MainActions(QWidget* owner, QMenuBar* menuBar);

    // The action of that name; nullptr when there is none.
    QAction* action(const QString& name) const { return m_actions.value(name); }
    QList<QAction*> all() const { return m_actions.values(); }

private:
    QHash<QString, QAction*> m_actions;
};
