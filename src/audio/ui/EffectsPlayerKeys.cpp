// The effects player's key and transposition controls: the semitones following the shown
// song's transposition, the main window's transposition and fretboard buttons, "Reset", the
// tempo label, and the red markers of the section over the position slider.
#include "audio/EffectsPlayerHost.h"
#include "audio/PlayerEngine.h"
#include "audio/ui/EffectsPlayerParts.h"
#include "audio/ui/EffectsPlayerWindow.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>

using EffectsPlayerParts::named;

namespace {

// The settings section the key options are read from.
constexpr char S[] = "Nastaveni";

QLabel* marker(QWidget* parent, const char* name) {
    auto* label = named(new QLabel(QStringLiteral("I"), parent), name);
    label->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    // Sized to its text now, so NastavZarazky can centre it by its width.
    label->adjustSize();
    // The markers take no mouse input, so presses pass through to what lies beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

int TForm19::followingShift(int offset) {
    // Folds the offset into -6..6, the nearer way round the octave: 10 gives -2, -9 gives 3 and 14
    // gives 2, while 6 and -6 stay as they are.
    int shift = offset % 12;
    if (shift > 6)
        shift -= 12;
    else if (shift < -6)
        shift += 12;
    return shift;
}

QWidget* TForm19::buildPositionRow() {
    // The slider with room below it for the section's markers.
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("PanelPozice"));
    RxSlider6 = named(new QSlider(Qt::Horizontal, box), "RxSlider6");
    RxSlider6->setRange(0, 100);
    StartMarker = marker(box, "StartMarker");
    EndMarker = marker(box, "EndMarker");
    // Tall enough for the slider plus one marker below it.
    box->setMinimumHeight(RxSlider6->sizeHint().height() + StartMarker->height());
    // The filter moves the markers when the slider moves or resizes, and stretches the slider when
    // this box resizes.
    RxSlider6->installEventFilter(this);
    box->installEventFilter(this);
    return box;
}

int TForm19::buildKeys(QGridLayout* grid, int row) {
    CheckBox1 = named(new QCheckBox(this), "CheckBox1");
    grid->addWidget(CheckBox1, row++, 0, 1, 4);
    // Two rows of buttons, so that long captions keep their whole text.
    ButtonTranspoziceDolu = named(new QPushButton(this), "ButtonTranspoziceDolu");
    ButtonTranspoziceNahoru = named(new QPushButton(this), "ButtonTranspoziceNahoru");
    ButtonTranspoziceOriginal = named(new QPushButton(this), "ButtonTranspoziceOriginal");
    ButtonHmatniky = named(new QPushButton(this), "ButtonHmatniky");
    ButtonReset = named(new QPushButton(this), "ButtonReset");
    auto* buttons = new QGridLayout;
    buttons->addWidget(ButtonTranspoziceDolu, 0, 0);
    buttons->addWidget(ButtonTranspoziceNahoru, 0, 1);
    buttons->addWidget(ButtonTranspoziceOriginal, 0, 2);
    buttons->addWidget(ButtonHmatniky, 1, 0);
    buttons->addWidget(ButtonReset, 1, 1);
    grid->addLayout(buttons, row++, 0, 1, 4);
    // Returns the next free grid row for the caller's following controls.
    return row;
}

void TForm19::wireKeys() {
    // Following the song's transposition is on unless the settings turn it off.
    CheckBox1->setChecked(ReadBoolC(m_settingsFile, S, "AutoZmenaToniny", true));
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { transpositionChanged(); });
    // The tempo label shows the tempo slider's value as it changes.
    connect(RxSlider3, &QSlider::valueChanged, this,
            [this](int value) { LabelTempo->setText(NM(100095072).arg(value)); });
    connect(ButtonTranspoziceDolu, &QPushButton::clicked, this, [this] {
        // Each transposition and fretboard button does nothing while there is no host.
        if (m_host)
            m_host->transposeDown();
    });
    connect(ButtonTranspoziceNahoru, &QPushButton::clicked, this, [this] {
        if (m_host)
            m_host->transposeUp();
    });
    connect(ButtonTranspoziceOriginal, &QPushButton::clicked, this, [this] {
        if (m_host)
            m_host->transposeToOriginal();
    });
    connect(ButtonHmatniky, &QPushButton::clicked, this, [this] {
        if (m_host)
            m_host->openFretboards();
    });
    connect(ButtonReset, &QPushButton::clicked, this, &TForm19::Reset);
    // Sets the buttons' first enabled state; setHost updates it later.
    showButtonsOfHost();
}

void TForm19::NactiPopiskyKeys() {
    CheckBox1->setText(NM(100095073));
    ButtonTranspoziceDolu->setText(NM(100000007));
    ButtonTranspoziceNahoru->setText(NM(100000008));
    ButtonTranspoziceOriginal->setText(NM(100000009));
    ButtonHmatniky->setText(NM(100000023));
    ButtonReset->setText(NM(100095074));
    ButtonReset->setToolTip(NM(100095075));
    // Refills the tempo label with the current value, because its handler runs only when the
    // slider changes.
    LabelTempo->setText(NM(100095072).arg(RxSlider3->value()));
}

void TForm19::setHost(EffectsPlayerHost* host) {
    m_host = host;
    // A new host enables the buttons and, when following is on, sets the semitones at once.
    showButtonsOfHost();
    transpositionChanged();
}

void TForm19::showButtonsOfHost() {
    for (QPushButton* b : {ButtonTranspoziceDolu, ButtonTranspoziceNahoru,
                           ButtonTranspoziceOriginal, ButtonHmatniky})
        b->setEnabled(m_host != nullptr);
}

void TForm19::transpositionChanged() {
    // Nothing follows while the box is unchecked or there is no host to give the offset.
    if (!CheckBox1->isChecked() || !m_host)
        return;
    // The recording's key box stays its own key; the semitones take it to the shown key.
    RxSpinEdit1->setValue(followingShift(m_host->transpositionOffset()));
}

void TForm19::Reset() {
    // Tempo goes back to 0 and the sample rate to 44,100, the rate that leaves the recording
    // unchanged.
    RxSlider3->setValue(0);
    RxSlider4->setValue(44100);
    {
        // The key box's own handler would put the semitones to 0 before they follow.
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->setCurrentIndex(m_engine.originalKeyIndex());
    }
    // The semitones go to 0 first and then, if following is on, to the shift of the shown song's
    // transposition. ComboBoxZmena then runs once, because the blocked key box did not trigger it.
    RxSpinEdit1->setValue(0);
    transpositionChanged();
    ComboBoxZmena();
}

void TForm19::NastavZarazky() {
    // Each marker stands over the middle of the slider's handle at that section value.
    const int handle = RxSlider6->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, RxSlider6);
    const int span = qMax(0, RxSlider6->width() - handle);
    // The markers hang just under the slider's bottom edge.
    const int top = RxSlider6->y() + RxSlider6->height();
    const std::pair<QLabel*, int> markers[] = {{StartMarker, RxSlider1->value()},
                                               {EndMarker, RxSlider2->value()}};
    for (auto [label, value] : markers) {
        const int centre =
            RxSlider6->x() + handle / 2 + QStyle::sliderPositionFromValue(0, 100, value, span);
        label->move(centre - label->width() / 2, top);
        // raise keeps each marker drawn above the slider.
        label->raise();
    }
}

bool TForm19::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        if (watched == RxSlider6) {
            // Both moves and resizes of the slider change where the markers belong.
            NastavZarazky();
        } else if (watched == RxSlider6->parentWidget() && event->type() == QEvent::Resize) {
            // The slider fills its row, the markers stand below it.
            RxSlider6->setGeometry(0, 0, RxSlider6->parentWidget()->width(),
                                   RxSlider6->sizeHint().height());
        }
    }
    // No event is consumed; the base filter sees every one.
    return QDialog::eventFilter(watched, event);
}
