#pragma once
// One long loop over songs run from a window: progress in the window's long-run bar, its
// "Přerušit" asks to stop, the window's chosen controls are disabled and closing the window is
// turned into a stop. Only one runs at a time (isRunning), so that an action's key cannot start
// a deletion or another loop meanwhile.

#include <QList>
#include <QObject>
#include <QWidget>

class QProgressBar;
class QPushButton;

// The progress bar (`ProgressBar1`) and the abort button (`Button7`) of a window, shown while a
// long loop runs.
class LongRunBar : public QWidget {
public:
    explicit LongRunBar(QWidget* parent = nullptr);
    void setAbortText(const QString& text);
    // Shows the bar at 0 of `total`.
    void begin(int total);
    void setProgress(int done);
    QPushButton* abortButton() const { return m_abort; }

private:
    QProgressBar* m_progress;
    QPushButton* m_abort;
};

// Where a long loop runs: the window whose close becomes a stop, its bar and the controls
// disabled meanwhile.
struct LongRunPlace {
    QWidget* window = nullptr;
    LongRunBar* bar = nullptr;
    QList<QWidget*> locked;
};

class LongRun : public QObject {
public:
    explicit LongRun(const LongRunPlace& place);
    ~LongRun() override;

    void start(int total);
    // After each step: shows it and lets the window process its messages.
    void step(int done);
    bool abortRequested() const { return m_abort; }

    // Whether a long loop is running now.
    static bool isRunning();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LongRunPlace m_place;
    bool m_abort = false;
};
