#pragma once
// `TForm7` "Export - Import - Třídění": the open database (left) and a second database file
// (right) side by side; songs are copied, moved, deleted and sorted in either table, the right
// table is saved as a database file and the left table can be written back into the song list.

#include <QColor>
#include <QDialog>

class QCheckBox;
class QLabel;
class QSplitter;
class QToolButton;
class StringGrid;
class StringTable;

// What the window needs of the main window.
class ExportImportHost {
public:
    virtual ~ExportImportHost() = default;
    // The whole song table (every song, whatever a filter shows), the editor's pending text
    // stored first.
    virtual StringTable songListForExchange() = 0;
    // Replaces the song list by `table` (header row included) and marks the database unsaved.
    virtual void replaceSongList(const StringTable& table) = 0;
    // A database file was written: the database selector lists it.
    virtual void databaseFilesChanged() = 0;
    // The program's selection colour, which the song list shows its selected rows in.
    virtual QColor selectionColour() const = 0;
    // A database of an older program version was upgraded: the song list's column widths go
    // back to their defaults and are stored, as after every upgrade.
    virtual void resetSongListColumnWidths() = 0;
};

class TForm7 : public QDialog {
    Q_OBJECT
public:
    TForm7(ExportImportHost& host, QWidget* parent = nullptr);

    // `OtevritExport`: the left table gets a copy of the song list and the window is shown
    // modally; QDialog::Accepted when the song list was replaced.
    int OtevritExport();
    // Fills the left table and clears the flags as an opening does (OtevritExport without exec).
    void activate();

    enum class Side { Left, Right };
    void copyRows(Side from);
    void moveRows(Side from);
    void deleteRows(Side side);
    // Left "Uložit": the left table written into the song list.
    void saveLeft();
    void newRight();
    void openRight();
    // `Ulozitdatabazi`: the right table saved (asking for a name when it has none).
    void Ulozitdatabazi();
    void saveRightAs();
    // The questions of closing; the window's result.
    void closeQuestions();

    bool leftChanged() const { return m_leftChanged; }
    bool rightChanged() const { return m_rightChanged; }
    QString rightFile() const { return m_rightFile; }

    StringGrid* AdvStringGrid2; // left
    StringGrid* AdvStringGrid3; // right
    QLabel* Label1;             // left caption
    QLabel* Label2;             // right caption
    QLabel* StatusBar1;
    QCheckBox* CheckBox1;
    QToolButton* SpeedButton1;  // left: copy
    QToolButton* SpeedButton2;  // left: move
    QToolButton* SpeedButton3;  // left: delete
    QToolButton* SpeedButton4;  // left: save into the song list
    QToolButton* SpeedButton5;  // left: close
    QToolButton* SpeedButton6;  // right: copy
    QToolButton* SpeedButton7;  // right: move
    QToolButton* SpeedButton8;  // right: delete
    QToolButton* SpeedButton9;  // right: new database
    QToolButton* SpeedButton10; // right: open database
    QToolButton* SpeedButton11; // right: save
    QToolButton* SpeedButton12; // right: save as
    QToolButton* SpeedButton13; // right: close

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    StringGrid* grid(Side side) const;
    bool& changed(Side side);
    // Removes the selected rows of a grid as a move or delete does.
    void removeSelected(StringGrid* grid);
    void showStatus(const QString& text);
    void askToSaveRight();
    void setRightLabel();
    // Both tables' selected rows in the program's selection colour.
    void applySelectionColours();
    bool writeRight(const QString& path);

    ExportImportHost& m_host;
    bool m_leftChanged = false;
    bool m_rightChanged = false;
    bool m_replaced = false;
    bool m_closing = false;
    QString m_rightFile;
    QSplitter* m_splitter = nullptr;
};
