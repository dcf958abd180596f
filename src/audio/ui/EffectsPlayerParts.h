#pragma once
// Small pieces the effects player's files share when they build its controls.

#include <QString>
#include <functional>

class QSlider;
class QWidget;

namespace EffectsPlayerParts {

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The "-", "+" and "0" buttons of a slider (objects named after it with "Minus", "Plus" and
// "Zero"): one single step down or up, or `zero`; `before` runs first when given.
QWidget* stepButtons(QWidget* parent, QSlider* slider, int zero,
                     const std::function<void()>& before);

} // namespace EffectsPlayerParts
