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

void TranspositionController::TranspozuceNahoru() {
    m_host.setKeyBoxIndex((m_host.keyBoxIndex() + 1) % 12);
    m_mode = SelectedKey;
    m_host.render();
}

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

int TranspositionController::TranspoziceZPaneluClick(int panelIndex) {
    if (panelIndex <= 0)
        return 0;
    m_host.setKeyBoxIndex((panelIndex - 1) % 12);
    m_mode = SelectedKey;
    m_host.render();
    return 0;
}

void TranspositionController::transposeToKey(int noteNumber) {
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

template <class Text>
ShownKey show(Text& text, const TranspositionSettings& settings, const KeyChoice& choice,
              int capo) {
    const StepNames names(settings);
    const bool tones = settings.transpotony;
    ShownKey shown;
    shown.keyIndex = choice.keyIndex;
    shown.ownKey = keyNumber(keyOf(text), settings);
    const int r = shown.ownKey;
    if (choice.mode == TranspositionController::FirstSong ||
        choice.mode == TranspositionController::OwnKey) {
        if (r >= 0)
            shown.keyIndex = r;
        // Respelling in the own key: one step down and up again.
        if (choice.mode == TranspositionController::OwnKey && settings.povoltranspo) {
            steps(text, -1, names, false);
            steps(text, 1, names, false);
        }
    } else if (choice.mode == TranspositionController::SelectedKey) {
        const int from = r < 0 ? 0 : r; // an unknown key counts as C
        const int k = choice.keyIndex;
        if (k == from && settings.povoltranspo) {
            steps(text, -1, names, tones);
            steps(text, 1, names, tones);
        } else if (k != from) {
            steps(text, k - from, names, tones);
        }
    }
    shown.capoApplied = settings.transpoKap && capo > 0 && choice.capoAllowed;
    if (shown.capoApplied)
        steps(text, -capo, names, tones);
    return shown;
}
} // namespace

ShownKey showInKey(QTextDocument& document, const TranspositionSettings& settings,
                   const KeyChoice& choice, int capo) {
    return show(document, settings, choice, capo);
}

ShownKey showInKey(QString& text, const TranspositionSettings& settings, const KeyChoice& choice,
                   int capo) {
    return show(text, settings, choice, capo);
}

KeyChoice TranspositionController::keyChoice(bool capoAllowed) const {
    return {m_mode, m_host.keyBoxIndex(), capoAllowed};
}

void TranspositionController::shown(const ShownKey& key) {
    m_ownKey = key.ownKey;
    if (key.keyIndex != m_host.keyBoxIndex())
        m_host.setKeyBoxIndex(key.keyIndex);
    m_host.setKeyBoxCapoColour(key.capoApplied);
}

int TranspositionController::shownOffset() const {
    if (m_mode != SelectedKey)
        return 0;
    return m_host.keyBoxIndex() - (m_ownKey < 0 ? 0 : m_ownKey);
}

bool TranspositionController::showSong(QTextDocument& document, int capo, bool capoAllowed) {
    const ShownKey key = showInKey(document, m_settings, keyChoice(capoAllowed), capo);
    shown(key);
    return key.capoApplied;
}

QString TranspositionController::showSong(const QString& text, int capo, bool capoAllowed,
                                          bool* capoApplied) {
    QString shownText = text;
    const ShownKey key = showInKey(shownText, m_settings, keyChoice(capoAllowed), capo);
    shown(key);
    if (capoApplied)
        *capoApplied = key.capoApplied;
    return shownText;
}

QString transposeEditorText(const QString& text, bool up, const TranspositionSettings& settings) {
    return transposeStep(text, up ? TransposeDirection::Up : TransposeDirection::Down,
                         StepNames(settings), settings.transpotony);
}
