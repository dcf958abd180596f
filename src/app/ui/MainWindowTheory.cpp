// The main window's music theory windows: they play on the shared MIDI generator, name notes as
// the key box does, and the cadence chart's chosen key transposes the song.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/SongPage.h"
#include "songtext/TranspositionController.h"
#include "theory/ui/MusicToolWindows.h"
#include "theory/ui/TheoryWindows.h"

#include <QComboBox>

void TForm1::wireTheory() {
    m_theory =
        std::make_unique<TheoryWindows>(m_musicTools->MidiGen1(), m_settingsPath, this,
                                        [this] { return m_songPage->keyBox()->currentIndex(); });
    const auto keyNames = [this] { return transposition().keyBoxNames(); };
    m_actions->connectCommand("Transpozice_Hmatniky_Stupnice", this,
                              [this, keyNames] { m_theory->HmatnikyStupnice(keyNames()); });
    m_actions->connectCommand("Transpozice_Intervaly", this,
                              [this, keyNames] { m_theory->IntervalyOtevrit(keyNames()); });
    m_actions->connectCommand("Transpozice_Kadence", this, [this, keyNames] {
        if (const std::optional<int> key = m_theory->KadenceOtevrit(keyNames()))
            transposition().transposeToKey(*key);
    });
    m_actions->connectCommand("Transpozice_Prehled_Not", this, [this] { m_theory->PrehledNot(); });
    m_actions->connectCommand("Ovladani_Trenovani_Sluchu", this,
                              [this, keyNames] { m_theory->TrenovaniSluchu(keyNames()); });
}
