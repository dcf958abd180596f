#pragma once
// What the main window's page view keeps between renders (MainWindowPageView.cpp).

#include "print/PageZoom.h"
#include "view/ColumnChoice.h"

#include <QList>
#include <QString>

class QButtonGroup;

struct PageViewState {
    ColumnChoice columnChoice;
    Columns shown = Columns::One; // the columns of the shown song's page
    QList<int> chordLines;        // of the shown song's rendering
    QString song;                 // the song on the page (row and Id), to notice a change
    int lastZoomMode = PageZoom::Actual;
    QButtonGroup* columnButtons = nullptr;
};
