/*
 * Colours windows through their palettes. For each window, the window, its item views, headers,
 * text edits and tool buttons get palette roles. Combo boxes and line edits lose their frames.
 * Exempt windows are coloured with an all-white ProgramColors instead.
 */
#include "settings/ui/ApplyProgramColors.h"

#include "settings/ProgramColors.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace {

void setColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
    // Without auto-fill, many widgets would not paint the background role that was just set.
    w->setAutoFillBackground(true);
}

void applyTo(QWidget* window, const ProgramColors& colors) {
    const QColor windowColor = colors.windowColor();
    const QColor gridColor = colors.gridColor();
    setColor(window, QPalette::Window, windowColor);
    setColor(window, QPalette::Button, windowColor);
    // findChildren searches recursively, so widgets nested at any depth are reached.
    for (auto* view : window->findChildren<QAbstractItemView*>())
        setColor(view, QPalette::Base, gridColor);
    // A QHeaderView is itself a QAbstractItemView, so it first gets the grid Base above and then
    // the window colour as Button.
    for (auto* header : window->findChildren<QHeaderView*>())
        setColor(header, QPalette::Button, windowColor);
    for (auto* edit : window->findChildren<QTextEdit*>())
        setColor(edit, QPalette::Base, gridColor);
    for (auto* edit : window->findChildren<QPlainTextEdit*>())
        setColor(edit, QPalette::Base, gridColor);
    for (auto* button : window->findChildren<QToolButton*>()) {
        button->setAutoRaise(true);
        setColor(button, QPalette::Button, Qt::white);
    }
    for (auto* combo : window->findChildren<QComboBox*>())
        combo->setFrame(false);
    // Line edits inside a combo box are left to the combo box.
    for (auto* edit : window->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            edit->setFrame(false);
    // A coloured window shows the hand cursor over its text areas.
    if (!colors.isSystemWindowColor())
        for (auto* edit : window->findChildren<QTextEdit*>())
            edit->viewport()->setCursor(Qt::PointingHandCursor);
}

} // namespace

void NastavitBarvyVzhledu(const ProgramColors& colors, const QList<QWidget*>& windows,
                          const QList<QWidget*>& exempt) {
    ProgramColors white;
    white.window = Colors::White;
    white.grid = Colors::White;
    for (QWidget* w : windows)
        applyTo(w, exempt.contains(w) ? white : colors);
}
