/*
 * Creates each theory window on first use as a child of the parent widget, then reuses it, so a
 * window keeps its state between openings. Each opener first gives the window the current key
 * names, then runs it modally. Settings are saved here in different ways: the fretboards only when
 * accepted, ear training always, and intervals and the note overview not at all.
 */
#include "theory/ui/TheoryWindows.h"

#include "theory/EarTraining.h"
#include "theory/Fretboard.h"
#include "theory/ui/CadenceWindow.h"
#include "theory/ui/EarTrainingWindow.h"
#include "theory/ui/FretboardWindow.h"
#include "theory/ui/IntervalsWindow.h"
#include "theory/ui/NoteOverviewWindow.h"

TheoryWindows::TheoryWindows(TMidiGen& midi, const QString& settingsFile, QWidget* parent,
                             std::function<int()> songKey)
    : m_midi(midi), m_settingsFile(settingsFile), m_parent(parent), m_songKey(std::move(songKey)) {}

TForm18& TheoryWindows::fretboards() {
    if (!m_form18) {
        m_form18 = new TForm18(m_midi, m_settingsFile, m_parent);
        // The key is passed as a function rather than a value, so the window can later read the
        // key box's current key, not just the key at creation.
        m_form18->setSongKey(m_songKey);
    }
    return *m_form18;
}

TForm22& TheoryWindows::cadences() {
    if (!m_form22) {
        m_form22 = new TForm22(m_settingsFile, m_parent);
        m_form22->setCurrentKey(m_songKey);
    }
    return *m_form22;
}

TForm23& TheoryWindows::noteOverview() {
    if (!m_form23)
        m_form23 = new TForm23(m_parent);
    return *m_form23;
}

TForm29& TheoryWindows::intervals() {
    if (!m_form29)
        m_form29 = new TForm29(m_midi, m_settingsFile, m_parent);
    return *m_form29;
}

TForm30& TheoryWindows::earTraining() {
    if (!m_form30)
        m_form30 = new TForm30(m_midi, m_settingsFile, m_parent);
    return *m_form30;
}

void TheoryWindows::HmatnikyStupnice(const QStringList& keyNames) {
    TForm18& window = fretboards();
    // Key names are set on every opening because the same window is reused.
    window.setKeyNames(keyNames);
    window.NactiNastroj2();
    if (window.exec() == QDialog::Accepted)
        window.currentSettings().save(m_settingsFile);
}

void TheoryWindows::IntervalyOtevrit(const QStringList& keyNames) {
    TForm29& window = intervals();
    window.setKeyNames(keyNames);
    window.exec();
}

std::optional<int> TheoryWindows::KadenceOtevrit(const QStringList& keyNames) {
    TForm22& window = cadences();
    window.setKeyNames(keyNames);
    // A chart that is cancelled or closed gives no key.
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.chosenKey();
}

void TheoryWindows::PrehledNot() {
    noteOverview().exec();
}

void TheoryWindows::TrenovaniSluchu(const QStringList& keyNames) {
    TForm30& window = earTraining();
    window.setKeyNames(keyNames);
    window.exec();
    // Saved whatever way the window was closed.
    window.currentSettings().save(m_settingsFile);
}
