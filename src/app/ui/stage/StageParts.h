#pragma once
// The parts the stage works with: the page view's scroll bar, the clock and the player's
// recording as automatic scrolling sees them, and the window as full screen restores it.

#include "app/ScreenAwake.h"
#include "view/AutoScroll.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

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
