// The main window's wiring of the song list (layouts, row scale, filter, search, sorting) and
// of the database actions: save as, new database, discard changes, refresh and remove.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SongPage.h"
#include "database/ui/RemoveDatabasesWindow.h"
#include "database/ui/SongListController.h"
#include "editor/ui/EditorPage.h"
#include "platform/ui/StringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabBar>

namespace {

// A position of a song text in the editor's document, where each CR LF is one break.
int documentPosition(const QString& songText, qsizetype rawPosition) {
    // Counts the CR LF pairs lying wholly before rawPosition and subtracts them. For "a\r\nb", a
    // rawPosition of 4 finds one pair at index 1 and gives 3, the end of the editor's "a\nb". The
    // loop is clamped to the text's length.
    int crlf = 0;
    for (qsizetype i = 0; i + 1 < qMin(rawPosition, songText.size()); ++i)
        if (songText[i] == u'\r' && songText[i + 1] == u'\n')
            ++crlf;
    return int(rawPosition) - crlf;
}

} // namespace

// The song list's view of the main window.
class MainWindowSongListHost final : public SongListHost {
public:
    // Each SongListHost call goes to the window held by reference, and no state is kept here.
    explicit MainWindowSongListHost(TForm1& window) : m_window(window) {}

    void songRowChanged(int gridRow) override { m_window.ZmenitRadek(gridRow); }
    void refreshTitleAndCount() override { m_window.HlavickaPopis(); }
    void showSongListStatus(const QString& text, bool red) override {
        // The song list has only two status colours: red, or black for everything else.
        m_window.showStatusText(text, red ? DatabaseView::StatusColor::Red
                                          : DatabaseView::StatusColor::Black);
    }
    QString songListStatus() const override { return m_window.statusText(); }
    bool songListStatusRed() const override {
        return m_window.statusColor() == DatabaseView::StatusColor::Red;
    }
    // Any reordering of the songs is handed to the database's NezalohovanaDB, as the window's
    // other song edits are.
    void songOrderChanged() override { m_window.database().NezalohovanaDB(); }
    void showSongTextHit(qsizetype rawStart, qsizetype rawEnd) override {
        const int row = m_window.currentSongRow();
        // Column 8 of the current row is the text the raw offsets index into, and both ends are
        // converted before the cursor is moved.
        const QString text = m_window.songTable().cell(8, row);
        m_window.showPage(TForm1::Editace);
        QTextCursor cursor = m_window.editorPage().Memo1->textCursor();
        cursor.setPosition(documentPosition(text, rawStart));
        // KeepAnchor leaves the anchor at the start, so the hit is selected from start to end.
        cursor.setPosition(documentPosition(text, rawEnd), QTextCursor::KeepAnchor);
        m_window.editorPage().Memo1->setTextCursor(cursor);
    }
    void showNotebookPage() override { m_window.showPage(TForm1::Zapisnik); }
    void setToolbarFontSize(int points) override { m_window.setToolbarFontSize(points); }
    void focusActiveList() override { m_window.SpravnyFocus(); }

private:
    TForm1& m_window;
};

void TForm1::wireSongList() {
    // The host must exist before the controller, which is given a reference to it.
    m_songListHost = std::make_unique<MainWindowSongListHost>(*this);
    SongListWidgets w;
    w.songGrid = AdvStringGrid1;
    w.songModel = m_songModel;
    w.playlistGrid = AdvStringGrid2;
    w.playlistModel = m_playlistModel;
    w.songListPanel = Panel5;
    w.filterBar = Panel7;
    w.filterBox = ComboBox3;
    w.searchBar = ToolBar2;
    w.searchSpacer = Panel9;
    w.searchText = Edit1;
    w.searchField = ComboBox4;
    w.findButton = BitBtn1;
    w.nextButton = BitBtn2;
    w.closeButton = BitBtn3;
    w.rowScale = ComboBox5;
    w.notebook = RxRichEdit2;
    m_songList = std::make_unique<SongListController>(w, *m_songListHost, m_settingsPath, this);

    // The lambdas below capture this reference to the controller owned by m_songList, so they stay
    // valid only while m_songList is not replaced.
    SongListController& list = *m_songList;
    m_actions->connectCommand("Database_Ulozit_Jako", this,
                              [this] { m_database->UlozitDatabaziJako(); });
    m_actions->connectCommand("Database_Nova", this, [this] { m_database->Novadatabaze(); });
    m_actions->connectCommand("Database_OdvolaZmeny", this,
                              [this] { m_database->OdvolatZmenyVDB(); });
    m_actions->connectCommand("Database_ObnovitSeznam", this,
                              [this] { m_database->refreshList(); });
    m_actions->connectCommand("Database_OstranitDB", this, [this] {
        // The remove window is modal, and the list of databases is reloaded after it closes,
        // whatever was removed.
        TForm26 window(this);
        window.refresh(m_database->currentFile());
        window.exec();
        ListDatabazi();
    });
    m_actions->connectCommand("Database_Zakladni_Velikost_Sloupcu", this,
                              [&list] { list.ZakladniVelikostSloupce(); });
    m_actions->connectCommand("Database_Optimalni_Velikost", this,
                              [&list] { list.OptimalniVelikostSloupce(); });
    m_actions->connectCommand("Database_Minimalni_Velikost", this,
                              [&list] { list.MinVelikostSloupce(); });
    m_actions->connectCommand("Database_Vlastni_Velikost", this,
                              [&list] { list.VlastniVelikostSloupce(); });
    m_actions->connectCommand("Database_Vybrat_Vse", this, [this] { AdvStringGrid1->selectAll(); });
    m_actions->connectCommand("Ovladani_Hledej", this, [&list] { list.Hledej(); });
    m_actions->connectCommand("Ovladani_Filtry", this, [&list] { list.ZapniVypniFiltr(); });
}

void TForm1::setToolbarFontSize(int points) {
    // The same point size goes to the five toolbar controls.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, m_songPage->keyBox(), ComboBox6,
                                                      ComboBox7, TabSet1}) {
        QFont font = w->font();
        font.setPointSize(points);
        w->setFont(font);
    }
    // The panel's height follows ComboBox6's size hint plus 8 pixels, so the larger font still
    // fits.
    Panel16->resize(Panel16->width(), ComboBox6->sizeHint().height() + 8);
}
