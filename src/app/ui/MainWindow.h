#pragma once
// The main window: song list and playlist, the five modes, toolbar, quick panel and status
// bar; it owns the open song database and wires the subsystems together.

#include "app/ui/SongPage.h"
#include "audio/PlayerHost.h"
#include "database/DatabaseSession.h"
#include "database/PlaylistRenames.h"
#include "playlists/PlaylistHost.h"
#include "settings/ProgramColors.h"
#include "settings/ProgramSettings.h"
#include "settings/RememberedStates.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class StageController;
class StageHost;
class ChordPictureSource;
class ChordPlayer;
class EditorPage;
class EditorPageController;
class ExchangeCommands;
class LanguageTable;
class LongRunBar;
struct LongRunPlace;
class MusicToolWindows;
class TheoryWindows;
class TForm17;
class Look;
class MainActions;
class PageView;
class PrintViewPage;
class PrintCommands;
class PrintCommandsHost;
class PageViewController;
class PageViewHost;
class PlayerEngine;
class PlayerPanel;
class PlaylistRenames;
class PlaylistPanel;
class TForm19;
class QAbstractButton;
class KaraokeController;
class KaraokeTab;
class MetronomeStrip;
class TForm4;
class MainWindowDatabaseView;
class MainWindowEditorHost;
class MainWindowLayoutHost;
class MainWindowLookOwner;
class MainWindowSettingsBackupHost;
class QuickPanel;
class SongListController;
class SongListHost;
class SongRecordsController;
class SongRecordsHost;
class StringGrid;
class StringTableModel;
class QCheckBox;
class QComboBox;
class QKeySequence;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolButton;

// File-system operations of start-up that tests replace to make them fail.
struct StartupHooks {
    std::function<bool(const QString& folder)> canWrite;
    std::function<bool(const QString& file)> makeWritable;
    std::function<bool(const QString& programFolder, const QString& name)> makeFolder;
    static StartupHooks real();
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    using StatusColor = DatabaseView::StatusColor;

    explicit TForm1(const StartupHooks& hooks = StartupHooks::real());
    ~TForm1() override;

    bool startupSucceeded() const { return m_startupSucceeded; }
    QString settingsPath() const { return m_settingsPath; }
    DatabaseSession& database() { return *m_database; }
    // Files given on the command line or by the desktop: a song database is opened (after asking
    // about unsaved changes), ChordPro files are imported into the open database.
    void openFiles(const QStringList& paths);

    enum class ActiveList { SongList, Playlist };
    enum Page { Editace = 0, Trenovani = 1, Zapisnik = 2, NahledTisku = 3, Karaoke = 4 };

    // Modes
    void TabSet_Editace();
    void TabSet_Trenovani();
    void TabSet_Zapisnik();
    void TabSet_NahledTisk();
    bool TabSet1Change(int newTab);
    void ZmenaTabSetu();
    int currentPage() const;
    // Shows a page and its tab without the effects of a user's tab change.
    void showPage(int page);

    // Panels and focus
    void JakyPanelSeUkazuje(bool showLeftPanel);
    void SpravnyFocus();
    ActiveList activeList() const { return m_activeList; }
    void setActiveList(ActiveList list);
    bool bothPanelsShown() const { return m_bothPanels; }
    void setBothPanelsShown(bool both);

    // Quick panel
    void ZapniRychlyPanel(int row, ActiveList grid);
    void VypniRychlyPanel();
    void RefreshViditelnostiPanelu();

    // Toolbar folding
    void MenuJedenRadek();
    void MenuDvaRadky();
    bool toolbarInOneRow() const { return m_toolbarOneRow; }

    // Songs
    void PredchoziPisen(bool showQuickPanel);
    void DalsiPisen(bool showQuickPanel);
    void ZmenitRadek(int newRow);
    // The song dialog and ratings (MainWindowSongDialog.cpp): a new song, the current song's
    // properties, and the current song's rating "0".."5".
    void NovaPisen();
    void UpravitPisen();
    void NastavHodnoceni(const QString& rating);
    // Rewrites the playlists after a song's name or artist changed (tests install a double).
    void setPlaylistRenames(std::unique_ptr<PlaylistRenames> renames);
    // The toolbar button of the rating pop-up `PopupMenu2`.
    static constexpr int RatingButton = 130;
    int currentSongRow() const { return m_currentSongRow; }
    // Renders the current song into the song view (never re-entered: a refresh asked for
    // while one runs is run once afterwards).
    void Refresh();
    int renderCount() const;

    // The editing page and its controller (wired in MainWindowEditorPage.cpp).
    EditorPage& editorPage() { return *m_editorPage; }
    EditorPageController& editor() { return *m_editor; }

    // Status bar: black, red (warnings) or green (song view notices).
    void showStatusText(const QString& text, StatusColor color);
    QString statusText() const { return m_statusText; }

    // Notebook page
    bool saveNotebook();

    // The song records commands beside the song list (wired in MainWindowRecords.cpp).
    SongRecordsController& records() { return *m_records; }

    // The database selector
    void ListDatabazi();

    // Playlists (MainWindowPlaylist.cpp): the playlist panel with its operations, loading the
    // playlist list with a name, applying the active list, and the list switch of the toolbar
    // and the quick panel (toggles the active list and applies it).
    ::PlaylistPanel& playlistPanel() { return *m_playlistPanel; }
    void SeznamPlayListu(const QString& name = QString());
    void PrepinaniDB_PLAYLIST();
    void SpeedButton111Click();
    int currentPlaylistRow() const { return m_currentPlaylistRow; }

    // Program settings: the live copy that features read and the settings window.
    const ProgramSettings& programSettings() const { return m_programSettings; }
    void NastaveniProgramu();

    // The table behind the song grid (row 0 the header), and replacing it whole.
    const StringTable& songTable() const;
    void setSongTable(StringTable table);
    // The view of the window that the open database drives.
    DatabaseView& databaseView();

    // The window title (program, version, database file) and the song count label, which
    // counts the songs the filter shows.
    void HlavickaPopis();
    SongListController& songList() { return *m_songList; }
    StatusColor statusColor() const { return m_statusColor; }

    // Where the window's long loops run: the window, its progress bar and abort button, and the
    // lists, menus and selectors they lock.
    LongRunPlace longRunPlace();

    // What the areas' adapters ask of the window.
    SongPage& songPage() { return *m_songPage; }
    PlayerPanel* playerPanel() const { return m_playerPanel.get(); }
    QColor programColour() const { return m_programColour; }
    PlaylistRenames* playlistRenames() const { return m_playlistRenames.get(); }
    bool activating() const { return m_activationRunning; }
    // While suppressed, a row change renders nothing.
    void setRefreshSuppressed(bool suppressed) { m_refreshSuppressed = suppressed; }
    void skipStoringSettingsAtClose() { m_skipSettingsAtClose = true; }
    // The delayed start's seconds (`ComboBox1`).
    int startDelaySeconds() const;
    void addSpeedButton(int number, QToolButton* button) { m_speedButtons.insert(number, button); }
    // The current rows set without rendering (after rows were removed or moved).
    void setCurrentSongRow(int row) { m_currentSongRow = row; }
    void setCurrentPlaylistRow(int row) { m_currentPlaylistRow = row; }
    // Selection colours of the song list and the playlist from the program settings.
    void applySelectionColours();
    // Before another database replaces the open one: stores the editor's edit and, when the
    // database is unsaved, asks to save it. False when the switch must not go on.
    bool askToSaveBeforeLeaving();
    void updatePlaylistMoveKeys();
    // The toolbar's selectors and the mode tabs in this font size.
    void setToolbarFontSize(int points);

    // Stores the settings that are otherwise stored at close.
    void UlozNekteraNastaveni();
    bool notebookModified() const;
    TranspositionController& transposition();
    // The look in force and its file (the song's own look or the current look).
    Look& look();
    QString lookFile() const { return m_lookFile; }

    // The window's own views for the open database and the stored layout (MainWindowHosts.h),
    // which reach its widgets.
    friend class MainWindowDatabaseView;
    friend class MainWindowLayoutHost;
    // Refills the look selector ComboBox7.
    void ListVzhledu7();

    // MP3 player (MainWindowPlayer.cpp)
    void PlayPrehravaniMP3();
    void PausePrehravaniMP3();
    void StopPrehravaniMP3();
    void VypniVsechnyTlacitkaMP3();
    void OpenEfektMP3();
    void ExterniMP3();
    PlayerEngine& player();
    TForm19* effectsPlayer() const;
    PlayerState playerState() const;

    // The metronome strip beside the tempo bar (wired in MainWindowMetronome.cpp); the toolbar
    // and the quick panel run its commands.
    MetronomeStrip& metronomeStrip() { return *m_metronome; }

    // Karaoke (MainWindowKaraoke.cpp): the karaoke page and its commands; printing, exports
    // and the quick panel call these.
    void TabSet_Karaoke();
    void StartKaraoke();
    void StopKaraoke(bool stopPlayer);
    KaraokeTab* karaokeTab() const { return m_karaoke; }
    QAbstractButton* karaokeButton(bool start) const;

    QToolButton* speedButton(int number) const;
    QAction* action(const QString& name) const;
    // Opens the chords window as the chord editor and shows the song again afterwards.
    void EditorAkordu();
    // The chords window, made when first needed: its bank is loaded then, not at start-up.
    TForm17& chordsWindow();
    // The song page's chord list: shows or hides it; previews a chord in the chords window.
    void ZobrazAkordy();
    void ZobrazeniAkorduVNahledu(const QString& chordMark);
    // Whether a key of the shortcut overview does something now.
    bool isKeyActive(const QKeySequence& key) const;

    // The page view of the song page: the view, and its controller with the column and zoom
    // commands (wired in MainWindowSongPage.cpp).
    PageViewController& pageView();

    // The song book of the selected songs and the shown song as RTF (PrintCommands).
    void Tisk();
    void UlozitdoRTF();

    // The print view of the shown song, the page "Náhled tisku" (MainWindowPrintTab.cpp): the
    // song's pages as they print, with thumbnails.
    void UdelejNahledProTisk();
    // The stage (StageController, wired in MainWindowStage.cpp): automatic scrolling, full
    // screen, the quick panel's picture buttons and the screen kept awake. Other parts of the
    // window stop scrolling and enter or leave full screen through these.
    StageController& stage() { return *m_stage; }
    void StopAutoScroll();
    void FullScreen();
    void FullScreenStart();
    void FullScreenStop();
    bool fullScreenOn() const;
    void UpravPanelObrazku();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Start-up and close
    void FormCreate(const StartupHooks& hooks);
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();
    void putControlsIntoIdleState();
    // Applies the language texts to the window's controls.
    void NactiVsechnyPopisky();
    void buildPopupMenus();
    // The space-bar rule and the F5/F6 fallback; true when the key was used.
    bool FormKeyDown(QKeyEvent* event);
    // Transposes the current song a semitone up or down (F5, F6 and their actions).
    void transpose(int semitones);
    void loadNotebook();

    // Building the window
    void buildWindow();
    void buildToolbar();
    QWidget* buildLeftPanel();
    QWidget* buildSongListPanel();
    QWidget* buildPlaylistPanel();
    QWidget* buildRightPanel();
    QWidget* buildNotebookPage();
    void wireActions();
    void wireTransposition();
    void wireLooks();
    // The "Program" menu's windows, web pages and program colours.
    void wireProgramActions();
    // The note playback window, piano and chords window on the shared MIDI generator.
    void wireMusicTools();
    void wireTheory();
    // The song list controller and the database and song list actions.
    void wireSongList();
    void wireSongDialog();
    // The names of the look selector, for the song dialog's look list.
    QStringList lookNames() const;
    // The player panel: its side panel built with the window, the rest placed and wired once
    // the window's parts exist (MainWindowPlayer.cpp).
    void wirePlayer();
    QWidget* buildPlayerSidePanel(QWidget* parent);
    void wireMetronome();
    void wireKaraoke();
    void wireProgramSettings();
    // Starts the automatic copy with the chosen interval, or stops it.
    void startAutomaticCopy();
    // The editing page with its controller, and its commands: the external programs and the
    // tag list.
    void buildEditorPage();
    void wireEditorPage();
    // Enables the editor's chord-bracket button by the chord bank whenever the editor shows.
    void checkChordBankForEditor();
    // The song book and the exports of the shown song (MainWindowPrint.cpp).
    void wirePrinting();
    QWidget* buildPrintViewPage();
    // After a render: the print view follows while its page shows.
    void printViewRendered();
    // `ZmenaTabSetu` on "Náhled tisku": the pages anew, the page view focused.
    void showPrintViewPage();
    // The records controller and what it asks of the window (MainWindowRecords.cpp).
    void wireRecords();
    // The playlist panel, its menu and keys; the stored playlist at the first activation.
    void wirePlaylists();
    void loadStoredPlaylist();
    // The song exchange commands of the songs and database menus (MainWindowExchange.cpp).
    void wireExchange();
    // Colours the main window and every program window with the stored program colours.
    void applyProgramColours();
    void colourProgramWindow(QWidget* window);
    // Loads the song's own look or the current look before the song is shown; returns the
    // notices for the status bar.
    QString loadLookForSong(const QString& songLookColumn);
    // The song page's source of the current song and what follows the shown song
    // (MainWindowRefresh.cpp); the page's wiring (MainWindowSongPage.cpp).
    std::optional<SongPage::Song> currentSong();
    void followShownSong(const RenderResult& result);
    void wireSongPage();
    // The stage controller and what it asks of the window (MainWindowStage.cpp).
    void wireStage();

    void selectorChanged(int index);
    void restoreDatabaseSelector();
    // Sizes the database selector to its names and shows the full name as its tooltip.
    void fitDatabaseSelector();
    // How far the second toolbar row moves right when the toolbar folds into one row.
    int foldShift() const;
    void tabChanged(int index);
    void automaticCopy();
    void widenLeftPanel(int delta);

    // Named controls (tests find them by object name)
    QMenuBar* ActionMainMenuBar1;
    QWidget* Panel13;     // toolbar
    QComboBox* ComboBox1; // delayed start
    QComboBox* ComboBox6; // database
    QComboBox* ComboBox7; // look
    QWidget* Panel16;     // frame of the database selector
    QSplitter* Splitter1;
    QWidget* Panel22; // left area
    QSplitter* Splitter3;
    QWidget* Panel5; // song list panel
    QWidget* Panel7; // playlist filter bar
    QComboBox* ComboBox3;
    QWidget* ToolBar2; // search bar
    QLineEdit* Edit1;
    QComboBox* ComboBox4;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QWidget* Panel9;
    StringGrid* AdvStringGrid1;
    QWidget* Panel8; // bottom bar
    QLabel* Label3;
    QPushButton* Button5; // "-"
    QPushButton* Button6; // "+"
    QComboBox* ComboBox5;
    QCheckBox* CheckBox1; // "Výběr bez CTRL"
    QWidget* Panel21;     // playlist panel
    QComboBox* ComboBox8;
    StringGrid* AdvStringGrid2;
    QWidget* Panel3; // right side
    QStackedWidget* Notebook1;
    QTabBar* TabSet1;
    QStatusBar* StatusBar1;
    QLabel* statusLabel;
    QWidget* Panel18; // full-screen bar
    QWidget* Panel15;
    QuickPanel* Panel20;
    // Pages
    QPlainTextEdit* Memo1;
    QWidget* Panel4;
    QSlider* metronomeSlider;
    QTextEdit* RxRichEdit2;
    QTextEdit* RxRichEdit3;
    QTableWidget* StringGrid1;
    QTimer* Timer4;                        // automatic copy
    QMenu* PopupMenu1;                     // variables
    QMenu* PopupMenu2;                     // rating
    TForm4* Form4 = nullptr;               // song dialog
    QToolButton* SpeedButton117 = nullptr; // below the song list: adds the selected songs
    TForm17* Form17 = nullptr;             // the chords window once made
    PrintViewPage* printView = nullptr;

    std::unique_ptr<LanguageTable> m_language;
    std::unique_ptr<MainWindowDatabaseView> m_databaseView;
    std::unique_ptr<MainWindowLayoutHost> m_windowLayout;
    std::unique_ptr<MainWindowSettingsBackupHost> m_settingsBackup;
    std::unique_ptr<MainWindowLookOwner> m_lookOwner;
    std::unique_ptr<MainWindowEditorHost> m_editorHost;
    std::unique_ptr<DatabaseSession> m_database;
    std::unique_ptr<Look> m_look;
    SongPage* m_songPage = nullptr; // a child object
    LongRunBar* m_longRunBar = nullptr;
    int m_editorFontSize = 10; // of the last song gathered for the page
    std::unique_ptr<StageHost> m_stageHost;
    std::unique_ptr<StageController> m_stage;
    QString m_lookFile;
    std::unique_ptr<MainActions> m_actions;
    std::unique_ptr<MusicToolWindows> m_musicTools;
    std::unique_ptr<TheoryWindows> m_theory;
    std::unique_ptr<ChordPlayer> m_chordPlayer;
    std::unique_ptr<SongListHost> m_songListHost;
    std::unique_ptr<SongListController> m_songList;
    std::unique_ptr<PlaylistRenames> m_playlistRenames;
    std::unique_ptr<PlaylistHost> m_playlistHost;
    ::PlaylistPanel* m_playlistPanel = nullptr; // a child object (the name alone is a panel)
    StringTableModel* m_songModel = nullptr;
    StringTableModel* m_playlistModel = nullptr;
    QHash<int, QToolButton*> m_speedButtons;
    QHash<int, QString> m_speedButtonActions; // toolbar button -> the action it runs

    QString m_settingsPath;
    ProgramSettings m_programSettings;
    RememberedStates m_remembered;
    QString m_languageNotice; // shown once the window is up
    bool m_startupSucceeded = false;
    bool m_firstActivationPending = true;
    bool m_activationRunning = false;
    ActiveList m_activeList = ActiveList::SongList;
    bool m_bothPanels = false;
    bool m_toolbarOneRow = false;
    QTimer* m_columnWidthTimer = nullptr;
    bool m_storingColumnWidths = false;
    int m_appliedFoldShift = 0;
    bool m_refreshSuppressed = false;
    bool m_skipSettingsAtClose = false;
    bool m_closing = false;
    bool m_selectorFilling = false;
    int m_selectorIndex = 0;
    int m_currentSongRow = 1;
    int m_currentPlaylistRow = 1;
    QColor m_programColour;
    std::optional<ProgramColors> m_programColours; // set at the first activation
    QColor m_gridColour;
    QString m_notebookSnapshot;
    bool m_notebookFormattingChanged = false;
    QString m_statusText;
    StatusColor m_statusColor = StatusColor::Black;
    EditorPage* m_editorPage = nullptr;
    std::unique_ptr<EditorPageController> m_editor;
    int m_shownTab = Trenovani;
    std::unique_ptr<PlayerPanel> m_playerPanel;
    MetronomeStrip* m_metronome = nullptr;            // a child object
    KaraokeController* m_karaokeController = nullptr; // a child object
    KaraokeTab* m_karaoke = nullptr;                  // the controller's
    std::unique_ptr<SongRecordsHost> m_recordsHost;
    std::unique_ptr<SongRecordsController> m_records;
    ExchangeCommands* m_exchange = nullptr; // a child object
    std::unique_ptr<PrintCommandsHost> m_printHost;
    std::unique_ptr<PrintCommands> m_print;
};
