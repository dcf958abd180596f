/*
 * Runs the main window's start-up, first activation and close, and keeps the notebook page and the
 * status text. The constructor makes the host adapters and the database session, builds the
 * widgets and then calls `FormCreate`. Any start-up check that fails leaves `m_startupSucceeded`
 * false, and the later steps then skip their work. The first show runs `FormActivate` once; it
 * loads the database and restores the stored states. A close goes through `FormCloseQuery`, which
 * may refuse it, and then `FormClose`, which stores the notebook, the settings and the window
 * layout.
 */
#include "app/ui/MainWindow.h"

#include "app/StartupChecks.h"
#include "app/ui/MainActions.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/PageViewController.h"
#include "app/ui/SongChordList.h"
#include "app/ui/SongPage.h"
#include "app/ui/stage/QuickPanel.h"
#include "app/ui/stage/StageController.h"
#include "audio/ui/PlayerPanel.h"
#include "chords/ChordPlayer.h"
#include "database/PlaylistRenames.h"
#include "database/SongDatabase.h"
#include "database/ui/SongListController.h"
#include "database/ui/SongRecordsController.h"
#include "editor/ui/EditorPageController.h"
#include "platform/Log.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "print/ui/PrintCommands.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "theory/ui/MusicToolWindows.h"
#include "theory/ui/TheoryWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// The settings section that every settings read in this file uses.
constexpr char S[] = "Nastaveni";

// Colours are stored as integers 00BBGGRR; a value below 1 means the given fallback.
QColor storedColour(int value, const QColor& fallback) {
    if (value < 1)
        return fallback;
    // Worked example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33. Zero, which is the
    // default of the reads below, gives the fallback.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

// The hooks bound to the real file-system functions; the constructor takes these by default.
StartupHooks StartupHooks::real() {
    StartupHooks hooks;
    hooks.canWrite = Startup::IsPosibleToWriteOnDisk;
    hooks.makeWritable = SettingsFile::defaultMakeWritable;
    hooks.makeFolder = Startup::makeFolder;
    return hooks;
}

// Order matters here. `m_databaseView` must exist before `DatabaseSession`, which receives a
// reference to it. `buildWindow` must run before `FormCreate`, which touches `StatusBar1`,
// `Panel15` and the song page. The filter is installed last, on the whole application, so it sees
// events of every window.
TForm1::TForm1(const StartupHooks& hooks) {
    setObjectName("Form1");
    m_settingsPath = SettingsFile::path();
    m_databaseView = std::make_unique<MainWindowDatabaseView>(*this);
    m_windowLayout = std::make_unique<MainWindowLayoutHost>(*this);
    m_settingsBackup = std::make_unique<MainWindowSettingsBackupHost>(*this);
    m_lookOwner = std::make_unique<MainWindowLookOwner>(*this);
    m_editorHost = std::make_unique<MainWindowEditorHost>(*this);
    m_database = std::make_unique<DatabaseSession>(m_settingsPath, *m_databaseView);
    buildWindow();
    FormCreate(hooks);
    qApp->installEventFilter(this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(const StartupHooks& hooks) {
    m_firstActivationPending = true;
    const QString root = ProgramFolder::root();
    // Each early return before `m_startupSucceeded` is set leaves the window inert: activation and
    // close then skip their work.
    if (!hooks.canWrite(root)) {
        FatalMessage(
            QStringLiteral("Unable to write to disk. Run the program as an administrator."));
        return;
    }
    if (!KontrolaNastaveni(m_settingsPath, hooks.makeWritable))
        return;
    std::optional<QString> unknownLanguage;
    m_language = ZvolJazyk(m_settingsPath, &unknownLanguage);
    if (!m_language)
        return;
    // Set once the language is known. A failure to create the data folders below clears it again.
    m_startupSucceeded = true;
    if (unknownLanguage) {
        // Kept so it can be logged now and shown in red by `FormActivate` once the window is
        // visible.
        m_languageNotice = NM(100073056).arg(*unknownLanguage);
        Logovani(m_languageNotice);
    }
    m_programSettings = ProgramSettings::load(m_settingsPath);
    // No application display name: Qt would append it to every window title.
    setApplicationTitle(NM(100000001));
    setWindowTitle(applicationTitle());
    NactiVsechnyPopisky();

    if (!Startup::createDataFolders(root, hooks.makeFolder)) {
        m_startupSucceeded = false;
        return;
    }

    // The fallbacks are the palette's button colour for the program and white for the grid.
    m_programColour = storedColour(ReadIntegerC(m_settingsPath, S, "BarvaCelkovehoVzhledu", 0),
                                   palette().color(QPalette::Button));
    m_gridColour =
        storedColour(ReadIntegerC(m_settingsPath, S, "BarvaCelkovehoVzhleduGrid", 0), Qt::white);
    putControlsIntoIdleState();
    QPalette statusPalette = StatusBar1->palette();
    statusPalette.setColor(QPalette::Window, m_programColour);
    StatusBar1->setPalette(statusPalette);
    StatusBar1->setAutoFillBackground(true);
    m_databaseView->showSavedState(true);
    TabSet_Trenovani();
    wireTransposition();
    wireLooks();
    wireProgramActions();
    wireMusicTools();
    wireTheory();
    wirePlayer();
    wireMetronome();
    wireKaraoke();
    wireProgramSettings();
    wireEditorPage();
    wirePrinting();
    wireRecords();
    wireSongDialog();
    wireExchange();
    wireSongPage();
    wirePlaylists();
    wireStage();
    // Only the file name is set here; the database itself is loaded in `FormActivate`.
    m_database->setCurrentFile(ReadStringC(m_settingsPath, S, "Databaze", "Database.db2"));
    loadNotebook();
    Panel18->hide();
    // With the stored flag true, the window starts with the playlist as the active list.
    m_activeList = ReadBoolC(m_settingsPath, S, "PamatujSiPanel", false) ? ActiveList::Playlist
                                                                         : ActiveList::SongList;
    m_bothPanels = ReadBoolC(m_settingsPath, S, "ZobrazitObaPanely", false);
    JakyPanelSeUkazuje(true);
}

void TForm1::putControlsIntoIdleState() {
    Panel15->hide();
    Panel20->clear();
    // Player, capo, scrolling and external-open buttons wait for a song that has their data.
    for (int n : {64, 65, 66, 68, 69, 70, 35})
        if (QToolButton* b = speedButton(n))
            b->setEnabled(false);
    // Checkable buttons start in the state of their setting.
    {
        // The blocker keeps the restored checked state from firing the button's toggle handlers as
        // if the user had clicked it.
        const QSignalBlocker blocker(speedButton(109));
        speedButton(109)->setChecked(ReadBoolC(m_settingsPath, S, "ZobrazovatPlovouciOkno", true));
    }
    const int fontIndex = ReadIntegerC(m_settingsPath, S, "VelikostFontuGridu", 5);
    // The stored index is clamped into the combo's range. For example, a stored 9 with six entries
    // gives 5.
    ComboBox5->setCurrentIndex(qBound(0, fontIndex, ComboBox5->count() - 1));
    const bool chordList = ReadBoolC(m_settingsPath, S, "PamatujZobrazeneAkordyOkno", false);
    m_songPage->chordList().list()->setVisible(chordList);
}

void TForm1::loadNotebook() {
    RxRichEdit2->clear();
    m_notebookSnapshot.clear();
    const QString path = ProgramFolder::path("SETTINGS", "NoteBook.rtf");
    QFile file(path);
    // A missing or unreadable file leaves the notebook empty with an empty snapshot, so it does
    // not count as modified.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const RtfReadResult result = fromRtf(file.readAll(), *RxRichEdit2->document());
    // A text that failed to read or was repaired is still kept; only the message is shown, in red.
    if (!result.ok || result.repaired)
        showStatusText(path + QStringLiteral(": ") + result.message, StatusColor::Red);
    RxRichEdit2->document()->setModified(false);
    // This plain-text snapshot is the baseline that `notebookModified` compares against.
    m_notebookSnapshot = RxRichEdit2->toPlainText();
}

bool TForm1::saveNotebook() {
    const QString path = ProgramFolder::path("SETTINGS", "NoteBook.rtf");
    // On a failed write the snapshot and flags stay as they were, so the notebook still counts as
    // modified.
    if (!WriteWholeFile(path, toRtf(*RxRichEdit2->document()))) {
        ShowFileNotWritten(path);
        return false;
    }
    m_notebookSnapshot = RxRichEdit2->toPlainText();
    m_notebookFormattingChanged = false;
    RxRichEdit2->document()->setModified(false);
    return true;
}

bool TForm1::notebookModified() const {
    // Plain text misses changes of formatting alone, so those are tracked in a separate flag.
    return RxRichEdit2->toPlainText() != m_notebookSnapshot || m_notebookFormattingChanged;
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // `FormActivate` checks these flags again itself, so later shows do nothing.
    if (m_startupSucceeded && m_firstActivationPending)
        FormActivate();
}

void TForm1::FormActivate() {
    if (!m_startupSucceeded || !m_firstActivationPending)
        return;
    m_firstActivationPending = false;
    // `activating()` reports this flag while the restore below runs.
    m_activationRunning = true;
    applyProgramColours();
    // The colours and the stored window size are applied before the database loads.
    NactiRozmeryOkna(m_settingsPath, *m_windowLayout);
    m_database->LoadDatabase();

    startAutomaticCopy();
    const bool searchShown = ReadBoolC(m_settingsPath, S, "UlozStavHledani", false);
    ToolBar2->setVisible(searchShown);
    Panel9->setVisible(searchShown);
    Panel7->setVisible(ReadBoolC(m_settingsPath, S, "UlozStavFiltru", true));
    // The default of 9 is clamped like every stored combo index.
    ComboBox4->setCurrentIndex(qBound(
        0, ReadIntegerC(m_settingsPath, S, "UlozStavHledaniPozice", 9), ComboBox4->count() - 1));
    metronomeSlider->setValue(ReadIntegerC(m_settingsPath, S, "MSP1", 120));
    ComboBox1->setCurrentIndex(qBound(0, ReadIntegerC(m_settingsPath, S, "PamatujOdlozenyStart", 0),
                                      ComboBox1->count() - 1));
    applySelectionColours();
    ListDatabazi();
    ListVzhledu7();
    Logovani("Start program");
    loadStoredPlaylist();
    SpravnyFocus();
    if (!m_languageNotice.isEmpty())
        showStatusText(m_languageNotice, StatusColor::Red);
    if (m_programSettings.startInFullScreen)
        FullScreenStart();
    m_activationRunning = false;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TForm1::FormCloseQuery() {
    if (!m_startupSucceeded)
        return true;
    // In full screen a close only leaves full screen and the window stays open.
    if (fullScreenOn()) {
        FullScreenStop(); // leaving full screen is all a close does there
        return false;
    }
    // A close is refused while the database has not been loaded yet.
    if (m_database->notYetLoaded())
        return false;
    // The focus change and `flushEditor` come first, so the editor's pending edit counts toward
    // the saved state.
    SpravnyFocus();
    m_editor->flushEditor();
    if (m_database->isSaved())
        return true;
    switch (MujMessageDlg(NM(100001139), NM(100001140), MsgType::Warning,
                          MsgButton::Yes | MsgButton::No | MsgButton::Cancel, MsgResult::Yes)) {
    case MsgResult::Yes:
        // A failed save keeps the window open, so the changes are not lost.
        return m_database->UlozitDatabazi(m_database->currentFile(), true);
    case MsgResult::No:
        return true;
    // Cancel, and any other answer, keeps the window open.
    default:
        return false;
    }
}

void TForm1::FormClose() {
    if (!m_startupSucceeded)
        return;
    // The notebook question and the removal of the temporary copy happen only once a database was
    // loaded.
    if (!m_database->notYetLoaded()) {
        if (notebookModified() &&
            MujMessageDlg(NM(100001211), NM(100001212), MsgType::Warning,
                          MsgButton::Yes | MsgButton::No, MsgResult::Yes) == MsgResult::Yes)
            saveNotebook();
        if (m_programSettings.deleteCopyAtClose)
            QFile::remove(DatabaseSession::pathOf("$$$TEMP.db"));
    }
    const QDir temp(ProgramFolder::path("TEMP"));
    // Temporary bitmaps in the TEMP folder are removed on every close.
    for (const QString& file : temp.entryList({"TempBMP*.bmp"}, QDir::Files))
        QFile::remove(temp.filePath(file));
    if (!m_skipSettingsAtClose)
        UlozNekteraNastaveni();
    UlozRozmeryOkna(m_settingsPath, *m_windowLayout);
    // The flag is set before the stage hears of the close.
    m_closing = true;
    if (m_stage)
        m_stage->windowClosing();
}

void TForm1::automaticCopy() {
    m_database->automaticCopy();
}

void TForm1::showStatusText(const QString& text, StatusColor color) {
    // Kept for `statusText()` and `statusColor()`; the colour sets only the label's style: red
    // #ff0000, green #008000, anything else black.
    m_statusText = text;
    m_statusColor = color;
    const char* css = color == StatusColor::Red     ? "#ff0000"
                      : color == StatusColor::Green ? "#008000"
                                                    : "#000000";
    statusLabel->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold; padding-left: 2px;").arg(QLatin1String(css)));
    statusLabel->setText(text);
}

QAction* TForm1::action(const QString& name) const {
    // Gives nullptr for a name that has no action.
    return m_actions->action(name);
}

QToolButton* TForm1::speedButton(int number) const {
    // Gives nullptr for a number that was never registered through `addSpeedButton`.
    return m_speedButtons.value(number);
}
