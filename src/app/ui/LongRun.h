#pragma once
// One long loop over songs run from the main window: progress in ProgressBar1, "Přerušit"
// (Button7) asks to stop, the grids, menus, toolbar and database selector are disabled, and
// closing the window is turned into a stop. Only one runs at a time (isRunning), so that an
// action's key cannot start a deletion or another loop meanwhile.

#include <QObject>

class TForm1;
class QWidget;

class LongRun : public QObject {
public:
    explicit LongRun(TForm1& window);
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
    QList<QWidget*> controls() const;

    TForm1& m_window;
    bool m_abort = false;
};
