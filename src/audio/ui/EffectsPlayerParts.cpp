/*
 * Builds a slider's row of "-", "+" and "0" buttons: each click runs the optional callback first,
 * then moves the slider by one single step or sets it to the given zero value.
 */
#include "audio/ui/EffectsPlayerParts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>

namespace EffectsPlayerParts {

QWidget* stepButtons(QWidget* parent, QSlider* slider, int zero,
                     const std::function<void()>& before) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    const std::pair<const char*, int> steps[] = {{"-", -1}, {"+", 1}, {"0", 0}};
    for (const auto& [text, step] : steps) {
        auto* b = new QPushButton(QString::fromLatin1(text), box);
        b->setObjectName(slider->objectName() + (step < 0 ? "Minus" : step > 0 ? "Plus" : "Zero"));
        b->setFixedWidth(24);
        QObject::connect(b, &QPushButton::clicked, slider, [slider, step, zero, before] {
            if (before)
                before();
            // With a single step of 100 and a value of 44100, "+" sets 44200. QSlider::setValue
            // still clamps the result to the slider's range.
            slider->setValue(step == 0 ? zero : slider->value() + step * slider->singleStep());
        });
        row->addWidget(b);
    }
    return box;
}

} // namespace EffectsPlayerParts
