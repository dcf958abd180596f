#pragma once
// Drives the song list of the main window: header texts, column visibility and width layouts,
// the row scale, sorting by a header click, the playlist filter bar and the search bar. The
// window owns the widgets; what the controller needs of the window it asks through
// SongListHost.

#include "database/SongListColumns.h"
#include "database/SongSearch.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QVector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;
class StringGrid;
class StringTableModel;

// What the song list needs of the main window.
class SongListHost {
public:
    virtual ~SongListHost() = default;
    // Makes the row the current song and renders it (the row-change road).
    virtual void songRowChanged(int gridRow) = 0;
    // The window title and the song count label.
    virtual void refreshTitleAndCount() = 0;
    virtual void showSongListStatus(const QString& text, bool red) = 0;
    virtual QString songListStatus() const = 0;
    virtual bool songListStatusRed() const = 0;
    // The song order changed in a way the next save writes.
    virtual void songOrderChanged() = 0;
    // Shows the editor page with [rawStart, rawEnd) of the current song's text selected.
    virtual void showSongTextHit(qsizetype rawStart, qsizetype rawEnd) = 0;
    // Shows the notebook page.
    virtual void showNotebookPage() = 0;
    // Font size of the toolbar's combo boxes and the tab strip.
    virtual void setToolbarFontSize(int points) = 0;
    virtual void focusActiveList() = 0;
};

// The widgets the controller drives (owned by the window).
struct SongListWidgets {
    StringGrid* songGrid = nullptr;        // AdvStringGrid1
    StringTableModel* songModel = nullptr; // its model
    StringGrid* playlistGrid = nullptr;    // AdvStringGrid2
    StringTableModel* playlistModel = nullptr;
    QWidget* songListPanel = nullptr;   // Panel5
    QWidget* filterBar = nullptr;       // Panel7
    QComboBox* filterBox = nullptr;     // ComboBox3
    QWidget* searchBar = nullptr;       // ToolBar2
    QWidget* searchSpacer = nullptr;    // Panel9
    QLineEdit* searchText = nullptr;    // Edit1
    QComboBox* searchField = nullptr;   // ComboBox4
    QPushButton* findButton = nullptr;  // BitBtn1 "Hledat"
    QPushButton* nextButton = nullptr;  // BitBtn2 "Další"
    QPushButton* closeButton = nullptr; // BitBtn3
    QComboBox* rowScale = nullptr;      // ComboBox5
    QTextEdit* notebook = nullptr;      // RxRichEdit2
};

class SongListController : public QObject {
    Q_OBJECT
public:
    SongListController(const SongListWidgets& widgets, SongListHost& host,
                       const QString& settingsFile, QObject* parent = nullptr);

    // After every load or new database: header texts, filter off with its values refilled,
    // columns hidden by the settings, the chosen layout, "Další" off, the row scale.
    void afterLoad();
    // The song grid, and selecting a row of it as a click does.
    StringGrid& grid() const { return *m_w.songGrid; }
    bool selectSongRow(int row);

    void PopisTabulkyAdvGrid();
    void HideCol();
    // Applies a layout and remembers it ("RozvrzeniSloupcu").
    void ZakladniVelikostSloupce() { chooseLayout(SongList::Basic); }
    void OptimalniVelikostSloupce() { chooseLayout(SongList::Optimal); }
    void MinVelikostSloupce() { chooseLayout(SongList::Minimal); }
    void VlastniVelikostSloupce() { chooseLayout(SongList::Custom); }
    // Applies a stored layout; values other than 1 to 4 do nothing.
    void VyslednaVelikostSloupce(int layout);
    // The basic widths without remembering a layout.
    void DefaultSize();
    int layout() const { return m_layout; }

    // Row scale with step n (-10 .. +20).
    void NastaveniVelikostiFontu(int step);
    void ZmenitVelikostGrigu(int fontSize, int rowHeight);
    void NulujZvetseni();
    bool isEnlarged() const { return m_enlarged; }

    void ReloadCombobox();
    int VratIndexComboboxu() const;
    void ZapniFiltr();
    void VypniFiltr();
    void ZapniVypniFiltr();
    QString filterValue() const { return m_filterValue; }

    void NactiComboBoxProHledani();
    void Hledej();
    void BitBtn1Click();
    void BitBtn2Click();
    void closeSearchBar();
    void Odbarvit();
    // The field the selector's entry stands for.
    SongSearch::Field currentField() const;

    // The record checks' marks. Whether the settings show a column in the list.
    bool columnShown(int column) const { return isColumnShown(column); }
    // Marks the cells of `column` in `gridRows` bold italic and paints the column's header red
    // (255); `on` false clears every mark of the column and the header.
    void markMissing(int column, const QList<int>& gridRows, bool on);
    // Shows the current row of a column, scrolled into view.
    void scrollToColumn(int column);
    // Colours every song row by its rating (on) or gives it the grid colour (off); with the
    // colours on, only one row can be selected at a time.
    void colourByRating(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseLayout(SongList::Layout layout);
    void applyRowScale(int step);
    void applyWidths(SongList::Layout layout);
    void filterChosen();
    void onSorted();
    void disableNext();
    QVector<int> shownRows() const;
    bool isColumnShown(int column) const;
    // Shows a hit: selects its row, marks its cell or reports a hidden column, and lets the
    // editor show a hit in the song text.
    void showHit(const SongSearch::Hit& hit);
    void notebookFind(bool again);
    void markCell(int column, int gridRow);

    SongListWidgets m_w;
    SongListHost& m_host;
    QString m_settingsFile;
    int m_layout = SongList::NoLayout;
    bool m_enlarged = false;
    QString m_filterValue = QStringLiteral(" ");
    QVector<bool> m_shown;
    QVector<SongSearch::FieldEntry> m_fields;

    // The last hit: its song by identity, so sorting or inserting rows never moves the search
    // onto another song; the column; and the hit's place in the chord-free song text.
    QPersistentModelIndex m_lastHitRow;
    int m_lastHitColumn = -1;
    qsizetype m_textHitIndex = -1;
    QString m_searchedText;
    SongSearch::Field m_searchedField;
    // The song texts' search texts, kept between searches; a changed text is folded again.
    SongSearch::SongSearchTexts m_searchTexts;
    QPersistentModelIndex m_markedCell;
};
