/*
 * Shows the piano keyboard as a dialog. A pressed key is sent to the shared note generator as its
 * note name and flashed. The "c'" label plays middle C the same way. The label is not in the
 * layout: the event filter moves it whenever the keyboard moves or resizes.
 */
#include "theory/ui/PianoWindow.h"

#include "settings/LanguageTable.h"
#include "theory/MidiGen.h"
#include "theory/ui/PianoKeyboard.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int MiddleC = 48; // "C4"
}

TForm40::TForm40(TMidiGen& generator, QWidget* parent) : QDialog(parent), m_generator(generator) {
    setObjectName("Form40");
    setWindowTitle(NM(100001656));
    Keyboard = new PianoKeyboard(this);
    Keyboard->setObjectName("Keyboard");
    connect(Keyboard, &PianoKeyboard::keyPressed, this, &TForm40::pressKey);

    Label1 = new QLabel("c'", this);
    Label1->setObjectName("Label1");
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);
    Label1->adjustSize();
    Keyboard->installEventFilter(this);

    // The label sits under the middle C; it is placed whenever the keyboard moves or resizes.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Keyboard);
    // Since the label is outside the layout, this spacing keeps room for it below the keyboard.
    layout->addSpacing(Label1->height() + 4);
}

void TForm40::showEvent(QShowEvent* event) {
    // The generator is shared, so its instrument, note length, volume and channel are set again
    // each time this window shows.
    m_generator.SetInstrument(0);
    m_generator.SetDuration(100);
    m_generator.SetVolume(95);
    m_generator.SetChannel(0);
    QDialog::showEvent(event);
}

bool TForm40::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1 && event->type() == QEvent::MouseButtonPress) {
        pressKey(MiddleC);
        // Returning true consumes the press so it goes no further.
        return true;
    }
    if (watched == Keyboard && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        const QRect key = Keyboard->keyRect(MiddleC);
        // Adding Keyboard->x() turns the key's centre from keyboard coordinates into dialog
        // coordinates. The label is centred under middle C, 4 pixels below the keyboard.
        Label1->move(Keyboard->x() + key.center().x() - Label1->width() / 2,
                     Keyboard->geometry().bottom() + 4);
    }
    return QDialog::eventFilter(watched, event);
}

void TForm40::pressKey(int note) {
    m_generator.PlayString(PianoKeyboard::keyName(note));
    Keyboard->flash(note);
}
