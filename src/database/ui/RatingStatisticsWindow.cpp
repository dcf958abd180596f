/*
 * A dialog that shows how many songs have each rating, how many have none or an invalid one, the
 * total, the rated count and the overall rating. The constructor creates ten captioned count
 * labels in a two-column grid, with a Close button that accepts the dialog. The labels stay empty
 * until showStatistics counts the table once and fills every one of them.
 */
#include "database/ui/RatingStatisticsWindow.h"

#include "database/RatingStatistics.h"
#include "database/RecordsTexts.h"
#include "settings/LanguageTable.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds a sunken, centred label at least 70 pixels wide. An invalid colour, such as a default
// QColor(), keeps the inherited palette. A valid colour fills the background and forces black
// text, so the number can be read on any rating colour.
QLabel* countPanel(QWidget* parent, const char* name, const QColor& colour) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(70);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    if (colour.isValid()) {
        // Without auto-fill, a QLabel does not paint the Window role, and the colour would not
        // show.
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::WindowText, Qt::black);
        panel->setPalette(palette);
    }
    return panel;
}

} // namespace

TForm21::TForm21(QWidget* parent) : QDialog(parent) {
    setObjectName("Form21");
    setWindowTitle(NM(100000840));
    Panel1 = countPanel(this, "Panel1", Ratings::colour("1"));
    Panel2 = countPanel(this, "Panel2", Ratings::colour("2"));
    Panel3 = countPanel(this, "Panel3", Ratings::colour("3"));
    Panel4 = countPanel(this, "Panel4", Ratings::colour("4"));
    Panel5 = countPanel(this, "Panel5", Ratings::colour("5"));
    Panel6 = countPanel(this, "Panel6", Qt::white);
    Panel7 = countPanel(this, "Panel7", QColor());
    Label8 = countPanel(this, "Label8", QColor());
    Label9 = countPanel(this, "Label9", QColor());
    Label10 = countPanel(this, "Label10", QColor());
    BitBtn1 = new QPushButton(NM(RecordsTexts::Close), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    // The order of this table sets the order of the grid rows: each caption goes in column 0 and
    // its label in column 1. Each caption is named after its label, for example "CaptionPanel3".
    const std::pair<QString, QLabel*> rows[] = {
        {NM(100000831), Panel1},
        {NM(100000832), Panel2},
        {NM(100000833), Panel3},
        {NM(100000834), Panel4},
        {NM(100000835), Panel5},
        {NM(100000265) + u':', Panel6},
        {NM(RecordsTexts::MalformedRatings), Panel7},
        {NM(100000837), Label8},
        {NM(100000838), Label9},
        {NM(RecordsTexts::OverallRating), Label10},
    };
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [text, panel] : rows) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("Caption") + panel->objectName());
        grid->addWidget(label, row, 0);
        grid->addWidget(panel, row, 1);
        ++row;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);
}

void TForm21::showStatistics(const StringTable& songs) {
    const Ratings::Statistics s = Ratings::count(songs);
    // Index 0 of s.counts goes to the unrated label Panel6, and index i from 1 to 5 goes to
    // Panel<i>. This matches the stored rating values.
    QLabel* const counts[] = {Panel6, Panel1, Panel2, Panel3, Panel4, Panel5};
    for (int i = 0; i < 6; ++i)
        counts[i]->setText(QString::number(s.counts[i]));
    Panel7->setText(QString::number(s.malformed));
    Label8->setText(QString::number(s.total));
    Label9->setText(QString::number(s.rated()));
    // The overall rating is formatted with the default QLocale, so the decimal separator follows
    // the user's locale.
    Label10->setText(Ratings::overallText(s, QLocale()));
}
