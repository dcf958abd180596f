#pragma once
// A main window stand-in for the transposition commands: a key box and a song view that shows
// a stored song text through the controller on every render.

#include "songtext/TranspositionController.h"

#include <QTextDocument>

class FakeTranspositionHost : public TranspositionHost {
public:
    FakeTranspositionHost() : controller(*this) {}

    void setKeyBoxNames(const QStringList& names) override {
        keyNames = names;
        ++nameUpdates;
    }
    int keyBoxIndex() const override { return index; }
    void setKeyBoxIndex(int i) override { index = i; }
    void setKeyBoxCapoColour(bool r) override { red = r; }
    void render() override {
        ++renders;
        view.setPlainText(songText);
        controller.showSong(view, capo, capoSwitch);
    }
    QString shown() const { return view.toPlainText(); }

    TranspositionController controller;
    QStringList keyNames;
    int index = 0;
    bool red = false;
    int renders = 0;
    int nameUpdates = 0;
    QString songText;
    int capo = 0;
    bool capoSwitch = true;
    QTextDocument view;
};
