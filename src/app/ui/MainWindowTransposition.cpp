// The main window's side of transposition: the key box, the transposition actions and
// toolbar buttons, and the two transposition windows.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SongPage.h"
#include "database/SongDatabase.h"
#include "database/SongValues.h"
#include "platform/StringTableModel.h"
#include "songtext/ui/TranspositionCommands.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

void TForm1::wireTransposition() {
    TranspositionController& transposition = m_songPage->transposition();
    transposition.NactiPrvniCombo(m_settingsPath);
    // F5 and F6 reach the same command through these actions and through FormKeyDown.
    m_actions->connectCommand("Transpozice_Dolu", this, [this] { transpose(-1); });
    m_actions->connectCommand("Transpozice_Nahoru", this, [this] { transpose(1); });
    m_actions->connectCommand("Transpozice_Original", this,
                              [&transposition] { transposition.TranspoziceZaklad(); });
    m_actions->connectCommand("Transpozice_Nastaveni_Transpozice", this, [this, &transposition] {
        TranspoziceOtevrit(transposition, m_settingsPath, this);
    });
    m_actions->connectCommand("Transpozice_Kapodastr", this, [this, &transposition] {
        const int capo =
            SongValues::capo(m_songPage->shown().record.value(column(SongColumn::Capo)));
        KapodastrOtevrit(transposition, capo, m_programColour, QColor(0xC0, 0xDC, 0xC0), this);
    });

    // The toolbar's "back to the song's key" offers the twelve keys on its context menu.
    auto* keys = new QMenu(speedButton(29));
    keys->setObjectName("PopupMenuKeys");
    fillOriginalKeyMenu(keys, transposition);
    speedButton(29)->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(speedButton(29), &QToolButton::customContextMenuRequested, this,
            [this, keys](const QPoint& at) { keys->popup(speedButton(29)->mapToGlobal(at)); });
    // The temporary capo command: one render with the chords as written.
    connect(speedButton(35), &QToolButton::clicked, this, [this] {
        m_songPage->capoOffOnce();
        Refresh();
    });
}
