/*
 * Builds the row of drawing settings and keeps it in step with the chosen tool. style() collects
 * the widget values into a DrawingStyle, together with the three members that have no widget of
 * their own: fill colour, line colour and font. apply and reset write a style back. toolChanged
 * runs on every tool change: it enables only the settings that tool uses, loads the tool's default
 * thickness and emits styleChanged. The colour and font buttons open the Dialogs choosers and keep
 * the result in those members, and each colour is shown as a swatch on its button.
 */
#include "print/ui/PreviewDrawBar.h"

#include "platform/Dialogs.h"
#include "print/ui/CommandButton.h"
#include "print/ui/FlowLayout.h"
#include "settings/LanguageTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QToolButton>

namespace {
constexpr int ToolTexts = 100080120; // line .. rotated text, in the order of DrawingTool
constexpr int Thickness = 100080127;
constexpr int Transparent = 100080128;
constexpr int Bend = 100080129;
constexpr int FillColour = 100080130;
constexpr int LineColour = 100080131;
constexpr int FontText = 100080132;
constexpr int Angle = 100080133;
constexpr int PlaceOn = 100080134;
constexpr int PlacementTexts = 100080135; // current, all, selected pages
constexpr int Reset = 100080138;
constexpr int Undo = 100080108;
constexpr int RotatedTextField = 100080141;
} // namespace

PreviewDrawBar::PreviewDrawBar(QWidget* parent) : QWidget(parent) {
    setObjectName("DrawBar");
    auto* row = new FlowLayout(this);
    const auto label = [&](int text) { row->addWidget(new QLabel(NM(text), this)); };
    const auto button = [&](const char* name, int text) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(NM(text));
        b->setToolTip(NM(text));
        row->addWidget(b);
        return b;
    };

    ComboBoxNastroj = new QComboBox(this);
    ComboBoxNastroj->setObjectName("ComboBoxNastroj");
    // One item per tool, from index 0 up to RotatedText, each with its text number offset by the
    // index. The combo index therefore equals the DrawingTool value that style() and toolChanged
    // cast it back to.
    for (int i = 0; i <= int(DrawingTool::RotatedText); ++i)
        ComboBoxNastroj->addItem(NM(ToolTexts + i));
    row->addWidget(ComboBoxNastroj);
    label(Thickness);
    SpinEditTloustka = new QSpinBox(this);
    SpinEditTloustka->setObjectName("SpinEditTloustka");
    // 100 holds only until the constructor's closing toolChanged call replaces it with the tool's
    // default.
    SpinEditTloustka->setRange(0, 2000);
    SpinEditTloustka->setValue(100);
    row->addWidget(SpinEditTloustka);
    CheckBoxPruhledny = new QCheckBox(NM(Transparent), this);
    CheckBoxPruhledny->setObjectName("CheckBoxPruhledny");
    CheckBoxPruhledny->setChecked(true);
    row->addWidget(CheckBoxPruhledny);
    CheckBoxOhyb = new QCheckBox(NM(Bend), this);
    CheckBoxOhyb->setObjectName("CheckBoxOhyb");
    row->addWidget(CheckBoxOhyb);
    ButtonBarvaPozadi = button("ButtonBarvaPozadi", FillColour);
    ButtonBarvaLinky = button("ButtonBarvaLinky", LineColour);
    EditTextSOtocenim = new QLineEdit(this);
    EditTextSOtocenim->setObjectName("EditTextSOtocenim");
    EditTextSOtocenim->setPlaceholderText(NM(RotatedTextField));
    EditTextSOtocenim->setMaximumWidth(160);
    row->addWidget(EditTextSOtocenim);
    ButtonFont = button("ButtonFont", FontText);
    label(Angle);
    ComboBoxUhel = new QComboBox(this);
    ComboBoxUhel->setObjectName("ComboBoxUhel");
    // The items are plain numbers, so style() reads the angle with toInt and apply selects it by
    // its text. An angle not in this list leaves the current item unchanged.
    ComboBoxUhel->addItems({"0", "90", "180", "270"});
    row->addWidget(ComboBoxUhel);
    label(PlaceOn);
    ComboBoxKamUmistit = new QComboBox(this);
    ComboBoxKamUmistit->setObjectName("ComboBoxKamUmistit");
    // Three items in the order of Placement, which placement() casts the current index to.
    for (int i = 0; i < 3; ++i)
        ComboBoxKamUmistit->addItem(NM(PlacementTexts + i));
    row->addWidget(ComboBoxKamUmistit);
    ButtonKrokZpet = button("ButtonKrokZpet", Undo);
    showAsIcon(ButtonKrokZpet, QStringLiteral("edit-undo.png"));
    ButtonReset = button("ButtonReset", Reset);
    showAsIcon(ButtonReset, QStringLiteral("edit-clear.png"));

    // Until a colour is chosen, the swatches show the member defaults, blue and red.
    showSwatch(ButtonBarvaPozadi, m_fill);
    showSwatch(ButtonBarvaLinky, m_line);
    // Connected only after the tool items were added, so filling the combo does not trigger
    // toolChanged; the explicit call at the end runs it once.
    connect(ComboBoxNastroj, &QComboBox::currentIndexChanged, this, &PreviewDrawBar::toolChanged);
    for (QCheckBox* box : {CheckBoxPruhledny, CheckBoxOhyb})
        connect(box, &QCheckBox::toggled, this, &PreviewDrawBar::styleChanged);
    connect(ButtonBarvaPozadi, &QToolButton::clicked, this,
            [this] { chooseColor(m_fill, ButtonBarvaPozadi, FillColour); });
    connect(ButtonBarvaLinky, &QToolButton::clicked, this,
            [this] { chooseColor(m_line, ButtonBarvaLinky, LineColour); });
    connect(ButtonFont, &QToolButton::clicked, this, [this] {
        // When the chooser is cancelled it returns nothing, and the font stays as it was.
        if (const auto font = Dialogs::instance().chooseFont(m_font, NM(FontText)))
            m_font = *font;
    });
    connect(ButtonKrokZpet, &QToolButton::clicked, this, &PreviewDrawBar::undoRequested);
    // Reset passes in the font last chosen as its text font, so that font survives a reset.
    connect(ButtonReset, &QToolButton::clicked, this, [this] { reset(m_font); });
    toolChanged();
}

DrawingStyle PreviewDrawBar::style() const {
    DrawingStyle style;
    style.tool = DrawingTool(ComboBoxNastroj->currentIndex());
    style.thickness = SpinEditTloustka->value();
    style.transparent = CheckBoxPruhledny->isChecked();
    style.bend = CheckBoxOhyb->isChecked();
    style.fill = m_fill;
    style.line = m_line;
    style.text = EditTextSOtocenim->text();
    style.font = m_font;
    style.angle = ComboBoxUhel->currentText().toInt();
    return style;
}

PreviewDrawBar::Placement PreviewDrawBar::placement() const {
    return Placement(ComboBoxKamUmistit->currentIndex());
}

void PreviewDrawBar::reset(const QFont& textFont) {
    const DrawingStyle style = DrawingStyle::reset(textFont);
    // If the index actually changes, toolChanged runs and loads the tool's default thickness; the
    // thickness set below from the reset style overrides that default.
    ComboBoxNastroj->setCurrentIndex(0);
    ComboBoxKamUmistit->setCurrentIndex(0);
    ComboBoxUhel->setCurrentIndex(0);
    CheckBoxPruhledny->setChecked(style.transparent);
    CheckBoxOhyb->setChecked(style.bend);
    SpinEditTloustka->setValue(style.thickness);
    EditTextSOtocenim->clear();
    m_fill = style.fill;
    m_line = style.line;
    m_font = textFont;
    showSwatch(ButtonBarvaPozadi, m_fill);
    showSwatch(ButtonBarvaLinky, m_line);
    // Emitted even when nothing changed, so listeners always pick up the reset.
    emit styleChanged();
}

void PreviewDrawBar::apply(const DrawingStyle& style, Placement placement) {
    ComboBoxNastroj->setCurrentIndex(int(style.tool));
    // After the tool, which sets its own default thickness.
    SpinEditTloustka->setValue(style.thickness);
    CheckBoxPruhledny->setChecked(style.transparent);
    CheckBoxOhyb->setChecked(style.bend);
    EditTextSOtocenim->setText(style.text);
    ComboBoxUhel->setCurrentText(QString::number(style.angle));
    ComboBoxKamUmistit->setCurrentIndex(int(placement));
    m_fill = style.fill;
    m_line = style.line;
    m_font = style.font;
    showSwatch(ButtonBarvaPozadi, m_fill);
    showSwatch(ButtonBarvaLinky, m_line);
    // Emitted after the colours and font are in place, so style() read by a listener sees all of
    // them.
    emit styleChanged();
}

void PreviewDrawBar::toolChanged() {
    const auto tool = DrawingTool(ComboBoxNastroj->currentIndex());
    using T = DrawingTool;
    const bool shape = tool == T::Circle || tool == T::Ellipse || tool == T::Box;
    const bool rotated = tool == T::RotatedText;
    // Thickness applies to lines, the three shapes and the eraser. Bend applies only to the box.
    // The eraser is the only tool without a placement.
    SpinEditTloustka->setEnabled(tool == T::Line || shape || tool == T::Eraser);
    CheckBoxPruhledny->setEnabled(tool == T::Line || shape);
    ButtonBarvaPozadi->setEnabled(tool == T::Line || shape);
    // The rotated text takes the line colour: the font chooser offers no colour.
    ButtonBarvaLinky->setEnabled(shape || rotated);
    CheckBoxOhyb->setEnabled(tool == T::Box);
    ComboBoxKamUmistit->setEnabled(tool != T::Eraser);
    EditTextSOtocenim->setEnabled(rotated);
    ButtonFont->setEnabled(rotated);
    ComboBoxUhel->setEnabled(rotated);
    // Every tool change loads that tool's default thickness, discarding any value typed for the
    // previous tool.
    SpinEditTloustka->setValue(DrawingStyle::defaultThickness(tool));
    emit styleChanged();
}

void PreviewDrawBar::chooseColor(QColor& colour, QToolButton* swatch, int title) {
    // On cancel, both the colour and its swatch stay as they were.
    if (const auto chosen = Dialogs::instance().chooseColor(colour, NM(title))) {
        colour = *chosen;
        showSwatch(swatch, colour);
    }
}

void PreviewDrawBar::showSwatch(QToolButton* swatch, const QColor& colour) {
    // A dark frame keeps a white colour (the stored default) visible on a light button.
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    painter.end();
    swatch->setIcon(QIcon(pixmap));
    // Shows the button's text beside the swatch, not the swatch alone.
    swatch->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}
