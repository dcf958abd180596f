/*
 * Keeps the transposition settings, a display mode and the key last detected in a shown song, and
 * drives a host's key box (index, names, capo colour) and its rendering. Each command sets the key
 * box index and the mode, then calls render. show, shared by the text and document forms through
 * the local keyOf and steps overloads, either follows the song's own key or transposes from it to
 * the key box index. It then lowers by the capo when the settings and the caller allow it.
 */
#include "songtext/TranspositionController.h"

#include "songtext/Transposer.h"

#include <QTextDocument>

void TranspositionController::setSettings(const TranspositionSettings& settings) {
    m_settings = settings;
    m_host.setKeyBoxNames(keyBoxNames());
}

void TranspositionController::NactiPrvniCombo(const QString& settingsFile) {
    setSettings(TranspositionSettings::load(settingsFile));
}

// Wraps 11 to 0.
void TranspositionController::TranspozuceNahoru() {
    m_host.setKeyBoxIndex((m_host.keyBoxIndex() + 1) % 12);
    m_mode = SelectedKey;
    m_host.render();
}

// Adding 11 modulo 12 steps down without going negative: 0 becomes 11.
void TranspositionController::TranspoziceDolu() {
    m_host.setKeyBoxIndex((m_host.keyBoxIndex() + 11) % 12);
    m_mode = SelectedKey;
    m_host.render();
}

void TranspositionController::RunTranspozice() {
    m_mode = SelectedKey;
    m_host.render();
}

void TranspositionController::TranspoziceZaklad() {
    m_mode = OwnKey;
    m_host.render();
}

// panelIndex is 1-based: 0 or less does nothing, and 13 gives index 0. The result is always 0.
int TranspositionController::TranspoziceZPaneluClick(int panelIndex) {
    if (panelIndex <= 0)
        return 0;
    m_host.setKeyBoxIndex((panelIndex - 1) % 12);
    m_mode = SelectedKey;
    m_host.render();
    return 0;
}

void TranspositionController::transposeToKey(int noteNumber) {
    // The double modulo maps any number into 0..11: -1 gives (-1 + 12) % 12 = 11.
    m_host.setKeyBoxIndex(((noteNumber % 12) + 12) % 12);
    m_mode = SelectedKey;
    m_host.render();
}

void TranspositionController::settingsSaved(const TranspositionSettings& settings) {
    setSettings(settings);
    m_mode = OwnKey;
    m_host.render();
}

void TranspositionController::capoTableApply(int row) {
    m_mode = OwnKey;
    m_host.render();
    // Reads the index after the OwnKey render, then subtracts row with a wrap below 0: index 2 and
    // row 5 give 9.
    int index = m_host.keyBoxIndex() - row;
    if (index < 0)
        index += 12;
    m_host.setKeyBoxIndex(index);
    m_mode = SelectedKey;
    m_host.render();
}

namespace {
QString keyOf(const QString& text) {
    return Najdi1(text);
}
QString keyOf(const QTextDocument& document) {
    return Najdi1(document);
}
void steps(QString& text, int n, const StepNames& names, bool tones) {
    text = transposeSteps(text, n, names, tones);
}
void steps(QTextDocument& document, int n, const StepNames& names, bool tones) {
    transposeSteps(document, n, names, tones);
}
} // namespace

template <class Text> bool TranspositionController::show(Text& text, int capo, bool capoAllowed) {
    const StepNames names(m_settings);
    const bool tones = m_settings.transpotony;
    const int r = keyNumber(keyOf(text), m_settings);
    // Kept for shownOffset; -1 when the key is unknown.
    m_ownKey = r;
    if (m_mode == FirstSong || m_mode == OwnKey) {
        // An unknown key leaves the key box as it was.
        if (r >= 0)
            m_host.setKeyBoxIndex(r);
        if (m_mode == OwnKey && m_settings.povoltranspo) {
            // A step down and one up rewrites each readable root in the spelling StepNames gives;
            // tone tags are left out here.
            steps(text, -1, names, false);
            steps(text, 1, names, false);
        }
    } else if (m_mode == SelectedKey) {
        const int from = r < 0 ? 0 : r; // an unknown key counts as C
        const int k = m_host.keyBoxIndex();
        if (k == from && m_settings.povoltranspo) {
            steps(text, -1, names, tones);
            steps(text, 1, names, tones);
        } else if (k != from) {
            // Example: a song in D (2) with key box 7 goes 5 steps up; an index below the key goes
            // down.
            steps(text, k - from, names, tones);
        }
    }
    // The capo lowers the text by capo steps after any transposition, and the key box colour shows
    // whether it did.
    const bool capoApplied = m_settings.transpoKap && capo > 0 && capoAllowed;
    if (capoApplied)
        steps(text, -capo, names, tones);
    m_host.setKeyBoxCapoColour(capoApplied);
    return capoApplied;
}

int TranspositionController::shownOffset() const {
    if (m_mode != SelectedKey)
        return 0;
    // Key box 0 over own key 9 gives -9; the capo is not counted.
    return m_host.keyBoxIndex() - (m_ownKey < 0 ? 0 : m_ownKey);
}

bool TranspositionController::showSong(QTextDocument& document, int capo, bool capoAllowed) {
    return show(document, capo, capoAllowed);
}

QString TranspositionController::showSong(const QString& text, int capo, bool capoAllowed,
                                          bool* capoApplied) {
    QString shown = text;
    const bool applied = show(shown, capo, capoAllowed);
    // The out pointer may be null.
    if (capoApplied)
        *capoApplied = applied;
    return shown;
}

QString transposeEditorText(const QString& text, bool up, const TranspositionSettings& settings) {
    // One step with the given settings only; the controller's mode and key box play no part.
    return transposeStep(text, up ? TransposeDirection::Up : TransposeDirection::Down,
                         StepNames(settings), settings.transpotony);
}
