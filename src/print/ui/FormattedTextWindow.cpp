/*
 * Builds the formatted-text window and exposes what the text tool reads from it: the painting mode
 * from three radio buttons, the screen position of the editor's content, and the six option states
 * for saving and restoring. The paragraph buttons act on the editor at once, and the font button
 * applies the chosen font to the selection or typing format. Alt with an arrow key moves the
 * window by one pixel whether the window or the editor holds focus.
 */
#include "print/ui/FormattedTextWindow.h"

#include "platform/Dialogs.h"
#include "settings/LanguageTable.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Numbers passed to NM, one for each caption or hint of this window.
constexpr int Title = 100080157;
constexpr int Clear = 100080158;
constexpr int Transparency = 100080159;
constexpr int Left = 100080160;
constexpr int Right = 100080161;
constexpr int Bottom = 100080162;
constexpr int Top = 100080163;
constexpr int AsPicture = 100080164;
constexpr int Centre = 100000332;
constexpr int FontText = 100080132;
constexpr int Insert = 100000365;
constexpr int Close = 100080017;
constexpr int MoveHint = 100001014;

} // namespace

TForm31::TForm31(QWidget* parent) : QDialog(parent) {
    setObjectName("Form31");
    setWindowTitle(NM(Title));
    RxRichEdit1 = new QTextEdit(this);
    RxRichEdit1->setObjectName("RxRichEdit1");
    RxRichEdit1->setToolTip(NM(MoveHint));
    RxRichEdit1->setAcceptRichText(true);
    // The editor would otherwise take the Alt+arrow keys itself; the filter lets moveByArrow see
    // them first.
    RxRichEdit1->installEventFilter(this);
    const auto button = [this](const char* name, int text) {
        auto* b = new QPushButton(NM(text), this);
        b->setObjectName(name);
        // With auto-default off, no push button becomes the dialog's default when it gets focus.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn2 = button("BitBtn2", FontText);
    BitBtn4 = button("BitBtn4", Clear);
    BitBtn1 = button("BitBtn1", Insert);
    BitBtn3 = button("BitBtn3", Close);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm31::chooseFont);
    connect(BitBtn4, &QPushButton::clicked, RxRichEdit1, &QTextEdit::clear);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName("TrackBar1");
    // The opacity runs from 0.2 to 1.0 as value / 100, so the lower bound keeps the window from
    // vanishing entirely.
    TrackBar1->setRange(20, 100);
    TrackBar1->setValue(100);
    TrackBar1->setMinimumWidth(120);
    connect(TrackBar1, &QSlider::valueChanged, this,
            [this](int value) { setWindowOpacity(value / 100.0); });

    const auto radio = [this](const char* name, int text, bool on) {
        auto* r = new QRadioButton(NM(text), this);
        r->setObjectName(name);
        r->setChecked(on);
        return r;
    };
    // Two groups: how the text is painted, and the paragraph alignment in the field.
    RadioButton1 = radio("RadioButton1", Bottom, true);
    RadioButton2 = radio("RadioButton2", Top, false);
    RadioButton6 = radio("RadioButton6", AsPicture, false);
    RadioButton3 = radio("RadioButton3", Left, true);
    RadioButton4 = radio("RadioButton4", Right, false);
    RadioButton5 = radio("RadioButton5", Centre, false);
    // All six radio buttons share one parent, so without the two button groups they would form one
    // exclusive set, and checking an alignment would clear the mode.
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton6})
        modes->addButton(r);
    auto* alignments = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5})
        alignments->addButton(r);
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { align(Qt::AlignLeft); });
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { align(Qt::AlignRight); });
    connect(RadioButton5, &QRadioButton::clicked, this, [this] { align(Qt::AlignHCenter); });

    auto* options = new QGridLayout;
    options->addWidget(RadioButton1, 0, 0);
    options->addWidget(RadioButton2, 0, 1);
    options->addWidget(RadioButton6, 0, 2);
    options->addWidget(RadioButton3, 1, 0);
    options->addWidget(RadioButton4, 1, 1);
    options->addWidget(RadioButton5, 1, 2);
    auto* tools = new QHBoxLayout;
    tools->addWidget(BitBtn2);
    tools->addWidget(BitBtn4);
    tools->addSpacing(12);
    tools->addWidget(new QLabel(NM(Transparency), this));
    tools->addWidget(TrackBar1);
    tools->addStretch();
    tools->addWidget(BitBtn1);
    tools->addWidget(BitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(options);
    layout->addWidget(RxRichEdit1, 1);
    // The font dialog first opens with the editor's own font.
    m_dialogFont = RxRichEdit1->font();
    resize(520, 260);
}

void TForm31::setFieldColor(const QColor& colour) {
    QPalette palette = RxRichEdit1->palette();
    palette.setColor(QPalette::Base, colour);
    RxRichEdit1->setPalette(palette);
}

TextStampMode TForm31::mode() const {
    if (RadioButton6->isChecked())
        return TextStampMode::Picture;
    // Picture wins when it is checked; otherwise the mode is top or bottom alignment, with bottom
    // as the fallback.
    return RadioButton2->isChecked() ? TextStampMode::TopAligned : TextStampMode::BottomAligned;
}

QPoint TForm31::fieldOrigin() const {
    // The viewport excludes the editor's frame, so this is where the text area itself starts.
    return RxRichEdit1->viewport()->mapToGlobal(QPoint(0, 0));
}

QList<QRadioButton*> TForm31::radios() const {
    // This order fixes the meaning of each index of options() and setOptions().
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
}

std::array<bool, 6> TForm31::options() const {
    std::array<bool, 6> on{};
    const QList<QRadioButton*> buttons = radios();
    for (int i = 0; i < 6; ++i)
        on[i] = buttons[i]->isChecked();
    return on;
}

// Only true entries act. Checking a button unchecks the others of its group, and a group with no
// true entry keeps its current choice.
void TForm31::setOptions(const std::array<bool, 6>& options) {
    const QList<QRadioButton*> buttons = radios();
    for (int i = 0; i < 6; ++i)
        if (options[i])
            buttons[i]->setChecked(true);
}

void TForm31::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Typing goes straight into the editor as soon as the window opens.
    RxRichEdit1->setFocus();
}

void TForm31::chooseFont() {
    const auto font = Dialogs::instance().chooseFont(m_dialogFont, NM(FontText));
    // A cancelled dialog returns no font and changes nothing.
    if (!font)
        return;
    m_dialogFont = *font;
    QTextCharFormat format;
    format.setFont(*font);
    // The font applies to the selection, or to the text typed next when nothing is selected.
    RxRichEdit1->mergeCurrentCharFormat(format);
}

void TForm31::align(Qt::Alignment alignment) {
    RxRichEdit1->setAlignment(alignment);
    // Focus returns to the editor so that it does not stay on the clicked radio button.
    RxRichEdit1->setFocus();
}

bool TForm31::moveByArrow(const QKeyEvent& event) {
    // Alt must be held, and other modifiers may be held as well. Example: Alt+Left moves the
    // window one pixel to the left.
    if (!(event.modifiers() & Qt::AltModifier))
        return false;
    QPoint step;
    switch (event.key()) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    default: return false;
    }
    move(pos() + step);
    return true;
}

void TForm31::keyPressEvent(QKeyEvent* event) {
    if (!moveByArrow(*event))
        QDialog::keyPressEvent(event);
}

bool TForm31::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the key, so the editor's cursor does not move as well.
    if (watched == RxRichEdit1 && event->type() == QEvent::KeyPress &&
        moveByArrow(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}
