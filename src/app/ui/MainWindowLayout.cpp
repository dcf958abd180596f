// Builds the controls of the main window.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/PageViewController.h"
#include "app/ui/SongPage.h"
#include "app/ui/stage/QuickPanel.h"
#include "editor/ui/EditorPage.h"
#include "platform/Dialogs.h"
#include "platform/LazyIcon.h"
#include "platform/StringTableModel.h"
#include "platform/ui/LongRun.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/WrappingStripLayout.h"
#include "settings/WindowGeometry.h"
#include "view/ui/SongView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Sets the object name and hands the same pointer back, so a widget is created, named and stored
// in one expression; the names carry meaning elsewhere, such as the speed buttons' numbers.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A plain named container widget; callers give it its layout.
QWidget* panel(QWidget* parent, const char* name) {
    return named(new QWidget(parent), name);
}

// The compact spacing the side panels and strips share: 2 px margins and 3 px between items; the
// layout is returned for chaining.
QBoxLayout* tight(QBoxLayout* layout) {
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    return layout;
}

// A toolbar button: its number, where it sits in the two-row layout, its icon and hint.
struct ToolSpec {
    // The key in m_speedButtons and the suffix of the button's object name.
    int number;
    int row; // 0 or 1
    // The left edge in pixels inside Panel13; the toolbar has no layout, and each button is placed
    // by setGeometry.
    int x;
    const char* icon;   // file name below ":/icons/" (freedesktop icon names where one exists)
    const char* hint;   // designed Czech hint, replaced by its language text
    const char* action; // the action the button runs and whose enabled state it shows
};

} // namespace

// Build order matters: the menu bar exists before MainActions takes it, the song page exists
// before buildToolbar reparents its key box and buildRightPanel embeds its page, and wireActions
// and wireSongList run only once every widget exists.
void TForm1::buildWindow() {
    setMinimumSize(730, 680);
    ActionMainMenuBar1 = named(new QMenuBar(this), "ActionMainMenuBar1");
    setMenuBar(ActionMainMenuBar1);
    m_actions = std::make_unique<MainActions>(this, ActionMainMenuBar1);
    buildPopupMenus();
    // The song page gets callbacks, not objects, so it reads the current song and the chords
    // window each time it needs them.
    m_songPage = new SongPage([this] { return currentSong(); },
                              [this]() -> TForm17& { return chordsWindow(); }, m_programSettings,
                              m_settingsPath, this);

    auto* central = panel(this, "CentralPanel");
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    // Creates Panel13, which must exist before it is added just below.
    buildToolbar();
    centralLayout->addWidget(Panel13);
    Splitter1 = named(new QSplitter(Qt::Horizontal, central), "Splitter1");
    // The left panel goes first: it sets m_songModel, which buildEditorPage, called from
    // buildRightPanel, hands to the editor controller.
    Splitter1->addWidget(buildLeftPanel());
    Splitter1->addWidget(buildRightPanel());
    // Extra width goes to the right panel; 350 and 900 are only the starting split.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({350, 900});
    centralLayout->addWidget(Splitter1, 1);
    setCentralWidget(central);

    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    // The one label, stretched over the whole bar.
    statusLabel = named(new QLabel(StatusBar1), "StatusPanel");
    StatusBar1->addWidget(statusLabel, 1);
    setStatusBar(StatusBar1);

    // Gets no interval here; its timeout runs automaticCopy, connected below.
    Timer4 = named(new QTimer(this), "Timer4");
    // Column widths are stored once a drag of a column border has rested for 300 ms: each
    // write re-enciphers the whole settings file.
    m_columnWidthTimer = new QTimer(this);
    // Single-shot and restarted by each resize, so a drag writes once: resizes at 0, 100 and 250
    // ms give one write at 550 ms.
    m_columnWidthTimer->setSingleShot(true);
    m_columnWidthTimer->setInterval(300);
    connect(m_columnWidthTimer, &QTimer::timeout, this, [this] {
        // The flag stops column resizes raised while the widths are written from restarting the
        // timer.
        m_storingColumnWidths = true;
        UlozNastaveniSloupcu(m_settingsPath, *m_windowLayout);
        m_storingColumnWidths = false;
    });
    for (StringGrid* grid : {AdvStringGrid1, AdvStringGrid2})
        connect(grid, &StringGrid::columnResized, this, [this] {
            // Resizes before the first activation, such as widths applied at start-up, store
            // nothing.
            if (!m_storingColumnWidths && !m_firstActivationPending)
                m_columnWidthTimer->start();
        });
    connect(Timer4, &QTimer::timeout, this, &TForm1::automaticCopy);
    wireActions();
    wireSongList();
}

// Panel13 is 70 px high, with two rows of 28 px buttons at y 3 and 37, placed by absolute
// positions, not by a layout.
void TForm1::buildToolbar() {
    Panel13 = panel(this, "Panel13");
    Panel13->setFixedHeight(70);
    Panel13->setAutoFillBackground(true);
    // Buttons without an action are wired by their feature; until then they stay disabled.
    const ToolSpec tools[] = {
        {21, 0, 4, "document-save.png", "Uložit databázi", "Database_Ulozit"},
        {22, 0, 34, "document-new.png", "Nová píseň", "Pisne_Nova_Pisen"},
        {23, 0, 64, "document-properties.png", "Vlastnosti písně", "Pisne_Upravit_Pisen"},
        {24, 0, 94, "document-print.png", "Tisk písně", "Pisne_Tisk_Pisne"},
        {26, 0, 124, "document-print-preview.png", "Hromadný tisk", "Pisne_HromadnyTisk"},
        {27, 0, 160, "go-down.png", "Transpozice dolů", "Transpozice_Dolu"},
        {28, 0, 190, "go-up.png", "Transpozice nahoru", "Transpozice_Nahoru"},
        {29, 0, 220, "edit-undo.png", "Transpozice na originál", "Transpozice_Original"},
        {35, 0, 250, "capo.svg", "Kapodastr", nullptr},
        {30, 0, 286, "view-refresh.png", "Obnovit píseň", "Ovladani_Refresh"},
        {31, 0, 316, "edit-find.png", "Hledat", "Ovladani_Hledej"},
        {32, 0, 346, "view-filter.svg", "Filtry", "Ovladani_Filtry"},
        {64, 1, 4, "media-playback-start.png", "Přehrát MP3", nullptr},
        {65, 1, 34, "media-playback-pause.png", "Pauza MP3", nullptr},
        {66, 1, 64, "media-playback-stop.png", "Zastavit MP3", nullptr},
        {68, 1, 94, "audio-card.png", "Efektový přehrávač", nullptr},
        {69, 1, 130, "audio-x-generic.png", "Otevřít MP3 externě", nullptr},
        {70, 1, 160, "document-open.png", "Otevřít soubor externě", nullptr},
        {71, 1, 190, "accessories-text-editor.png", "Otevřít v externím editoru",
         "Ovladani_Otevrit_Editor"},
        {72, 1, 226, "chord-list.svg", "Zobrazit akordy", "Ovladani_Seznam_Akordu"},
        {73, 1, 256, "fretboard.svg", "Hmatníky a stupnice", "Transpozice_Hmatniky_Stupnice"},
        {78, 1, 286, "audio-input-microphone.png", "Karaoke", nullptr},
        {109, 1, 322, "preferences-system-windows.png", "Plovoucí okno", nullptr},
        {111, 1, 352, "view-switch-list.svg", "Přepnout seznam písní a playlist", nullptr},
        {116, 1, 382, "view-dual.svg", "Zobrazit oba panely", nullptr},
        {RatingButton, 1, 484, "rating.svg", "Hodnocení písně", nullptr},
    };
    // Each button gets its number in its name, a 22 px icon in a 28 px frame and its Czech hint;
    // only buttons with an action get an entry in m_speedButtonActions.
    for (const ToolSpec& t : tools) {
        auto* button = new QToolButton(Panel13);
        // The prefix is eleven characters long; wireKaraoke reads the number back with mid(11).
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(t.number));
        button->setIcon(programIcon(QLatin1String(t.icon)));
        button->setIconSize(QSize(22, 22));
        button->setToolTip(QString::fromUtf8(t.hint));
        button->setAutoRaise(true);
        button->setGeometry(t.x, t.row == 0 ? 3 : 37, 28, 28);
        m_speedButtons.insert(t.number, button);
        if (t.action)
            m_speedButtonActions.insert(t.number, QString::fromLatin1(t.action));
    }
    // Karaoke has no command yet.
    m_speedButtons.value(78)->setEnabled(false);
    // These three act as toggles and keep a pressed state.
    for (int n : {109, 111, 116})
        m_speedButtons.value(n)->setCheckable(true);

    // Combo boxes use the same two rows at y 8 or 42, so a 22 px box sits centred on a 28 px
    // button row.
    auto combo = [this](const char* name, int x, int row, int width, const char* hint) {
        auto* box = named(new QComboBox(Panel13), name);
        box->setToolTip(QString::fromUtf8(hint));
        box->setGeometry(x, row == 0 ? 8 : 42, width, 22);
        return box;
    };
    // The song page owns this key box; it is moved into the toolbar's top row at x 382, after the
    // last button, which starts at 346 and is 28 px wide.
    QComboBox* keyBox = m_songPage->keyBox();
    keyBox->setParent(Panel13);
    keyBox->setToolTip(QStringLiteral("Transpozice"));
    keyBox->setGeometry(382, 8, 84, 22);
    ComboBox7 = combo("ComboBox7", 472, 0, 104, "Výběr zpěvníku");
    ComboBox1 = combo("ComboBox1", 418, 1, 60, "Odložený start (s)");
    // Items 0 to 10 are seconds; startDelaySeconds reads the current text and falls back to 0 when
    // it is not a number.
    for (int s = 0; s <= 10; ++s)
        ComboBox1->addItem(QString::number(s));
    // The database selector sits in its frame, which signals unsaved changes in red.
    Panel16 = panel(Panel13, "Panel16");
    Panel16->setGeometry(582, 4, 116, 30);
    // The frame paints its own background, so the colour set on it shows around the selector.
    Panel16->setAutoFillBackground(true);
    auto* frameLayout = new QHBoxLayout(Panel16);
    frameLayout->setContentsMargins(3, 3, 3, 3);
    ComboBox6 = named(new QComboBox(Panel16), "ComboBox6");
    ComboBox6->setToolTip(QStringLiteral("Výběr databáze"));
    frameLayout->addWidget(ComboBox6);
    // activated fires only on a user's choice, so filling the selector from code does not call
    // selectorChanged.
    connect(ComboBox6, &QComboBox::activated, this, &TForm1::selectorChanged);
}

// Panel22 holds the song list and the playlist side by side in Splitter3; full screen hides and
// restores it as a whole.
QWidget* TForm1::buildLeftPanel() {
    Panel22 = panel(this, "Panel22");
    auto* layout = new QVBoxLayout(Panel22);
    layout->setContentsMargins(0, 0, 0, 0);
    Splitter3 = named(new QSplitter(Qt::Horizontal, Panel22), "Splitter3");
    Splitter3->addWidget(buildSongListPanel());
    Splitter3->addWidget(buildPlaylistPanel());
    layout->addWidget(Splitter3);
    return Panel22;
}

// Stacks, from top to bottom: the search bar, a 2 px divider, the filter bar, the song grid taking
// all spare height, and the bottom bar.
QWidget* TForm1::buildSongListPanel() {
    Panel5 = panel(this, "Panel5");
    auto* layout = tight(new QVBoxLayout(Panel5));

    ToolBar2 = panel(Panel5, "ToolBar2");
    auto* searchLayout = tight(new QHBoxLayout(ToolBar2));
    Edit1 = named(new QLineEdit(ToolBar2), "Edit1");
    Edit1->setPlaceholderText(QStringLiteral("Hledaný text"));
    ComboBox4 = named(new QComboBox(ToolBar2), "ComboBox4"); // filled by the song list
    ComboBox4->setToolTip(QStringLiteral("Kde hledat"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Hledat"), ToolBar2), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("Další"), ToolBar2), "BitBtn2");
    BitBtn2->setEnabled(false);
    BitBtn3 = named(new QPushButton(QStringLiteral("×"), ToolBar2), "BitBtn3");
    BitBtn3->setFixedWidth(24);
    // The list panel is narrow: the text field keeps room, the selector and buttons shrink.
    Edit1->setMinimumWidth(90);
    // With room for seven characters, the location selector may shrink below its longest item.
    ComboBox4->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox4->setMinimumContentsLength(7);
    for (QPushButton* b : {BitBtn1, BitBtn2})
        b->setMaximumWidth(70);
    searchLayout->addWidget(Edit1, 1);
    searchLayout->addWidget(ComboBox4);
    searchLayout->addWidget(BitBtn1);
    searchLayout->addWidget(BitBtn2);
    searchLayout->addWidget(BitBtn3);
    layout->addWidget(ToolBar2);
    Panel9 = panel(Panel5, "Panel9");
    Panel9->setFixedHeight(2);
    layout->addWidget(Panel9);
    // The filter bar sits below the search bar.
    Panel7 = panel(Panel5, "Panel7");
    auto* filterLayout = tight(new QHBoxLayout(Panel7));
    ComboBox3 = named(new QComboBox(Panel7), "ComboBox3");
    filterLayout->addWidget(ComboBox3, 1);
    layout->addWidget(Panel7);

    // The grid shows the database's own song model, so m_database must be set before this runs;
    // the same pointer goes to the editor controller.
    m_songModel = &m_database->songModel();
    AdvStringGrid1 = named(new StringGrid(Panel5), "AdvStringGrid1");
    AdvStringGrid1->setStringModel(m_songModel);
    layout->addWidget(AdvStringGrid1, 1);

    Panel8 = panel(Panel5, "Panel8");
    auto* bottom = tight(new QHBoxLayout(Panel8));
    Label3 = named(new QLabel(Panel8), "Label3");
    Button5 = named(new QPushButton(QStringLiteral("-"), Panel8), "Button5");
    Button6 = named(new QPushButton(QStringLiteral("+"), Panel8), "Button6");
    for (QPushButton* b : {Button5, Button6})
        b->setFixedWidth(24);
    ComboBox5 = named(new QComboBox(Panel8), "ComboBox5"); // filled by the song list
    m_longRunBar = new LongRunBar(Panel8);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Výběr bez CTRL"), Panel8), "CheckBox1");
    bottom->addWidget(Label3, 1);
    // The list is typed explicitly because its widgets are of different classes, and a plain
    // braced list cannot deduce one type.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button5, Button6, ComboBox5, CheckBox1, m_longRunBar})
        bottom->addWidget(w);
    layout->addWidget(Panel8);
    return Panel5;
}

QWidget* TForm1::buildPlaylistPanel() {
    Panel21 = panel(this, "Panel21");
    auto* layout = tight(new QVBoxLayout(Panel21));
    ComboBox8 = named(new QComboBox(Panel21), "ComboBox8");
    m_playlistModel = new StringTableModel(this);
    m_playlistModel->setTable(StringTable(8, 1));
    AdvStringGrid2 = named(new StringGrid(Panel21), "AdvStringGrid2");
    AdvStringGrid2->setStringModel(m_playlistModel);
    layout->addWidget(ComboBox8);
    layout->addWidget(AdvStringGrid2, 1);
    return Panel21;
}

// Pages are added in the tab order below (Editace, Trénování, Zápisník, Náhled tisku, Karaoke),
// and index comparisons such as currentPage() == Editace rely on that match.
QWidget* TForm1::buildRightPanel() {
    Panel3 = panel(this, "Panel3");
    auto* layout = new QVBoxLayout(Panel3);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel18 = panel(Panel3, "Panel18");
    // Hidden until full screen shows it; wireFullScreen and wireKaraoke add their buttons to its
    // layout.
    Panel18->hide();
    layout->addWidget(Panel18);
    Notebook1 = named(new QStackedWidget(Panel3), "Notebook1");

    // Added first, so the editor is page 0.
    buildEditorPage();

    auto* view = panel(Notebook1, "PageTrenovani");
    auto* viewLayout = new QVBoxLayout(view);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    auto* viewRow = new QHBoxLayout;
    viewRow->addWidget(m_songPage->pageWidget(), 1);
    // The player side panel sits to the right of the page and shares its height.
    viewRow->addWidget(buildPlayerSidePanel(view));
    viewLayout->addLayout(viewRow, 1);
    Panel4 = panel(view, "Panel4");
    // The strip wraps onto a second row when the page is too narrow for all its controls.
    auto* strip = tight(new WrappingStripLayout(Panel4));
    strip->addWidget(named(new QLabel(QStringLiteral("Metronom:"), Panel4), "Label8"));
    metronomeSlider = named(new QSlider(Qt::Horizontal, Panel4), "TrackBar4");
    metronomeSlider->setRange(20, 300);
    strip->addWidget(metronomeSlider);
    strip->addStretch(1);
    // The song page adds its own controls after the stretch, so they keep to the strip's right
    // end.
    m_songPage->pageLayout().buildControls(Panel4, strip);
    viewLayout->addWidget(Panel4);
    // The quick panel closes itself through VypniRychlyPanel on timeout; its arrows change the
    // song and then refresh which panels show.
    Panel20 = new QuickPanel(view);
    connect(Panel20, &QuickPanel::timedOut, this, &TForm1::VypniRychlyPanel);
    connect(Panel20, &QuickPanel::previousClicked, this, [this] {
        PredchoziPisen(true);
        RefreshViditelnostiPanelu();
    });
    connect(Panel20, &QuickPanel::nextClicked, this, [this] {
        DalsiPisen(true);
        RefreshViditelnostiPanelu();
    });
    Notebook1->addWidget(view);

    Notebook1->addWidget(buildNotebookPage());

    Notebook1->addWidget(buildPrintViewPage());

    auto* karaoke = panel(Notebook1, "PageKaraoke");
    auto* karaokeLayout = new QHBoxLayout(karaoke);
    RxRichEdit3 = named(new QTextEdit(karaoke), "RxRichEdit3");
    RxRichEdit3->setReadOnly(true);
    // Starts with no rows and two columns; wireKaraoke hands it to the karaoke controller.
    StringGrid1 = named(new QTableWidget(0, 2, karaoke), "StringGrid1");
    StringGrid1->setMaximumWidth(220);
    // Filled by the karaoke controller, which receives it in wireKaraoke.
    Panel15 = panel(karaoke, "Panel15");
    karaokeLayout->addWidget(RxRichEdit3, 1);
    karaokeLayout->addWidget(StringGrid1);
    karaokeLayout->addWidget(Panel15);
    Notebook1->addWidget(karaoke);

    layout->addWidget(Notebook1, 1);
    // Tabs sit below the pages, and changing the tab runs tabChanged.
    TabSet1 = named(new QTabBar(Panel3), "TabSet1");
    TabSet1->setShape(QTabBar::RoundedSouth);
    for (const char* tab : {"Editace", "Trénování", "Zápisník", "Náhled tisku", "Karaoke"})
        TabSet1->addTab(QString::fromUtf8(tab));
    connect(TabSet1, &QTabBar::currentChanged, this, &TForm1::tabChanged);
    layout->addWidget(TabSet1);
    return Panel3;
}

// Eight buttons above a text field; each button runs its own lambda on RxRichEdit2 or saves the
// notebook.
QWidget* TForm1::buildNotebookPage() {
    auto* page = panel(Notebook1, "PageZapisnik");
    auto* layout = new QVBoxLayout(page);
    auto* buttons = new QGridLayout; // two rows, so the captions fit a narrow page
    RxRichEdit2 = named(new QTextEdit(page), "RxRichEdit2");
    struct Button {
        const char* name;
        const char* caption;
        std::function<void()> run;
    };
    const Button list[] = {
        {"NotebookUp", "Nahoru", [this] { RxRichEdit2->moveCursor(QTextCursor::Start); }},
        {"NotebookDown", "Dolů", [this] { RxRichEdit2->moveCursor(QTextCursor::End); }},
        {"NotebookUndo", "Krok zpět", [this] { RxRichEdit2->undo(); }},
        {"NotebookSelectAll", "Označit vše", [this] { RxRichEdit2->selectAll(); }},
        {"NotebookCopy", "Kopírovat do schránky", [this] { RxRichEdit2->copy(); }},
        {"NotebookPaste", "Vložit ze schránky", [this] { RxRichEdit2->paste(); }},
        {"NotebookFont", "Vybrat font",
         [this] {
             const auto font =
                 Dialogs::instance().chooseFont(RxRichEdit2->currentFont(), QString());
             // An empty result leaves the text as it was and the flag unset.
             if (!font)
                 return;
             QTextCharFormat format;
             format.setFont(*font);
             RxRichEdit2->mergeCurrentCharFormat(format);
             // Records that the notebook's formatting changed after the new font is merged into
             // the current format.
             m_notebookFormattingChanged = true;
         }},
        {"NotebookSave", "Uložit zápisník", [this] { saveNotebook(); }},
    };
    int index = 0;
    for (const Button& b : list) {
        auto* button = named(new QPushButton(QString::fromUtf8(b.caption), page), b.name);
        connect(button, &QPushButton::clicked, this, b.run);
        // Four buttons per row: index 5 lands in row 1, column 1, so the eight buttons fill two
        // rows.
        buttons->addWidget(button, index / 4, index % 4);
        ++index;
    }
    layout->addLayout(buttons);
    layout->addWidget(RxRichEdit2, 1);
    return page;
}
