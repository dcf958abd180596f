/*
 * A dialog that moves songs between the open database (left grid, filled from the host's song
 * list) and a second database (right grid, new or loaded from the DATABASE folder). Selected rows
 * can be copied, moved or deleted in either direction and each grid can be sorted; the left table
 * is saved back through the host's replaceSongList, and the right one is written as a .db2 file.
 * One change flag per side drives the questions asked at closing, and m_replaced decides whether
 * exec returns Accepted. OtevritExport runs activate before exec, so each opening starts from the
 * current song list.
 */
#include "exchange/ui/ExportImportWindow.h"

#include "database/DatabaseOperations.h"
#include "database/DatabaseUpgrade.h"
#include "database/GridFile.h"
#include "database/SongDatabase.h"
#include "exchange/XmlSongTexts.h"
#include "exchange/ui/SongRecordGrid.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/NameCheck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window's texts.
enum Text : int {
    // Each value is a language-table number passed to NM.
    Title = 100000420,
    Copy = 100000333,
    Move = 100000334,
    Delete = 100000335,
    NewDatabase = 100000336,
    OpenDatabase = 100000337,
    Save = 100000338,
    SaveAs = 100000339,
    Close = 100000340,
    CurrentDatabase = 100000347,
    EnterName = 100001122,
    NameInvalid = 100001123,
    SaveTitle = 100001125,
    Overwrite = 100001126,
    WritingSongs = 100001127,
    Saved = 100001128,
    Database = 100001129,
    Saving = 100001130,
    SavedToFile = 100001131,
    NothingToSave = 100001132,
    Copying = 100001133,
    DeletingLeft = 100001134,
    ReplaceTitle = 100001135,
    ReplaceQuestion = 100001136,
    LeftEmpty = 100001137,
    DeletingRight = 100001138,
    SaveRightTitle = 100001139,
    SaveRightQuestion = 100001140,
    NotInFolderStart = 100001141,
    NotInFolderEnd = 100001142,
    AutomaticCopy = 100001143,
    OnlyFromFolder = 100001144,
    LeftChangedTitle = 100001145,
    LeftChangedQuestion = 100001146,
    LeftEmptyAtClose = 100001147,
    RightChangedTitle = 100001148,
    RightChangedQuestion = 100001149,
    RightEmptyAtClose = 100001150,
    WithoutCtrl = 100001469,
};

// Creates an auto-raised, icon-only 20×20 button whose text and tooltip both hold the translated
// hint.
QToolButton* toolButton(QWidget* parent, const char* name, int hint, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(NM(hint));
    b->setText(NM(hint));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly); // the text is the button's hint
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    return b;
}

// Shows a Yes/No warning with Yes as the default and returns true only when Yes is chosen.
bool yes(int title, int text) {
    return MujMessageDlg(NM(title), NM(text), MsgType::Warning, MsgButton::Yes | MsgButton::No,
                         MsgResult::Yes) == MsgResult::Yes;
}

// Column 0 numbered 1..N in row order (`SetridID`, `SetridID2`).
void numberRows(StringGrid* grid) {
    // The header row is skipped; three song rows get "1", "2", "3" in their current order, so a
    // sort or move becomes the new numbering.
    StringTableModel* model = grid->stringModel();
    for (int row = 1; row < model->gridRowCount(); ++row)
        model->setCell(0, row, QString::number(row));
}

} // namespace

// Builds the two grids with their button bars (buttons 1 to 5 act on the left side, 6 to 13 on the
// right) and connects each button to its action.
TForm7::TForm7(ExportImportHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName("TForm7");
    setWindowTitle(NM(Title));
    AdvStringGrid2 = SongRecordGrid::create(this, "AdvStringGrid2");
    AdvStringGrid3 = SongRecordGrid::create(this, "AdvStringGrid3");
    Label1 = new QLabel(NM(CurrentDatabase) + ":", this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(NM(NewDatabase) + ":", this);
    Label2->setObjectName("Label2");
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName("StatusBar1");
    CheckBox1 = new QCheckBox(NM(WithoutCtrl), this);
    CheckBox1->setObjectName("CheckBox1");
    SpeedButton1 = toolButton(this, "SpeedButton1", Copy, QStyle::SP_ArrowRight);
    SpeedButton2 = toolButton(this, "SpeedButton2", Move, QStyle::SP_MediaSeekForward);
    SpeedButton3 = toolButton(this, "SpeedButton3", Delete, QStyle::SP_TrashIcon);
    SpeedButton4 = toolButton(this, "SpeedButton4", Save, QStyle::SP_DialogSaveButton);
    SpeedButton5 = toolButton(this, "SpeedButton5", Close, QStyle::SP_DialogCloseButton);
    SpeedButton6 = toolButton(this, "SpeedButton6", Copy, QStyle::SP_ArrowLeft);
    SpeedButton7 = toolButton(this, "SpeedButton7", Move, QStyle::SP_MediaSeekBackward);
    SpeedButton8 = toolButton(this, "SpeedButton8", Delete, QStyle::SP_TrashIcon);
    SpeedButton9 = toolButton(this, "SpeedButton9", NewDatabase, QStyle::SP_FileIcon);
    SpeedButton10 = toolButton(this, "SpeedButton10", OpenDatabase, QStyle::SP_DialogOpenButton);
    SpeedButton11 = toolButton(this, "SpeedButton11", Save, QStyle::SP_DialogSaveButton);
    SpeedButton12 = toolButton(this, "SpeedButton12", SaveAs, QStyle::SP_DriveFDIcon);
    SpeedButton13 = toolButton(this, "SpeedButton13", Close, QStyle::SP_DialogCloseButton);

    const auto side = [this](QLabel* label, StringGrid* grid, QList<QToolButton*> buttons) {
        auto* panel = new QWidget(this);
        auto* bar = new QHBoxLayout;
        for (QToolButton* b : buttons)
            bar->addWidget(b);
        bar->addStretch();
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(bar);
        layout->addWidget(label);
        layout->addWidget(grid, 1);
        return panel;
    };
    // The splitter is kept in m_splitter so that resizeEvent can split it in half.
    auto* splitter = new QSplitter(this);
    splitter->setObjectName("Splitter1");
    m_splitter = splitter;
    splitter->addWidget(
        side(Label1, AdvStringGrid2,
             {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5}));
    splitter->addWidget(side(Label2, AdvStringGrid3,
                             {SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10,
                              SpeedButton11, SpeedButton12, SpeedButton13}));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBox1);
    bottom->addWidget(StatusBar1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);
    resize(1100, 640);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { copyRows(Side::Left); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { moveRows(Side::Left); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { deleteRows(Side::Left); });
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm7::saveLeft);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm7::close);
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { copyRows(Side::Right); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { moveRows(Side::Right); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { deleteRows(Side::Right); });
    connect(SpeedButton9, &QToolButton::clicked, this, &TForm7::newRight);
    connect(SpeedButton10, &QToolButton::clicked, this, &TForm7::openRight);
    connect(SpeedButton11, &QToolButton::clicked, this, &TForm7::Ulozitdatabazi);
    connect(SpeedButton12, &QToolButton::clicked, this, &TForm7::saveRightAs);
    connect(SpeedButton13, &QToolButton::clicked, this, &TForm7::close);
    // The checkbox changes the selection mode of both grids together.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        AdvStringGrid2->setSelectWithoutCtrl(on);
        AdvStringGrid3->setSelectWithoutCtrl(on);
    });
    // Sorting is a change like copying: closing then asks before the new order is dropped.
    for (const Side side : {Side::Left, Side::Right})
        connect(grid(side)->stringModel(), &StringTableModel::sortedByColumn, this, [this, side] {
            // A grid with fewer than two songs (header plus one row) cannot change order, so its
            // sort does not count as a change.
            if (grid(side)->stringModel()->gridRowCount() > 2)
                changed(side) = true;
        });
}

// Resets the dialog for a new opening: the left grid gets the host's song list, and the right side
// becomes a new, unnamed database.
void TForm7::activate() {
    m_replaced = false;
    m_closing = false;
    const StringTable songs = m_host.songListForExchange();
    SongRecordGrid::setTable(AdvStringGrid2, songs);
    // The left side starts as changed when the grid holds a different number of rows than the
    // table it was given.
    m_leftChanged = songs.rowCount() != AdvStringGrid2->stringModel()->gridRowCount();
    m_rightChanged = false;
    m_rightFile.clear();
    // Without a file name the right table is a new database, as the label says at creation.
    Label2->setText(NM(NewDatabase) + ":");
    SongRecordGrid::setDefaultWidths(AdvStringGrid3);
    applySelectionColours();
    AdvStringGrid2->clearGridSelection();
    // The first song is selected only when the grid holds at least one song.
    if (AdvStringGrid2->stringModel()->gridRowCount() > 1)
        AdvStringGrid2->selectGridRow(1, true);
    AdvStringGrid2->setFocus();
    StatusBar1->clear();
}

void TForm7::applySelectionColours() {
    for (StringGrid* grid : {AdvStringGrid2, AdvStringGrid3})
        grid->setSelectionColor(m_host.selectionColour(), Qt::black);
}

// Returns exec's code, which closeEvent sets to Accepted only when the left table was saved back
// to the host.
int TForm7::OtevritExport() {
    activate();
    return exec();
}

StringGrid* TForm7::grid(Side side) const {
    return side == Side::Left ? AdvStringGrid2 : AdvStringGrid3;
}

// Returns a reference, so that callers can set the flag of either side.
bool& TForm7::changed(Side side) {
    return side == Side::Left ? m_leftChanged : m_rightChanged;
}

void TForm7::showStatus(const QString& text) {
    StatusBar1->setText(text);
    // repaint draws the text at once, so it is visible during the work that follows in the same
    // call.
    StatusBar1->repaint();
}

void TForm7::setRightLabel() {
    Label2->setText(NM(Database) + ": " + m_rightFile);
}

// Appends the rows selected in one grid to the end of the other; the target is marked changed only
// if at least one row was copied.
void TForm7::copyRows(Side from) {
    const Side to = from == Side::Left ? Side::Right : Side::Left;
    const QList<int> rows = grid(from)->selectedRowsShown();
    showStatus(NM(Copying));
    StringTableModel* target = grid(to)->stringModel();
    for (const QStringList& cells : SongRecordGrid::songRows(grid(from), rows))
        target->appendGridRow(cells);
    if (!rows.isEmpty())
        changed(to) = true;
    showStatus(QString());
}

// When the selection covers every song (e.g. 4 of 4 below the header), all song rows are removed
// and nothing is reselected; otherwise the rows go and the first remaining row is selected.
void TForm7::removeSelected(StringGrid* g) {
    const QList<int> rows = g->selectedRowsShown();
    if (rows.isEmpty())
        return;
    StringTableModel* model = g->stringModel();
    if (rows.size() >= model->gridRowCount() - 1) {
        model->removeGridRows(1, model->gridRowCount() - 1);
        return;
    }
    model->removeGridRows(rows);
    g->clearGridSelection();
    g->selectGridRow(1, true);
}

// Copies the selection to the other grid, then removes it from this one; both sides are marked
// changed.
void TForm7::moveRows(Side from) {
    if (grid(from)->selectedRowsShown().isEmpty())
        return;
    copyRows(from);
    removeSelected(grid(from));
    m_leftChanged = true;
    m_rightChanged = true;
}

void TForm7::deleteRows(Side side) {
    if (grid(side)->selectedRowsShown().isEmpty())
        return;
    showStatus(NM(side == Side::Left ? DeletingLeft : DeletingRight));
    removeSelected(grid(side));
    changed(side) = true;
    showStatus(QString());
}

// Writes the left grid back as the main song list after a confirmation, numbering its rows first;
// the left change flag is cleared even when the list is empty or the question is declined.
void TForm7::saveLeft() {
    if (AdvStringGrid2->stringModel()->gridRowCount() < 2) {
        SMS(NM(LeftEmpty));
    } else if (yes(ReplaceTitle, ReplaceQuestion)) {
        numberRows(AdvStringGrid2);
        showStatus(NM(WritingSongs));
        m_host.replaceSongList(AdvStringGrid2->stringModel()->table());
        showStatus(QString());
        m_replaced = true;
    }
    m_leftChanged = false;
}

// Gives a chance to save the right table before it is replaced; it saves only if the table is
// changed and the user agrees.
void TForm7::askToSaveRight() {
    if (m_rightChanged && yes(SaveRightTitle, SaveRightQuestion))
        Ulozitdatabazi();
}

// The empty new table is marked changed, so closing with it still empty shows the empty-at-close
// message.
void TForm7::newRight() {
    askToSaveRight();
    SongRecordGrid::setTable(AdvStringGrid3, StringTable());
    m_rightFile.clear();
    setRightLabel();
    m_rightChanged = true;
}

// Loads a database file into the right grid; the file must lie directly in the DATABASE folder,
// must not be the "$$$TEMP.db" file and must exist.
void TForm7::openRight() {
    askToSaveRight();
    FileDialogRequest request;
    request.caption = NM(OpenDatabase);
    request.directory = ProgramFolder::path("DATABASE");
    request.filter = "Database file|*.db2";
    request.defaultSuffix = "db2";
    const QString path = Dialogs::instance().openFileName(request);
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // A missing DATABASE folder gives an empty canonical path, which refuses every file.
    const QString folder = QFileInfo(ProgramFolder::path("DATABASE")).canonicalFilePath();
    // Folders are compared as the file system names them (Linux names are case-sensitive).
    if (folder.isEmpty() || QFileInfo(info.absolutePath()).canonicalFilePath() != folder) {
        SMS(NM(OnlyFromFolder) + " DATABASE.");
        return;
    }
    if (info.fileName() == u"$$$TEMP.db") {
        SMS(NM(AutomaticCopy));
        return;
    }
    if (!info.isFile()) {
        SMS(NM(NotInFolderStart) + " " + info.fileName() + " " + NM(NotInFolderEnd) + ".");
        return;
    }
    StringTable table;
    QString error;
    if (!LoadDatabaseCheck(info.absoluteFilePath()))
        return; // the check showed its message
    if (!GridFile::load(info.absoluteFilePath(), &table, &error)) {
        SMS(NM(XmlSongTexts::TableNotLoaded) + " " + error);
        return; // the right table stays as it was
    }
    // The first header cell is passed for the upgrade check, or an empty string when the file
    // holds no rows.
    const DatabaseUpgradeResult upgrade =
        OpravVerziDatabaze(table.rowCount() > 0 ? table.cell(0, 0) : QString(), table);
    // When the loaded table was upgraded, the main song list's column widths are reset as well.
    if (upgrade.upgraded)
        m_host.resetSongListColumnWidths();
    AdvStringGrid3->clearGridSelection();
    SongRecordGrid::setTable(AdvStringGrid3, std::move(table));
    applySelectionColours();
    m_rightFile = info.fileName();
    setRightLabel();
    m_rightChanged = false;
}

// Numbers the right rows, then saves them to `path`; on success the host is told that the database
// files changed, and the result is returned to Ulozitdatabazi.
bool TForm7::writeRight(const QString& path) {
    numberRows(AdvStringGrid3);
    QString error;
    const bool written = SongDatabase::save(path, AdvStringGrid3->stringModel()->table(), &error);
    showStatus(QString());
    if (!written)
        SMS(NM(XmlSongTexts::WriteFailed) + " " + QDir::toNativeSeparators(path));
    else
        m_host.databaseFilesChanged();
    return written;
}

// Saves the right table under m_rightFile in the DATABASE folder, first asking for a name when
// none is set; the name is checked by KontrolaZadaniJmena and given ".db2".
void TForm7::Ulozitdatabazi() {
    if (AdvStringGrid3->stringModel()->gridRowCount() < 2) {
        SMS(NM(NothingToSave));
        m_rightChanged = false;
        return;
    }
    if (m_rightFile.isEmpty()) {
        const std::optional<QString> name =
            Dialogs::instance().inputBox(NM(Title), NM(EnterName), QString());
        // A cancelled input box returns no value and ends silently; an invalid name shows a
        // message and also ends, since m_rightFile stays empty.
        if (name && KontrolaZadaniJmena(*name))
            m_rightFile = *name + ".db2";
        else if (name)
            SMS(NM(NameInvalid));
        if (m_rightFile.isEmpty())
            return;
    }
    const QString path = ProgramFolder::path("DATABASE", m_rightFile);
    bool failed = false;
    if (QFileInfo::exists(path)) {
        // Declining the overwrite leaves `failed` false, so the table is then marked unchanged.
        if (yes(SaveTitle, Overwrite)) {
            showStatus(NM(WritingSongs));
            failed = !writeRight(path);
            if (!failed) {
                SMS(NM(Saved));
                setRightLabel();
            }
        }
    } else {
        showStatus(NM(Saving));
        failed = !writeRight(path);
        if (!failed) {
            SMS(NM(SavedToFile) + ": " + m_rightFile);
            setRightLabel();
        }
    }
    // A failed write keeps the table marked changed, so that closing asks again.
    m_rightChanged = failed;
}

// Clearing the file name makes Ulozitdatabazi ask for a new one.
void TForm7::saveRightAs() {
    m_rightFile.clear();
    Ulozitdatabazi();
}

// Runs the closing questions: each changed side with songs offers saving, and a changed empty side
// shows a message instead; then both sides are cleared and the dialog result is set.
void TForm7::closeQuestions() {
    const bool leftSongs = AdvStringGrid2->stringModel()->gridRowCount() > 1;
    if (m_leftChanged && leftSongs) {
        if (yes(LeftChangedTitle, LeftChangedQuestion))
            saveLeft();
    } else if (m_leftChanged) {
        SMS(NM(LeftEmptyAtClose));
    }
    const bool rightSongs = AdvStringGrid3->stringModel()->gridRowCount() > 1;
    if (m_rightChanged && rightSongs) {
        if (yes(RightChangedTitle, RightChangedQuestion))
            Ulozitdatabazi();
    } else if (m_rightChanged) {
        SMS(NM(RightEmptyAtClose));
    }
    AdvStringGrid2->clearGridSelection();
    AdvStringGrid3->clearGridSelection();
    m_rightFile.clear();
    setRightLabel();
    m_leftChanged = false;
    m_rightChanged = false;
    setResult(m_replaced ? QDialog::Accepted : QDialog::Rejected);
}

// m_closing lets the questions run only once per opening (activate resets it), while every close
// ends the dialog with Accepted only if the left table was saved back.
void TForm7::closeEvent(QCloseEvent* event) {
    if (!m_closing) {
        m_closing = true;
        closeQuestions();
    }
    const int code = m_replaced ? QDialog::Accepted : QDialog::Rejected;
    event->accept();
    done(code);
}

void TForm7::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The right panel takes half the window's width.
    const int half = m_splitter->width() / 2;
    m_splitter->setSizes({m_splitter->width() - half, half});
}

// Escape and other rejects go through close, so the closing questions are still asked.
void TForm7::reject() {
    close();
}
