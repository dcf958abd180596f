/*
 * Builds the song page's widgets and runs each rendering. A render asks the song callback for the
 * current song, adds the key from the transposition controller and the chord pictures from the
 * chord list, and renders it. It keeps the result in `m_shown` and passes it to the song view, the
 * page layout, the chord list and `songShown`. `RefreshState` keeps renders from nesting, and the
 * page view is laid out only after the outermost one. `PageHost` lets the page view controller ask
 * for renders and read the shown key, and the key box members serve the transposition controller
 * with the box's signals blocked.
 */
#include "app/ui/SongPage.h"

#include "app/ui/PageViewController.h"
#include "app/ui/SongChordList.h"
#include "print/ui/PageView.h"
#include "settings/ColorText.h"
#include "view/SongRenderer.h"
#include "view/ui/SongView.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedLayout>

// What the page view asks of the song page.
class SongPage::PageHost final : public PageViewHost {
public:
    explicit PageHost(SongPage& page) : m_page(page) {}
    void render() override { m_page.render(); }
    bool rendering() const override { return m_page.rendering(); }
    QString shownSongKey() const override { return m_page.m_songKey; }
    void pageDoubleClicked() override { emit m_page.pageDoubleClicked(); }

private:
    SongPage& m_page;
};

SongPage::SongPage(SongSource source, std::function<TForm17&()> chordsWindow,
                   const ProgramSettings& settings, const QString& settingsFile, QWidget* window)
    : QObject(window), m_source(std::move(source)), m_transposition(*this) {
    m_keyBox = new QComboBox(window);
    m_keyBox->setObjectName(QStringLiteral("ComboBox2"));
    // `activated` comes only from a user's choice, so indexes set in code start no transposition.
    connect(m_keyBox, &QComboBox::activated, this, [this] { m_transposition.RunTranspozice(); });

    // The chord list, a narrow strip left of the song, hidden with its splitter handle.
    m_splitter = new QSplitter(Qt::Horizontal, window);
    m_splitter->setObjectName(QStringLiteral("Splitter2"));
    // The naming callback reads the key box at each call, so it follows later changes to the box's
    // items.
    m_chordList = std::make_unique<SongChordList>(
        std::move(chordsWindow), [this] { return keyNamesH(); }, settingsFile, m_splitter);
    // The song document stays the source of the page; the page view stands in front of it.
    auto* pageHolder = new QWidget(m_splitter);
    pageHolder->setObjectName(QStringLiteral("PanelSongPage"));
    auto* stack = new QStackedLayout(pageHolder);
    stack->setContentsMargins(0, 0, 0, 0);
    m_page = new PageView(pageHolder);
    m_page->setObjectName(QStringLiteral("PrintPreview1"));
    m_view = new SongView(pageHolder);
    m_view->setObjectName(QStringLiteral("RxRichEdit1"));
    stack->addWidget(m_page);
    stack->addWidget(m_view);
    stack->setCurrentWidget(m_page);
    m_splitter->addWidget(m_chordList->list());
    m_splitter->addWidget(pageHolder);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setCollapsible(0, false);
    m_splitter->setSizes({49, 1000});
    m_pageHost = std::make_unique<PageHost>(*this);
    // Declared after `m_pageHost`, the controller is destroyed before the host it refers to.
    m_pageLayout = std::make_unique<PageViewController>(*m_pageHost, m_page, m_view, settings);
}

SongPage::~SongPage() = default;

void SongPage::render() {
    m_state.run([this] { renderNow(); });
    // The page view follows once the song document is complete (not inside a render asked for
    // while another ran: the outer one lays the page out when it ends).
    if (!m_state.running())
        m_pageLayout->RefreshPrintPreView1(false);
}

void SongPage::renderNow() {
    // Counted for empty renders too.
    ++m_renderCount;
    std::optional<Song> song = m_source();
    if (!song) {
        m_songKey.clear();
        m_shown = RenderResult();
        m_view->clear();
        m_chordList->clear();
        emit songShown(m_shown);
        return;
    }
    m_songKey = song->songKey;
    RenderInput& input = song->input;
    input.settings.transposition = m_transposition.settings();
    // Takes the one-time capo switch, so it applies to this render only.
    input.key = m_transposition.keyChoice(m_state.takeCapoSwitch());
    input.dpi = m_view->logicalDpiX();
    // Valid for the whole render: `song` holds the shared pointer until the function returns.
    input.songPictures = song->songPictures.get();
    input.chordPictures = m_chordList->pictureSource();
    m_shown = renderSong(input);
    m_transposition.shown(m_shown.key);
    m_pageLayout->rendered(m_shown.record, m_shown.chordLines, m_shown.newPageLines);
    m_view->setBackground(toQColor(m_shown.look.color(QStringLiteral("Color2Color"))));
    m_view->setDocument(m_shown.document);
    m_chordList->rendered();
    emit songShown(m_shown);
}

void SongPage::clearView() {
    m_shown.document.reset();
    m_view->clear();
}

bool SongPage::keyNamesH() const {
    // True when the item at index 11 starts with H; a box with fewer items gives an empty text and
    // so false.
    return m_keyBox->itemText(11).startsWith(u'H');
}

void SongPage::setKeyBoxNames(const QStringList& names) {
    const QSignalBlocker blocker(m_keyBox);
    const int index = m_keyBox->currentIndex();
    m_keyBox->clear();
    m_keyBox->addItems(names);
    // `qMax` turns the -1 of an empty box into the first item.
    m_keyBox->setCurrentIndex(qMax(0, index));
}

int SongPage::keyBoxIndex() const {
    return m_keyBox->currentIndex();
}

void SongPage::setKeyBoxIndex(int index) {
    const QSignalBlocker blocker(m_keyBox);
    m_keyBox->setCurrentIndex(index);
}

void SongPage::setKeyBoxCapoColour(bool red) {
    m_keyBox->setStyleSheet(red ? QStringLiteral("QComboBox { background: #ff0000; color: white; }")
                                : QString());
}
