/*
 * Lays the rendered song of a SongView out as a page on a PageView, and drives the column buttons
 * and zoom controls on the song page's strip. buildControls must run before wire and NactiPopisky,
 * which find the controls by the object names it gives them. After a render, rendered stores the
 * song's columns, chord lines and page-break lines. RefreshPrintPreView1 then builds a
 * PageViewRequest from them and the settings, and hands the laid-out page to the view. Zoom
 * changes all end in applyZoomMode, and the code's own slider updates after wiring block its
 * signal, so only a user's move switches to custom zoom.
 */
#include "app/ui/PageViewController.h"

#include "database/SongDatabase.h"
#include "platform/LazyIcon.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"
#include "settings/ProgramSettings.h"
#include "settings/ProtectedIni.h"
#include "settings/RememberedStates.h"
#include "view/ui/SongView.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

namespace {

// Settings section that wire reads the column choice and zoom mode from.
constexpr char S[] = "Nastaveni";

// The buttons of the song page's control strip: object name, icon and hint text.
struct ControlSpec {
    const char* name;
    const char* icon;
    int hint;
};
// The order here is the index RefreshPrintPreView1 checks: One is 0, Two is 1, TwoAlways is 2.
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

PageViewController::PageViewController(PageViewHost& host, PageView* view, SongView* song,
                                       const ProgramSettings& settings, QObject* parent)
    : QObject(parent), m_host(host), m_view(view), m_song(song), m_settings(settings) {}

void PageViewController::buildControls(QWidget* strip, QBoxLayout* layout) {
    m_strip = strip;
    // `at` is captured by reference and advanced after each insert, so the controls go in table
    // order at the front of the layout, before anything the strip already holds.
    int at = 0;
    const auto add = [&](const ControlSpec& spec) {
        auto* button = new QToolButton(strip);
        button->setObjectName(QLatin1String(spec.name));
        button->setIcon(programIcon(QLatin1String(spec.icon)));
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        layout->insertWidget(at++, button);
        return button;
    };
    // Qt button groups are exclusive by default, so checking one column button unchecks the
    // others.
    m_columnButtons = new QButtonGroup(strip);
    for (const ControlSpec& spec : columnControls) {
        QToolButton* button = add(spec);
        button->setCheckable(true);
        m_columnButtons->addButton(button);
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
    // Wide enough for "300%", so the label keeps its width as the percentage changes.
    zoomLabel->setMinimumWidth(zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("300%")));
    layout->insertWidget(at++, zoomLabel);
    layout->insertSpacing(at++, 12);
}

void PageViewController::wire(const QString& settingsFile, RememberedStates& remembered,
                              QAction* zoom100) {
    m_zoom100 = zoom100;
    // A name missing from the tables gives a null sender, and Qt refuses that connection with a
    // warning.
    const auto button = [this](const char* name) {
        return m_strip->findChild<QToolButton*>(QLatin1String(name));
    };
    using C = PageViewController;
    connect(button("UdelejJedenSloupec"), &QToolButton::clicked, this, &C::UdelejJedenSloupec);
    connect(button("UdelejDvaSloupce"), &QToolButton::clicked, this, &C::UdelejDvaSloupce);
    connect(button("UdelejDvaSloupceVzdy"), &QToolButton::clicked, this, &C::UdelejDvaSloupceVzdy);
    connect(button("SpeedButton82"), &QToolButton::clicked, this, [this] { ZoomPlusMinus(-1); });
    connect(button("SpeedButton86"), &QToolButton::clicked, this, [this] { ZoomPlusMinus(1); });
    connect(button("SpeedButton81"), &QToolButton::clicked, this, &C::Zoom100);
    connect(button("ZoomSirka"), &QToolButton::clicked, this, &C::ZoomSirka);
    connect(button("ZoomVyska"), &QToolButton::clicked, this, &C::ZoomVyska);
    connect(button("SpeedButton89"), &QToolButton::clicked, this, &C::ZoomStranka);
    // A user's move of the slider means a custom zoom; every other slider update in this class
    // blocks this signal.
    connect(zoomSlider, &QSlider::valueChanged, this, &C::Zoom100Vlastni);
    connect(m_view, &PageView::zoomChanged, this, &C::showPageZoom);
    connect(m_view, &PageView::viewResized, this, [this] { RefreshPrintPreView1(false); });
    connect(m_view, &PageView::doubleClicked, this, [this] { m_host.pageDoubleClicked(); });
    // A cleared view or a new background outside a render lays the page out again; a render
    // does so once at its end.
    connect(m_song, &SongView::contentChanged, this, [this] {
        if (!m_host.rendering())
            RefreshPrintPreView1(false);
    });

    // The remembered column choice and zoom mode.
    m_state.columnChoice = ColumnChoice(
        ColumnChoice::fromSettings(ReadBoolC(settingsFile, S, "ZapnuteDvaSloupce", false),
                                   ReadBoolC(settingsFile, S, "DvaSloupceStejneVelke", false)));
    m_state.lastZoomMode = PageZoom::modeFrom(ReadIntegerC(settingsFile, S, "PosledniZoom", 4));
    // The lambdas give the current values under these keys: ZapnuteDvaSloupce holds for Two and
    // TwoAlways, DvaSloupceStejneVelke only for TwoAlways.
    remembered.addBool("ZapnuteDvaSloupce",
                       [this] { return m_state.columnChoice.remembered() != Columns::One; });
    remembered.addBool("DvaSloupceStejneVelke",
                       [this] { return m_state.columnChoice.remembered() == Columns::TwoAlways; });
    remembered.addInteger("PosledniZoom", [this] { return m_state.lastZoomMode; });
    // Brings the label, slider and "Zoom 100 %" action in line with the view's zoom before any
    // page is shown.
    showPageZoom();
}

void PageViewController::NactiPopisky() {
    const auto hint = [this](const ControlSpec& spec) {
        // A missing button is skipped, but zoomSlider is used directly, so buildControls must have
        // run.
        if (auto* button = m_strip->findChild<QToolButton*>(QLatin1String(spec.name)))
            button->setToolTip(NM(spec.hint));
    };
    for (const ControlSpec& spec : columnControls)
        hint(spec);
    for (const ControlSpec& spec : zoomControls)
        hint(spec);
    zoomSlider->setToolTip(NM(100040007));
}

void PageViewController::rendered(const QStringList& record, const QList<int>& chordLines,
                                  const QList<int>& newPageLines) {
    // QStringList::value gives an empty string when the record lacks that column; the column
    // choice turns the field into the columns actually shown.
    m_state.shown = m_state.columnChoice.NastavSloupce(record.value(column(SongColumn::Sloupce)));
    m_state.chordLines = chordLines;
    m_state.newPageLines = newPageLines;
}

PageViewRequest PageViewController::request(Columns columns) const {
    PageViewRequest request;
    request.twoColumns = columns != Columns::One;
    request.tight = columns == Columns::TwoAlways;
    request.removeUnusedArea = m_settings.tightPageView;
    // The margin setting is clamped to 1..50 and scaled by 100: 0 gives 100, 7 gives 700, 80 gives
    // 5000.
    request.margin = qBound(1, m_settings.pageMargin, 50) * 100;
    request.viewSize = m_view->size();
    request.viewDpi = m_view->logicalDpiY();
    request.paper = m_song->background();
    request.chordLines = m_state.chordLines;
    return request;
}

void PageViewController::RefreshPrintPreView1(bool singleColumnForced) {
    const QTextDocument* document = m_song->document();
    // Without a document the page is blanked and the song key forgotten, so the next song shown
    // counts as new and gets its zoom set.
    if (!document) {
        m_view->clearPage();
        m_state.song.clear();
        return;
    }
    const Columns columns = singleColumnForced ? Columns::One : m_state.shown;
    const PageViewLayout layout = layoutPageView(*document, request(columns));

    const QString song = m_host.shownSongKey();
    // Only a change of song calls NastaveniZoomPro; a resize or re-render of the same song leaves
    // the zoom as it is.
    const bool sameSong = song == m_state.song;
    m_state.song = song;
    m_view->setPage(layout.page, sameSong);
    if (!sameSong)
        NastaveniZoomPro();
    // Index into the button group in columnControls order; setChecked emits no clicked signal, so
    // this does not start another render.
    const int shown = columns == Columns::One ? 0 : columns == Columns::Two ? 1 : 2;
    m_columnButtons->buttons().at(shown)->setChecked(true);
}

void PageViewController::showSongLines(const QTextDocument& lines, int firstLine) {
    PageViewRequest cut = request(Columns::One);
    // Karaoke's own tight page; the program setting is left as it is.
    cut.removeUnusedArea = true;
    cut.chordLines.clear();
    for (int line : m_state.chordLines)
        if (line >= firstLine && line < firstLine + lines.blockCount())
            cut.chordLines << line - firstLine;
    m_view->setPage(layoutPageView(lines, cut).page, false);
}

void PageViewController::UdelejJedenSloupec() {
    // The command is only recorded here; the page shows it after the host's new render.
    m_state.columnChoice.command(Columns::One);
    m_host.render();
}

void PageViewController::UdelejDvaSloupce() {
    m_state.columnChoice.command(Columns::Two);
    m_host.render();
}

void PageViewController::UdelejDvaSloupceVzdy() {
    m_state.columnChoice.command(Columns::TwoAlways);
    m_host.render();
}

void PageViewController::applyZoomMode(int mode, bool remember) {
    if (remember)
        m_state.lastZoomMode = mode;
    // The slider's value is the percentage a custom mode uses; showPageZoom then puts the view's
    // resulting zoom back on the slider and label.
    m_view->setZoomMode(PageZoom::modeFrom(mode), zoomSlider->value());
    showPageZoom();
}

void PageViewController::setZoom(int mode, int percent) {
    {
        // Blocked so the change does not fire Zoom100Vlastni, which would switch to custom zoom
        // and remember it.
        const QSignalBlocker blocker(zoomSlider);
        zoomSlider->setValue(percent);
    }
    applyZoomMode(mode, false);
}

void PageViewController::Zoom100() {
    applyZoomMode(PageZoom::Actual, true);
}

void PageViewController::Zoom100Vlastni() {
    applyZoomMode(PageZoom::Custom, true);
}

void PageViewController::ZoomSirka() {
    applyZoomMode(PageZoom::FitWidth, true);
}

void PageViewController::ZoomVyska() {
    applyZoomMode(PageZoom::FitHeight, true);
}

void PageViewController::ZoomStranka() {
    applyZoomMode(PageZoom::WholePage, true);
}

void PageViewController::ZoomPlusMinus(int direction) {
    {
        const QSignalBlocker blocker(zoomSlider);
        // Steps from the view's zoom, which can differ from the slider when that zoom lies outside
        // the slider's range.
        zoomSlider->setValue(PageZoom::stepped(m_view->zoom(), direction));
    }
    applyZoomMode(PageZoom::Custom, true);
}

void PageViewController::NastaveniZoomPro() {
    // On a new song: Actual when zoomAfterSongChange is set, otherwise the remembered mode;
    // neither replaces the remembered mode.
    applyZoomMode(m_settings.zoomAfterSongChange ? int(PageZoom::Actual) : m_state.lastZoomMode,
                  false);
}

void PageViewController::showPageZoom() {
    const int zoom = m_view->zoom();
    zoomLabel->setText(QString::number(zoom) + u'%');
    {
        // Blocked so mirroring the view is not taken for a user's custom zoom; QSlider clamps a
        // zoom outside its range, while the label still shows the true figure.
        const QSignalBlocker blocker(zoomSlider);
        zoomSlider->setValue(zoom);
    }
    // "Zoom 100 %" has something to do only away from 100 %.
    if (m_zoom100)
        m_zoom100->setEnabled(zoom != 100);
}
