// The page view of the song page (`PrintPreview1`): the rendered song laid out as a page in
// front of the song document, its column commands and its zoom.
#include "app/ui/MainWindowPageView.h"

#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "platform/StringTableModel.h"
#include "print/SongPageView.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "view/ColumnChoice.h"
#include "view/ui/SongView.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedLayout>
#include <QToolButton>

namespace {

constexpr char S[] = "Nastaveni";

// The buttons of the song page's control strip: object name, icon and hint text.
struct ControlSpec {
    const char* name;
    const char* icon;
    int hint;
};
constexpr ControlSpec columnControls[] = {
    {"UdelejJedenSloupec", "column-one.svg", 100040001},
    {"UdelejDvaSloupce", "column-two.svg", 100040002},
    {"UdelejDvaSloupceVzdy", "column-two-tight.svg", 100040003},
};
constexpr ControlSpec zoomControls[] = {
    {"SpeedButton82", "zoom-out.svg", 100080005},
    {"SpeedButton86", "zoom-in.svg", 100080006},
    {"SpeedButton81", "zoom-original.svg", 100080007},
    {"ZoomSirka", "zoom-fit-width.svg", 100040004},
    {"ZoomVyska", "zoom-fit-height.svg", 100040005},
    {"SpeedButton89", "zoom-fit-page.svg", 100040006},
};

} // namespace

QWidget* TForm1::buildPageView(QWidget* parent) {
    m_pageView = std::make_unique<PageViewState>();
    // The song document stays the source of the page and of everything that reads the song
    // (chord list, exports, karaoke); the page view stands in front of it.
    auto* holder = new QWidget(parent);
    holder->setObjectName(QStringLiteral("PanelSongPage"));
    auto* stack = new QStackedLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    PrintPreview1 = new PageView(holder);
    stack->addWidget(PrintPreview1);
    stack->addWidget(RxRichEdit1);
    stack->setCurrentWidget(PrintPreview1);
    return holder;
}

void TForm1::buildPageViewControls(QWidget* strip, QBoxLayout* layout) {
    int at = 0;
    const auto add = [&](const ControlSpec& spec) {
        auto* button = new QToolButton(strip);
        button->setObjectName(QLatin1String(spec.name));
        button->setIcon(QIcon(QStringLiteral(":/icons/") + QLatin1String(spec.icon)));
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        layout->insertWidget(at++, button);
        return button;
    };
    m_pageView->columnButtons = new QButtonGroup(strip);
    for (const ControlSpec& spec : columnControls) {
        QToolButton* button = add(spec);
        button->setCheckable(true);
        m_pageView->columnButtons->addButton(button);
    }
    layout->insertSpacing(at++, 8);
    for (const ControlSpec& spec : zoomControls)
        add(spec);
    zoomSlider = new QSlider(Qt::Horizontal, strip);
    zoomSlider->setObjectName(QStringLiteral("ZoomSlider"));
    zoomSlider->setRange(PageZoom::Minimum, PageZoom::Maximum);
    zoomSlider->setValue(100);
    zoomSlider->setMaximumWidth(120);
    layout->insertWidget(at++, zoomSlider);
    zoomLabel = new QLabel(QStringLiteral("100%"), strip);
    zoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    zoomLabel->setMinimumWidth(zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("300%")));
    layout->insertWidget(at++, zoomLabel);
    layout->insertSpacing(at++, 12);
}

void TForm1::wirePageView() {
    const auto button = [this](const char* name) {
        return Panel4->findChild<QToolButton*>(QLatin1String(name));
    };
    connect(button("UdelejJedenSloupec"), &QToolButton::clicked, this, &TForm1::UdelejJedenSloupec);
    connect(button("UdelejDvaSloupce"), &QToolButton::clicked, this, &TForm1::UdelejDvaSloupce);
    connect(button("UdelejDvaSloupceVzdy"), &QToolButton::clicked, this,
            &TForm1::UdelejDvaSloupceVzdy);
    connect(button("SpeedButton82"), &QToolButton::clicked, this, [this] { ZoomPlusMinus(-1); });
    connect(button("SpeedButton86"), &QToolButton::clicked, this, [this] { ZoomPlusMinus(1); });
    connect(button("SpeedButton81"), &QToolButton::clicked, this, &TForm1::Zoom100);
    connect(button("ZoomSirka"), &QToolButton::clicked, this, &TForm1::ZoomSirka);
    connect(button("ZoomVyska"), &QToolButton::clicked, this, &TForm1::ZoomVyska);
    connect(button("SpeedButton89"), &QToolButton::clicked, this, &TForm1::ZoomStranka);
    connect(zoomSlider, &QSlider::valueChanged, this, &TForm1::Zoom100Vlastni);
    m_actions->connectCommand("Pisne_Zoom100", this, [this] { Zoom100(); });
    connect(PrintPreview1, &PageView::zoomChanged, this, &TForm1::showPageZoom);
    connect(PrintPreview1, &PageView::viewResized, this, [this] { RefreshPrintPreView1(false); });
    // A double click on the page starts the song's recording in practice mode.
    connect(PrintPreview1, &PageView::doubleClicked, this, [this] {
        if (currentPage() == Trenovani && speedButton(64)->isEnabled())
            PlayPrehravaniMP3();
    });
    // A cleared view or a new background outside a render lays the page out again; a render
    // does so once at its end.
    connect(RxRichEdit1, &SongView::contentChanged, this, [this] {
        if (!m_refreshState.running())
            RefreshPrintPreView1(false);
    });

    // The remembered column choice and zoom mode.
    m_pageView->columnChoice = ColumnChoice(
        ColumnChoice::fromSettings(ReadBoolC(m_settingsPath, S, "ZapnuteDvaSloupce", false),
                                   ReadBoolC(m_settingsPath, S, "DvaSloupceStejneVelke", false)));
    m_pageView->lastZoomMode =
        PageZoom::modeFrom(ReadIntegerC(m_settingsPath, S, "PosledniZoom", 4));
    m_remembered.addBool("ZapnuteDvaSloupce",
                         [this] { return m_pageView->columnChoice.remembered() != Columns::One; });
    m_remembered.addBool("DvaSloupceStejneVelke", [this] {
        return m_pageView->columnChoice.remembered() == Columns::TwoAlways;
    });
    m_remembered.addInteger("PosledniZoom", [this] { return m_pageView->lastZoomMode; });
    showPageZoom();
}

void TForm1::NactiPopiskyPageView() {
    const auto hint = [this](const ControlSpec& spec) {
        if (auto* button = Panel4->findChild<QToolButton*>(QLatin1String(spec.name)))
            button->setToolTip(NM(spec.hint));
    };
    for (const ControlSpec& spec : columnControls)
        hint(spec);
    for (const ControlSpec& spec : zoomControls)
        hint(spec);
    zoomSlider->setToolTip(NM(100040007));
}

void TForm1::pageViewRendered(const QStringList& record, const QList<int>& chordLines) {
    m_pageView->shown =
        m_pageView->columnChoice.NastavSloupce(record.value(column(SongColumn::Sloupce)));
    m_pageView->chordLines = chordLines;
}

PageViewRequest songPageRequest(const PageViewState& state, const ProgramSettings& settings,
                                const PageView& view, const SongView& song, Columns columns) {
    PageViewRequest request;
    request.twoColumns = columns != Columns::One;
    request.tight = columns == Columns::TwoAlways;
    request.removeUnusedArea = settings.tightPageView;
    request.margin = qBound(1, settings.pageMargin, 50) * 100;
    request.viewSize = view.size();
    request.viewDpi = view.logicalDpiY();
    request.paper = song.background();
    request.chordLines = state.chordLines;
    return request;
}

void TForm1::RefreshPrintPreView1(bool singleColumnForced) {
    const QTextDocument* document = RxRichEdit1->document();
    if (!document) {
        PrintPreview1->clearPage();
        m_pageView->song.clear();
        return;
    }
    const Columns columns = singleColumnForced ? Columns::One : m_pageView->shown;
    const PageViewLayout layout = layoutPageView(
        *document,
        songPageRequest(*m_pageView, m_programSettings, *PrintPreview1, *RxRichEdit1, columns));

    const StringTable& songs = m_songModel->table();
    const QString song = QString::number(m_currentSongRow) + u'/' +
                         songs.cell(column(SongColumn::Id), m_currentSongRow);
    const bool sameSong = song == m_pageView->song;
    m_pageView->song = song;
    PrintPreview1->setPage(layout.page, sameSong);
    if (!sameSong)
        NastaveniZoomPro();
    const int shown = columns == Columns::One ? 0 : columns == Columns::Two ? 1 : 2;
    m_pageView->columnButtons->buttons().at(shown)->setChecked(true);
}

void TForm1::UdelejJedenSloupec() {
    m_pageView->columnChoice.command(Columns::One);
    Refresh();
}

void TForm1::UdelejDvaSloupce() {
    m_pageView->columnChoice.command(Columns::Two);
    Refresh();
}

void TForm1::UdelejDvaSloupceVzdy() {
    m_pageView->columnChoice.command(Columns::TwoAlways);
    Refresh();
}

Columns TForm1::pageColumns() const {
    return m_pageView->shown;
}

void TForm1::applyZoomMode(int mode, bool remember) {
    if (remember)
        m_pageView->lastZoomMode = mode;
    PrintPreview1->setZoomMode(PageZoom::modeFrom(mode), zoomSlider->value());
    showPageZoom();
}

void TForm1::Zoom100() {
    applyZoomMode(PageZoom::Actual, true);
}

void TForm1::Zoom100Vlastni() {
    applyZoomMode(PageZoom::Custom, true);
}

void TForm1::ZoomSirka() {
    applyZoomMode(PageZoom::FitWidth, true);
}

void TForm1::ZoomVyska() {
    applyZoomMode(PageZoom::FitHeight, true);
}

void TForm1::ZoomStranka() {
    applyZoomMode(PageZoom::WholePage, true);
}

void TForm1::ZoomPlusMinus(int direction) {
    {
        const QSignalBlocker blocker(zoomSlider);
        zoomSlider->setValue(PageZoom::stepped(PrintPreview1->zoom(), direction));
    }
    applyZoomMode(PageZoom::Custom, true);
}

void TForm1::NastaveniZoomPro() {
    applyZoomMode(m_programSettings.zoomAfterSongChange ? int(PageZoom::Actual)
                                                        : m_pageView->lastZoomMode,
                  false);
}

void TForm1::showPageZoom() {
    const int zoom = PrintPreview1->zoom();
    zoomLabel->setText(QString::number(zoom) + u'%');
    {
        const QSignalBlocker blocker(zoomSlider);
        zoomSlider->setValue(zoom);
    }
    // "Zoom 100 %" has something to do only away from 100 %.
    if (QAction* zoom100 = action(QStringLiteral("Pisne_Zoom100")))
        zoom100->setEnabled(zoom != 100);
}
