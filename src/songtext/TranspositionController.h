#pragma once
// The transposition state of the main window (key box index, key-box mode, settings) and its
// commands under the system's names. The main window implements `TranspositionHost` and
// forwards its actions here; rendering calls `showSong` (steps 11 and 12 of `Refresh`).

#include "database/SongValues.h"
#include "songtext/ChordNames.h"

#include <QString>
#include <QStringList>

class QTextDocument;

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

    // Steps 11 and 12 of showing a song, on the song view's document: key detection, the key
    // box by mode, the transposition; then the capo (when `capoAllowed` is the capo switch).
    // Returns whether the capo transposed the chords (the key box is red then).
    bool showSong(QTextDocument& document, int capo, bool capoAllowed = true);
    // The same on plain text (returns the shown text).
    QString showSong(const QString& text, int capo, bool capoAllowed = true,
                     bool* capoApplied = nullptr);

    // The capo fret of a "Capo" cell, kept for the main window's capo table until it calls
    // SongValues::capo itself. Defined here, so that only its callers link the database library,
    // which itself builds on this one.
    static int capoOf(const QString& capoColumn) { return SongValues::capo(capoColumn); }

    // Semitones from the last shown song's own key (an unknown key counts as C) to the key it
    // is shown in, -11..11; 0 unless a chosen key transposes it.
    int shownOffset() const;

private:
    template <class Text> bool show(Text& text, int capo, bool capoAllowed);

    TranspositionHost& m_host;
    TranspositionSettings m_settings;
    int m_mode = FirstSong;
    int m_ownKey = -1; // of the last shown song; -1 when it has none
};

// The editor's transposition: one step of the plain text (chords, bass notes and, with
// "Transpotony", tones).
QString transposeEditorText(const QString& text, bool up, const TranspositionSettings& settings);
