#pragma once
// What the main window's page view keeps between renders (MainWindowPageView.cpp).

#include "print/PageZoom.h"
#include "print/SongPageView.h"
#include "view/ColumnChoice.h"

#include <QList>
#include <QString>

class PageView;
class QButtonGroup;
class SongView;
struct ProgramSettings;

struct PageViewState {
    ColumnChoice columnChoice;
    Columns shown = Columns::One; // the columns of the shown song's page
    QList<int> chordLines;        // of the shown song's rendering
    QList<int> newPageLines;      // where its text had "---NewPage---" (the print view breaks)
    QString song;                 // the song on the page (row and Id), to notice a change
    int lastZoomMode = PageZoom::Actual;
    QButtonGroup* columnButtons = nullptr;
};

// The request that lays the song page out in `columns`, with the program's settings, for the
// view `view` and the song in `song`.
PageViewRequest songPageRequest(const PageViewState& state, const ProgramSettings& settings,
                                const PageView& view, const SongView& song, Columns columns);
