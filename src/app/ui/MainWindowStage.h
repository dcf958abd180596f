#pragma once
// What the main window keeps for the stage: automatic scrolling of the song page and its
// flags, the state full screen restores, and the screen-saver request
// (MainWindowScroll.cpp, MainWindowFullScreen.cpp).

#include "app/ScreenAwake.h"
#include "view/AutoScroll.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

class PlayerEngine;
class QAbstractScrollArea;

// The vertical scroll bar of the page view.
class PageScrollSurface : public ScrollSurface {
public:
    explicit PageScrollSurface(QAbstractScrollArea& view) : m_view(view) {}
    int position() const override;
    int maximum() const override;
    void setPosition(int position) override;

private:
    QAbstractScrollArea& m_view;
};

class WallScrollClock : public ScrollClock {
public:
    WallScrollClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

// The player's recording as timed scrolling follows it; a recording other than the one the
// scroll was started for counts as stopped.
class PlayerRecording : public RecordingSource {
public:
    explicit PlayerRecording(const PlayerEngine& player) : m_player(player) {}
    void follow(const QString& path) { m_path = path; }
    RecordingTime recordingTime() const override;

private:
    const PlayerEngine& m_player;
    QString m_path;
};

// The window as it was before full screen, so that leaving it restores exactly that.
struct FullScreenSnapshot {
    QRect geometry;       // as it was
    QRect normalGeometry; // when it was maximised
    Qt::WindowStates state;
    QHash<QWidget*, bool> visible;
    QList<int> splitter1;
    QList<int> splitter2;
    int pageFrame = 0;
    int page = 1;
    int kind = 0;
};

struct StageState {
    StageState(QAbstractScrollArea& view, std::unique_ptr<ScreenSaverService> screenSaver)
        : surface(view), scroll(surface, clock),
          awake(std::make_unique<ScreenAwake>(std::move(screenSaver))) {}
    PageScrollSurface surface;
    WallScrollClock clock;
    AutoScroll scroll;
    std::unique_ptr<PlayerRecording> recording;
    bool mp3Follow = false;    // scrolling by the recording runs
    bool scrollAndMp3 = false; // scrolling together with the recording runs
    // Scrolling together with the recording starts once its delayed start has run down.
    bool fixedAfterCountdown = false;
    QString countdownRecording;
    FullScreenSnapshot fullScreen;
    std::unique_ptr<ScreenAwake> awake;
};
