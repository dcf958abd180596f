/*
 * Builds the print preview's toolbar buttons: named, auto-raised tool buttons showing only a 24 px
 * icon, with one text as label and tooltip. showAsIcon restyles existing buttons the same way.
 */
#include "print/ui/CommandButton.h"

#include "platform/LazyIcon.h"
#include "settings/LanguageTable.h"

#include <QIcon>
#include <QToolButton>

QToolButton* makeCommandButton(QWidget* parent, const QString& name, int text,
                               const QString& icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(NM(text));
    button->setToolTip(NM(text));
    showAsIcon(button, icon);
    return button;
}

void showAsIcon(QToolButton* button, const QString& icon) {
    button->setIcon(programIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
}
