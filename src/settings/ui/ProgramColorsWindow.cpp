/*
 * Builds TForm41, which edits a ProgramColors object by reference. Each swatch click calls
 * choose(), and the check box calls setGridFollows(). showSamples() then repaints the window and
 * grid sample frames from windowColor() and gridColor(), so the samples show each change at once.
 * ProgramNastaveniBarev opens the window only when the database is saved, and reports whether it
 * was closed with OK.
 */
#include "settings/ui/ProgramColorsWindow.h"

#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A style sheet sets the background for both the buttons and the frames. name() gives the
// "#rrggbb" form.
void paint(QWidget* w, const QColor& c) {
    w->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(c.name()));
}
} // namespace

TForm41::TForm41(ProgramColors& colors, QWidget* parent) : QDialog(parent), m_colors(colors) {
    setObjectName("Form41");
    setWindowTitle(NM(100001691));
    auto* grid = new QGridLayout;
    const auto& swatches = ProgramColors::swatches();
    for (int i = 0; i < swatches.size(); ++i) {
        // Only the first swatch has a caption.
        auto* b = new QPushButton(i == 0 ? QStringLiteral("System") : QString(), this);
        b->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        b->setFixedSize(64, 40);
        b->setAutoDefault(false);
        paint(b, toQColor(swatches[i]));
        // Captured by value, so each button's lambda keeps its own colour.
        const TColor swatch = swatches[i];
        connect(b, &QPushButton::clicked, this, [this, swatch] {
            m_colors.choose(swatch);
            showSamples();
        });
        // Six swatches per row; for example, i = 7 lands at row 1, column 1.
        grid->addWidget(b, i / 6, i % 6);
        Shape.append(b);
    }
    CheckBox1 = new QCheckBox(NM(100001694), this);
    CheckBox1->setObjectName("CheckBox1");
    // Starts from the stored setting. Later clicks write straight into m_colors.
    CheckBox1->setChecked(colors.gridFollows);
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        m_colors.setGridFollows(on);
        showSamples();
    });
    ShapeOkno = new QFrame(this);
    ShapeOkno->setObjectName("ShapeOkno");
    ShapeGrid = new QFrame(this);
    ShapeGrid->setObjectName("ShapeGrid");
    ShapeOkno->setToolTip(NM(100071075));
    ShapeGrid->setToolTip(NM(100071076));
    for (auto* f : {ShapeOkno, ShapeGrid})
        f->setFixedSize(120, 60);
    auto* samples = new QHBoxLayout;
    samples->addWidget(ShapeOkno);
    samples->addWidget(ShapeGrid);
    samples->addStretch();

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName("ButtonOK");
    ButtonStorno = new QPushButton(NM(100000233), this);
    ButtonStorno->setObjectName("ButtonStorno");
    ButtonStorno->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, &TForm41::accept);
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonStorno);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(CheckBox1);
    layout->addLayout(samples);
    layout->addLayout(buttons);
    // Paints the samples once so they show the starting colours before any click.
    showSamples();
}

void TForm41::showSamples() {
    paint(ShapeOkno, m_colors.windowColor());
    paint(ShapeGrid, m_colors.gridColor());
}

void TForm41::accept() {
    // Shows text 100001693 before the dialog closes as accepted.
    SMS(NM(100001693));
    QDialog::accept();
}

bool ProgramNastaveniBarev(ProgramColors& colors, bool databaseSaved, QWidget* parent) {
    // Returns false without creating the window.
    if (!databaseSaved) {
        SMS(NM(100001513));
        return false;
    }
    TForm41 form(colors, parent);
    return form.exec() == QDialog::Accepted;
}
