// The main window's side of the song page's page view: the view in front of the song
// document, the page view controller with its controls on the strip, and the host that gives
// it renders, the shown song and the double click that plays the recording.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/PageViewController.h"
#include "database/SongDatabase.h"
#include "platform/StringTableModel.h"
#include "print/ui/PageView.h"

#include <QStackedLayout>
#include <QToolButton>

class MainWindowPageViewHost final : public PageViewHost {
public:
    explicit MainWindowPageViewHost(TForm1& window) : w(window) {}

    void render() override { w.Refresh(); }
    bool rendering() const override { return w.m_refreshState.running(); }
    QString shownSongKey() const override {
        const StringTable& songs = w.m_songModel->table();
        return QString::number(w.m_currentSongRow) + u'/' +
               songs.cell(column(SongColumn::Id), w.m_currentSongRow);
    }
    // A double click on the page starts the song's recording in practice mode.
    void pageDoubleClicked() override {
        if (w.currentPage() == TForm1::Trenovani && w.speedButton(64)->isEnabled())
            w.PlayPrehravaniMP3();
    }

private:
    TForm1& w;
};

QWidget* TForm1::buildPageView(QWidget* parent) {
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
    m_pageViewHost = std::make_unique<MainWindowPageViewHost>(*this);
    m_pageView = std::make_unique<PageViewController>(*m_pageViewHost, PrintPreview1, RxRichEdit1,
                                                      m_programSettings);
    return holder;
}

void TForm1::wirePageView() {
    m_actions->connectCommand("Pisne_Zoom100", this, [this] { m_pageView->Zoom100(); });
    m_pageView->wire(m_settingsPath, m_remembered, action(QStringLiteral("Pisne_Zoom100")));
}
