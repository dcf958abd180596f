// The main window's side of the song exchange commands (ExchangeCommands): what they reach of
// the window, and their wiring to the songs and database menus.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "database/DatabaseOperations.h"
#include "database/ui/SongListController.h"
#include "database/ui/SongRecordsController.h"
#include "editor/ui/EditorPage.h"
#include "editor/ui/EditorPageController.h"
#include "exchange/ui/ExchangeCommands.h"
#include "exchange/ui/ExchangeHost.h"
#include "platform/StringTable.h"
#include "platform/ui/LongRun.h"
#include "platform/ui/StringGrid.h"
#include "settings/ColorText.h"
#include "settings/Look.h"

#include <QHeaderView>
#include <QPlainTextEdit>

namespace {

// The main window as the exchange commands see it.
class MainWindowExchangeHost : public QObject, public ExchangeHost {
public:
    // Holds only a reference to the window, so the window has to outlive the host; wireExchange
    // makes the commands object the host's Qt parent.
    explicit MainWindowExchangeHost(TForm1& window) : m_window(window) {}

    const StringTable& songTable() const override { return m_window.songTable(); }
    QList<int> selectedSongRows() const override { return m_window.records().selectedSongRows(); }
    void flushEditor() override { m_window.editor().flushEditor(); }
    // The steps run in this order: install the table, let the database view react to it, recompute
    // the highest ID from the new table, select and show the row, and end with NezalohovanaDB, the
    // same call the editor host makes after a song text is stored.
    void replaceSongs(StringTable table, int rowToShow) override {
        m_window.setSongTable(std::move(table));
        m_window.databaseView().songTableLoaded();
        // A new song made afterwards takes its ID after the ones added here.
        m_window.database().setHighestId(GetNejvetsiID(m_window.songTable()));
        // Song rows count from 1 here, as in the loops below, so 0 leaves the selection and the
        // shown song as they were.
        if (rowToShow > 0) {
            m_window.songList().selectSongRow(rowToShow);
            m_window.ZmenitRadek(rowToShow);
        }
        m_window.database().NezalohovanaDB();
    }
    QString databaseFile() const override { return m_window.database().currentFile(); }
    void stopScrollingAndKaraoke() override {
        m_window.StopAutoScroll();
        m_window.StopKaraoke(true);
    }
    // Logical column indexes in the order the header shows them, with hidden ones left out: with
    // visual order 0, 3, 1, 2 and column 1 hidden, the result is 0, 3, 2.
    QList<int> shownSongColumns() const override {
        QList<int> columns;
        const StringGrid& grid = m_window.songList().grid();
        const QHeaderView* header = grid.horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int c = header->logicalIndex(visual);
            if (!grid.isColumnHidden(c))
                columns.append(c);
        }
        return columns;
    }
    // Grid rows in the order they are shown, with positions 1 to shownRowCount mapped through
    // shownGridRow, so a sorted or filtered list gives its visible order.
    QList<int> shownSongRows() const override {
        QList<int> rows;
        const StringGrid& grid = m_window.songList().grid();
        for (int position = 1; position <= grid.shownRowCount(); ++position)
            rows.append(grid.shownGridRow(position));
        return rows;
    }
    // Switches to the editing page first when another page is shown, then inserts at Memo1's
    // cursor and gives it focus so typing continues there.
    void insertIntoEditor(const QString& text) override {
        if (m_window.currentPage() != TForm1::Editace)
            m_window.TabSet_Editace();
        m_window.editorPage().Memo1->insertPlainText(text);
        m_window.editorPage().Memo1->setFocus();
    }
    void showStatus(const QString& text, DatabaseView::StatusColor color) override {
        m_window.showStatusText(text, color);
    }
    void refreshDatabaseList() override { m_window.ListDatabazi(); }
    QString labelCharacter() override { return m_window.look().text("Znak"); }
    bool numberSongList() const override { return m_window.programSettings().exportSongOrder; }
    QString settingsPath() const override { return m_window.settingsPath(); }
    QColor selectionColour() const override {
        return toQColor(m_window.programSettings().songListColour);
    }
    void resetSongListColumnWidths() override {
        m_window.databaseView().resetSongListColumnWidths();
    }
    void focusActiveList() override { m_window.SpravnyFocus(); }
    LongRunPlace longRunPlace() override { return m_window.longRunPlace(); }
    QWidget* parentWindow() override { return &m_window; }

private:
    TForm1& m_window;
};

} // namespace

void TForm1::wireExchange() {
    auto* host = new MainWindowExchangeHost(*this);
    m_exchange = new ExchangeCommands(*host, this);
    host->setParent(m_exchange); // the host lives as long as the commands that use it
    // Each named command the exchange offers is registered through m_actions with the window as
    // context, so the commands object never reaches the menus itself.
    m_exchange->connectCommands([this](const QString& name, std::function<void()> command) {
        m_actions->connectCommand(name, this, command);
    });
}
