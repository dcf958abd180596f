#pragma once
// The transposition state of the main window (key box index, key-box mode, settings) and its
// commands under the system's names. The main window implements `TranspositionHost` and
// forwards its actions here. A song is shown in a key by `showInKey`, a pure function the
// renderer calls with the controller's `keyChoice`; the controller learns the outcome with
// `shown`, so the key it reports is the shown song's own.

#include "songtext/ChordNames.h"

#include <QString>
#include <QStringList>

class QTextDocument;

// How the next song is to be shown: the key-box mode, the key box before showing and the capo
// switch (off for one render by the temporary capo command).
struct KeyChoice {
    int mode = 3; // TranspositionController::Mode
    int keyIndex = 0;
    bool capoAllowed = true;
};

// What showing a song in a key decided.
struct ShownKey {
    int keyIndex = 0;         // the key box afterwards (the key the song sounds in)
    int ownKey = -1;          // the song's own key, -1 when it has none
    bool capoApplied = false; // the capo transposed the chords (the key box is red then)
};

// Shows a song in the chosen key: key detection, the key box by mode, the transposition; then
// the capo (a fret 0 to 11) when the choice allows it.
ShownKey showInKey(QTextDocument& document, const TranspositionSettings& settings,
                   const KeyChoice& choice, int capo);
ShownKey showInKey(QString& text, const TranspositionSettings& settings, const KeyChoice& choice,
                   int capo);

// What the transposition commands need of the main window.
class TranspositionHost {
public:
    virtual ~TranspositionHost() = default;
    // The key box `ComboBox2`: its twelve items and its selected index.
    virtual void setKeyBoxNames(const QStringList& names) = 0;
    virtual int keyBoxIndex() const = 0;
    virtual void setKeyBoxIndex(int index) = 0;
    // Red on screen while the capo transposes the shown chords.
    virtual void setKeyBoxCapoColour(bool red) = 0;
    // Shows the current song again (`Refresh`).
    virtual void render() = 0;
};

class TranspositionController {
public:
    // Key-box modes.
    enum Mode { FirstSong = 0, SelectedKey = 1, OwnKey = 3 };

    explicit TranspositionController(TranspositionHost& host) : m_host(host) {}

    const TranspositionSettings& settings() const { return m_settings; }
    // New settings (after the settings window closed with OK): key box names updated.
    void setSettings(const TranspositionSettings& settings);
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    QStringList keyBoxNames() const { return ChordNames::keyBoxNames(m_settings); }

    // Reads the settings file and fills the key box (`NactiPrvniCombo`, at start-up).
    void NactiPrvniCombo(const QString& settingsFile);

    void TranspozuceNahoru();
    void TranspoziceDolu();
    void RunTranspozice();
    void TranspoziceZaklad();
    // The quick panel's key list: index 0 does nothing; returns the index the list goes back to.
    int TranspoziceZPaneluClick(int panelIndex);
    // The context menu of "Transpozice na originál": the key with that note number.
    void transposeToKey(int noteNumber);
    // A change of the current row: the next song starts in its own key.
    void rowChanged() { m_mode = OwnKey; }
    // After the editor transposed its text (the view is cleared): own key.
    void editorTransposed() { m_mode = OwnKey; }
    // After the settings window closed with OK: new names, own key, render.
    void settingsSaved(const TranspositionSettings& settings);
    // "Nastav" in the capo table with the selected fret row.
    void capoTableApply(int row);

    // The choice the next song is shown with (the key box as it stands now).
    KeyChoice keyChoice(bool capoAllowed = true) const;
    // A song was shown with `keyChoice`: the key box and its colour follow, the song's own key
    // is remembered for `shownOffset`.
    void shown(const ShownKey& key);

    // Shows a song on a document through `showInKey` and takes the outcome (`shown`). Returns
    // whether the capo transposed the chords.
    bool showSong(QTextDocument& document, int capo, bool capoAllowed = true);
    // The same on plain text (returns the shown text).
    QString showSong(const QString& text, int capo, bool capoAllowed = true,
                     bool* capoApplied = nullptr);

    // Semitones from the last shown song's own key (an unknown key counts as C) to the key it
    // is shown in, -11..11; 0 unless a chosen key transposes it.
    int shownOffset() const;

private:
    TranspositionHost& m_host;
    TranspositionSettings m_settings;
    int m_mode = FirstSong;
    int m_ownKey = -1; // of the last shown song; -1 when it has none
};

// The editor's transposition: one step of the plain text (chords, bass notes and, with
// "Transpotony", tones).
QString transposeEditorText(const QString& text, bool up, const TranspositionSettings& settings);
