// The main window's side of the metronome: the strip beside the tempo bar, and its menu
// commands (Ctrl+P starts and stops).
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "audio/ui/MetronomeStrip.h"

void TForm1::wireMetronome() {
    m_metronome = new MetronomeStrip(
        Panel4, metronomeSlider, m_settingsPath, [this] { return m_programColour; }, this);
    m_actions->connectCommand("Ovladani_StartStop_Metronom", this,
                              [this] { m_metronome->RunMetronom(); });
    m_actions->connectCommand("Ovladani_Nastaveni_Metronomu", this,
                              [this] { m_metronome->KonfiguraceMetronumu(); });
}
