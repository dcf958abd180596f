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
    : m_settingsFile(settingsFile),
      m_form18(new TForm18(midi, settingsFile, parent)),
      m_form22(new TForm22(settingsFile, parent)),
      m_form23(new TForm23(parent)),
      m_form29(new TForm29(midi, settingsFile, parent)),
      m_form30(new TForm30(midi, settingsFile, parent)) {
    m_form18->setSongKey(songKey);
    m_form22->setCurrentKey(std::move(songKey));
}

void TheoryWindows::HmatnikyStupnice(const QStringList& keyNames) {
    m_form18->setKeyNames(keyNames);
    m_form18->NactiNastroj2();
    if (m_form18->exec() == QDialog::Accepted)
        m_form18->currentSettings().save(m_settingsFile);
}

void TheoryWindows::IntervalyOtevrit(const QStringList& keyNames) {
    m_form29->setKeyNames(keyNames);
    m_form29->exec();
}

std::optional<int> TheoryWindows::KadenceOtevrit(const QStringList& keyNames) {
    m_form22->setKeyNames(keyNames);
    if (m_form22->exec() != QDialog::Accepted)
        return std::nullopt;
    return m_form22->chosenKey();
}

void TheoryWindows::PrehledNot() {
    m_form23->exec();
}

void TheoryWindows::TrenovaniSluchu(const QStringList& keyNames) {
    m_form30->setKeyNames(keyNames);
    m_form30->exec();
    m_form30->currentSettings().save(m_settingsFile);
}
