#pragma once
// The page view of the song page (`PrintPreview1`): the rendered song laid out as a page in
// front of the song document, after every render and on resize; its column commands, which
// render once with their choice; and its zoom with the strip's zoom buttons, slider and label.
// The window owns the view; what the page view needs of the window it asks through
// PageViewHost.

#include "print/PageZoom.h"
#include "print/SongPageView.h"
#include "view/ColumnChoice.h"

#include <QList>
#include <QObject>
#include <QString>

class PageView;
class QAction;
class QBoxLayout;
class QButtonGroup;
class QLabel;
class QSlider;
class QTextDocument;
class QWidget;
class RememberedStates;
class SongView;
struct ProgramSettings;

// What the page view needs of the main window.
class PageViewHost {
public:
    virtual ~PageViewHost() = default;
    // Renders the current song.
    virtual void render() = 0;
    // Whether a render runs now (it lays the page out once at its end).
    virtual bool rendering() const = 0;
    // The song on the page (its row and Id), to notice a change of song.
    virtual QString shownSongKey() const = 0;
    // A double click on the page.
    virtual void pageDoubleClicked() = 0;
};

// What the page view keeps between renders.
struct PageViewState {
    ColumnChoice columnChoice;
    Columns shown = Columns::One; // the columns of the shown song's page
    QList<int> chordLines;        // of the shown song's rendering
    QList<int> newPageLines;      // where its text had "---NewPage---" (the print view breaks)
    QString song;                 // the song on the page (row and Id), to notice a change
    int lastZoomMode = PageZoom::Actual;
};

class PageViewController : public QObject {
    Q_OBJECT
public:
    // Lays out the rendered song of `song` on `view` with the program's `settings`.
    PageViewController(PageViewHost& host, PageView* view, SongView* song,
                       const ProgramSettings& settings, QObject* parent = nullptr);

    // Puts the column buttons, the zoom buttons, slider and label at the start of the song
    // page's strip.
    void buildControls(QWidget* strip, QBoxLayout* layout);
    // Connects the controls and the view, and takes the remembered column choice and zoom
    // mode from the settings; "Zoom 100 %" (`zoom100`) is enabled away from 100 %.
    void wire(const QString& settingsFile, RememberedStates& remembered, QAction* zoom100);
    void NactiPopisky();

    // After a render: the columns the song's record asks for, its chord lines and the lines
    // where it asks for a new page.
    void rendered(const QStringList& record, const QList<int>& chordLines,
                  const QList<int>& newPageLines);
    const QList<int>& newPageLines() const { return m_state.newPageLines; }
    void RefreshPrintPreView1(bool singleColumnForced);
    // Karaoke's lines: `lines`, a cut copy of the song from its line `firstLine`, in one
    // column on a tight page.
    void showSongLines(const QTextDocument& lines, int firstLine);

    void UdelejJedenSloupec();
    void UdelejDvaSloupce();
    void UdelejDvaSloupceVzdy();
    Columns pageColumns() const { return m_state.shown; }

    // The zoom modes (PageZoom) of the view; `remember` makes the mode the one restored.
    void applyZoomMode(int mode, bool remember);
    // The remembered zoom mode applied again.
    void applyLastZoomMode() { applyZoomMode(m_state.lastZoomMode, false); }
    // A zoom mode with the slider's percentage, not remembered.
    void setZoom(int mode, int percent);
    void Zoom100();
    void Zoom100Vlastni();
    void ZoomSirka();
    void ZoomVyska();
    void ZoomStranka();
    void ZoomPlusMinus(int direction);
    void NastaveniZoomPro();

    QSlider* zoomSlider = nullptr;
    QLabel* zoomLabel = nullptr;

private:
    PageViewRequest request(Columns columns) const;
    void showPageZoom();

    PageViewHost& m_host;
    PageView* m_view;
    SongView* m_song;
    const ProgramSettings& m_settings;
    QWidget* m_strip = nullptr;
    QButtonGroup* m_columnButtons = nullptr;
    QAction* m_zoom100 = nullptr;
    PageViewState m_state;
};
