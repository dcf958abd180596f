#pragma once
// The music theory windows the main window opens: fretboards and scales (TForm18), the cadence
// chart with the circle of fifths (TForm22), the note-writing overview (TForm23), intervals and
// chords (TForm29) and ear training (TForm30). Each opens with the key names the key box shows
// and keeps its settings in the program's settings file. A window is made when first opened, so
// start-up pays for none of them.

#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
class TForm18;
class TForm22;
class TForm23;
class TForm29;
class TForm30;
class TMidiGen;

class TheoryWindows {
public:
    // The windows become children of `parent`; `songKey` gives the key box's key (0 = C).
    TheoryWindows(TMidiGen& midi, const QString& settingsFile, QWidget* parent,
                  std::function<int()> songKey);

    void HmatnikyStupnice(const QStringList& keyNames);
    void IntervalyOtevrit(const QStringList& keyNames);
    // The key chosen in the cadence chart; nothing when the chart was closed without one.
    std::optional<int> KadenceOtevrit(const QStringList& keyNames);
    void PrehledNot();
    void TrenovaniSluchu(const QStringList& keyNames);

private:
    TForm18& fretboards();
    TForm22& cadences();
    TForm23& noteOverview();
    TForm29& intervals();
    TForm30& earTraining();

    TMidiGen& m_midi;
    QString m_settingsFile;
    QWidget* m_parent;
    std::function<int()> m_songKey;
    TForm18* m_form18 = nullptr;
    TForm22* m_form22 = nullptr;
    TForm23* m_form23 = nullptr;
    TForm29* m_form29 = nullptr;
    TForm30* m_form30 = nullptr;
};
