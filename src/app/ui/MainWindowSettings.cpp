// The main window's program settings: the live copy, the settings window and what its
// "Uložit" changes at once, the automatic copy timer and the states remembered at close.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/SongChordList.h"
#include "app/ui/SongPage.h"
#include "audio/ui/MetronomeStrip.h"
#include "audio/ui/PlayerPanel.h"
#include "database/ui/SongListController.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/ui/ProgramSettingsWindow.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

void TForm1::wireProgramSettings() {
    m_actions->connectCommand("Program_Nastaveni", this, [this] { NastaveniProgramu(); });

    // The remembered states of the main window's own controls; other windows add theirs.
    RememberedStates& r = m_remembered;
    r.addBool("UlozStavHledani", [this] { return ToolBar2->isVisibleTo(this); });
    r.addBool("UlozStavFiltru", [this] { return Panel7->isVisibleTo(this); });
    r.addInteger("UlozStavHledaniPozice", [this] { return ComboBox4->currentIndex(); });
    r.addInteger("PamatujOdlozenyStart", [this] { return ComboBox1->currentIndex(); });
    r.addInteger("VelikostFontuGridu", [this] { return ComboBox5->currentIndex(); });
    r.addBool("PamatujZobrazeneAkordyOkno",
              [this] { return !m_songPage->chordList().list()->isHidden(); });
    r.addInteger("MSP1", [this] { return metronomeSlider->value(); });
    r.addBool("PamatujSiPanel", [this] { return m_activeList == ActiveList::Playlist; });
    r.addBool("ZobrazitObaPanely", [this] { return m_bothPanels; });
    // The program colours as the window shows them (read at the first activation).
    r.addInteger("BarvaCelkovehoVzhledu", [this] {
        return m_programColours ? m_programColours->window
                                : ProgramColors::load(m_settingsPath).window;
    });
    r.addInteger("BarvaCelkovehoVzhleduGrid", [this] {
        return m_programColours ? m_programColours->grid : ProgramColors::load(m_settingsPath).grid;
    });
    r.addBool("BarvaCelkovehoVzhleduPrepinac", [this] {
        return m_programColours ? m_programColours->gridFollows
                                : ProgramColors::load(m_settingsPath).gridFollows;
    });
}

void TForm1::UlozNekteraNastaveni() {
    m_remembered.store(m_settingsPath);
    m_playerPanel->saveSettings();
}

void MainWindowSettingsBackupHost::UlozNekteraNastaveni() {
    w.UlozNekteraNastaveni();
}

bool MainWindowSettingsBackupHost::databaseHasUnsavedChanges() const {
    return !w.database().isSaved();
}

bool MainWindowSettingsBackupHost::notebookModified() const {
    return w.notebookModified();
}

void MainWindowSettingsBackupHost::skipStoringSettingsAtClose() {
    w.skipStoringSettingsAtClose();
}

void MainWindowSettingsBackupHost::closeMainWindow() {
    w.close();
}

void TForm1::NastaveniProgramu() {
    // The metronome stops while the window is open.
    m_metronome->ZastavMetronom();
    ProgramSettings edited = m_programSettings;
    if (!::NastaveniProgramu(edited, this))
        return;
    m_programSettings = edited;
    applySelectionColours();
    // A running timer keeps its interval until it is next started.
    if (m_programSettings.automaticCopy && !Timer4->isActive())
        Timer4->start(m_programSettings.automaticCopyIntervalMs());
    else if (!m_programSettings.automaticCopy && Timer4->isActive())
        Timer4->stop();
    // The song list reads its column switches from the stored settings.
    m_programSettings.save(m_settingsPath);
    m_songList->NactiComboBoxProHledani(); // also reads the column switches that HideCol applies
    m_songList->HideCol();
    AdvStringGrid1->viewport()->update();
    Refresh();
}

void TForm1::startAutomaticCopy() {
    if (m_programSettings.automaticCopy)
        Timer4->start(m_programSettings.automaticCopyIntervalMs());
    else
        Timer4->stop();
}

void TForm1::applySelectionColours() {
    AdvStringGrid1->setSelectionColor(toQColor(m_programSettings.songListColour), Qt::black);
    AdvStringGrid2->setSelectionColor(toQColor(m_programSettings.playlistColour));
}
