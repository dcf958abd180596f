// The main window's music theory windows: fretboards and scales, intervals and chords, the
// cadence chart with the circle of fifths, the note-writing overview and ear training. They
// play on the shared MIDI generator and name notes as the key box does.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "songtext/TranspositionController.h"
#include "theory/EarTraining.h"
#include "theory/Fretboard.h"
#include "theory/ui/CadenceWindow.h"
#include "theory/ui/EarTrainingWindow.h"
#include "theory/ui/FretboardWindow.h"
#include "theory/ui/IntervalsWindow.h"
#include "theory/ui/MusicToolWindows.h"
#include "theory/ui/NoteOverviewWindow.h"

void TForm1::wireTheory() {
    TMidiGen& midi = m_musicTools->MidiGen1();
    Form18 = new TForm18(midi, m_settingsPath, this);
    Form18->setSongKey([this] { return keyBoxIndex(); });
    Form22 = new TForm22(m_settingsPath, this);
    Form22->setCurrentKey([this] { return keyBoxIndex(); });
    Form23 = new TForm23(this);
    Form29 = new TForm29(midi, m_settingsPath, this);
    Form30 = new TForm30(midi, m_settingsPath, this);

    m_actions->connectCommand("Transpozice_Hmatniky_Stupnice", this,
                              [this] { HmatnikyStupnice(); });
    m_actions->connectCommand("Transpozice_Intervaly", this, [this] { IntervalyOtevrit(); });
    m_actions->connectCommand("Transpozice_Kadence", this, [this] { KadenceOtevrit(); });
    m_actions->connectCommand("Transpozice_Prehled_Not", this, [this] { Form23->exec(); });
    m_actions->connectCommand("Ovladani_Trenovani_Sluchu", this, [this] { TrenovaniSluchu(); });
}

void TForm1::HmatnikyStupnice() {
    Form18->setKeyNames(m_transposition->keyBoxNames());
    Form18->NactiNastroj2();
    if (Form18->exec() == QDialog::Accepted)
        Form18->currentSettings().save(m_settingsPath);
}

void TForm1::IntervalyOtevrit() {
    Form29->setKeyNames(m_transposition->keyBoxNames());
    Form29->exec();
}

void TForm1::KadenceOtevrit() {
    Form22->setKeyNames(m_transposition->keyBoxNames());
    if (Form22->exec() == QDialog::Accepted)
        m_transposition->transposeToKey(Form22->chosenKey());
}

void TForm1::TrenovaniSluchu() {
    Form30->setKeyNames(m_transposition->keyBoxNames());
    Form30->exec();
    Form30->currentSettings().save(m_settingsPath);
}
