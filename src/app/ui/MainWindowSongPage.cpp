// The main window's side of the song page: the zoom action, the page's double click, and what
// follows every song the page shows.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/PageViewController.h"
#include "app/ui/SongChordList.h"
#include "app/ui/SongPage.h"
#include "platform/ui/LongRun.h"
#include "platform/ui/StringGrid.h"

#include <QComboBox>
#include <QMenuBar>
#include <QToolButton>

void TForm1::wireSongPage() {
    PageViewController& page = m_songPage->pageLayout();
    m_actions->connectCommand("Pisne_Zoom100", this, [&page] { page.Zoom100(); });
    page.wire(m_settingsPath, m_remembered, action(QStringLiteral("Pisne_Zoom100")));
    connect(m_songPage, &SongPage::songShown, this, &TForm1::followShownSong);
    m_actions->connectCommand("Ovladani_Seznam_Akordu", this, [this] { ZobrazAkordy(); });
    // A double click on the page starts the song's recording in practice mode.
    connect(m_songPage, &SongPage::pageDoubleClicked, this, [this] {
        if (currentPage() == Trenovani && speedButton(64)->isEnabled())
            PlayPrehravaniMP3();
    });
}

int TForm1::renderCount() const {
    return m_songPage->renderCount();
}

TranspositionController& TForm1::transposition() {
    return m_songPage->transposition();
}

PageViewController& TForm1::pageView() {
    return m_songPage->pageLayout();
}

LongRunPlace TForm1::longRunPlace() {
    return {this,
            m_longRunBar,
            {AdvStringGrid1, AdvStringGrid2, ActionMainMenuBar1, Panel13, ComboBox6}};
}

void TForm1::ZobrazAkordy() {
    m_songPage->chordList().ZobrazAkordy();
}

void TForm1::ZobrazeniAkorduVNahledu(const QString& chordMark) {
    m_songPage->chordList().ZobrazeniAkorduVNahledu(chordMark);
}
