#pragma once
// The editor's external programs: the external editor (`ExterniEditor`) and the song's
// attached file (`RunExterniFile`). Programs start with an argument list, never through a
// shell; a file or a path that is not an executable program opens with the desktop's default
// program.

#include <QObject>
#include <QString>
#include <functional>

class QTimer;

// How programs and files are started; tests replace it.
struct ExternalStarter {
    // Starts an executable program without arguments; false when it did not start.
    std::function<bool(const QString& program)> startProgram;
    // Opens a file with the desktop's default program: 33 on success, else an error code.
    std::function<int(const QString& file)> openFile;
    static ExternalStarter real();
};

// The first of the two configured editor paths that exists; empty for none.
QString externalEditorPath(const QString& editor1, const QString& editor2);

// `ExterniEditor`: starts "CestaNaEditor1" or else "CestaNaEditor2" of the settings file; shows
// text 100001306 when neither exists and the error text of the code when the start fails.
void ExterniEditor(const QString& settingsFile, const ExternalStarter& starter);

// `RunExterniFile`: opens the attached file after the chosen delay. The wait runs on a timer,
// so the window stays responsive; the file is checked again when the timer fires.
class AttachedFileOpener : public QObject {
    Q_OBJECT
public:
    explicit AttachedFileOpener(ExternalStarter starter, QObject* parent = nullptr);

    // A missing file shows text 100001187 with the path and reports `missing` at once.
    void open(const QString& path, int delaySeconds);
    bool waiting() const;
    void setStarter(ExternalStarter starter) { m_starter = std::move(starter); }

signals:
    // The file does not exist (the command that opens it is then disabled).
    void missing(const QString& path);

private:
    void openNow();

    ExternalStarter m_starter;
    QTimer* m_timer;
    QString m_path;
};
