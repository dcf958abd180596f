/*
 * Builds the capo table dialog: a 12×13 grid whose row 0 holds the key names, whose column 0 holds
 * the frets 1 to 11, and whose other cells each name the key to play at that fret so that the
 * column's key sounds. The grid's own selection is off, so the chosen fret row is the grid's
 * current row. selectRow clamps and sets that row, and paintCells colours it. selectedRow reads
 * the choice back after the dialog closes.
 */
#include "songtext/ui/CapoTableWindow.h"

#include "platform/ui/DialogButtons.h"
#include "settings/LanguageTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TForm15::TForm15(const QStringList& keyNames, int capo, bool transpoKap, const QColor& mainColour,
                 const QColor& selectedRowColour, QWidget* parent)
    : QDialog(parent), m_mainColour(mainColour), m_selectedColour(selectedRowColour) {
    setObjectName("Form15");
    setWindowTitle(NM(100000648));

    StringGrid1 = new QTableWidget(12, 13, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setShowGrid(true); // the frame of every cell
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(10);
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 13; ++column) {
            auto* item = new QTableWidgetItem(cellText(keyNames, column, row));
            item->setFont(bold);
            item->setTextAlignment(Qt::AlignCenter);
            StringGrid1->setItem(row, column, item);
        }
    }
    for (int column = 0; column < 13; ++column)
        StringGrid1->setColumnWidth(column, 42);
    for (int row = 0; row < 12; ++row)
        StringGrid1->setRowHeight(row, 24);
    StringGrid1->setMinimumSize(13 * 42 + 4, 12 * 24 + 4);
    // Clicks on row 0, the key-name header, are ignored; a click anywhere else in a row chooses
    // that fret row.
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 1)
            selectRow(row);
    });

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    // The labels stay empty unless capo transposition is on and the song has a capo.
    if (transpoKap && capo > 0) {
        Label1->setText(NM(100000649) + " " + QString::number(capo) + ". " + NM(100000651) + ".");
        Label2->setText(NM(100000650));
    }

    const DialogButtons dialogButtons = makeDialogButtons(this, NM(100000647), NM(100000303));
    Button1 = dialogButtons.accept;
    Button2 = dialogButtons.reject;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addLayout(dialogButtons.row);
    // This runs after every item exists because paintCells dereferences each item; the dialog
    // opens with fret 1 chosen.
    selectRow(1);
}

QString TForm15::cellText(const QStringList& keyNames, int column, int row) {
    if (row == 0)
        return column == 0 ? QString() : keyNames.value(column - 1);
    if (column == 0)
        return QString::number(row) + ".";
    // This is the column's key moved down by the fret, and the double modulo keeps the index in
    // 0..11 because C++ % can be negative. For fret 2, column 1: (0 - 2) % 12 = -2, then (-2 + 12)
    // % 12 = 10, so the cell shows keyNames[10]. A list with too few names gives empty text
    // through value.
    return keyNames.value(((column - 1 - row) % 12 + 12) % 12);
}

int TForm15::selectedRow() const {
    return StringGrid1->currentRow();
}

void TForm15::selectRow(int row) {
    // Rows outside 1..11, the header row included, are clamped into that range; column 1 only
    // places the current cell.
    StringGrid1->setCurrentCell(qBound(1, row, 11), 1);
    paintCells();
}

QColor TForm15::cellColour(int column, int row) const {
    return StringGrid1->item(row, column)->background().color();
}

void TForm15::paintCells() {
    const int selected = selectedRow();
    // Column 0 keeps the main colour even in the chosen row, so only the key cells are
    // highlighted.
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 13; ++column)
            StringGrid1->item(row, column)
                ->setBackground(row == selected && column >= 1 ? m_selectedColour : m_mainColour);
}
