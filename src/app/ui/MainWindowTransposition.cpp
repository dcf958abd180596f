// The main window's side of transposition: the key box, the transposition actions and
// toolbar buttons, and the two transposition windows.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowHosts.h"
#include "database/SongDatabase.h"
#include "platform/StringTableModel.h"
#include "songtext/ui/TranspositionCommands.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

void TForm1::wireTransposition() {
    m_transposition->NactiPrvniCombo(m_settingsPath);
    setTranspositionCommand([this](int semitones) {
        if (semitones > 0)
            m_transposition->TranspozuceNahoru();
        else
            m_transposition->TranspoziceDolu();
    });
    // F5 and F6 reach the same command through these actions and through FormKeyDown.
    m_actions->connectCommand("Transpozice_Dolu", this, [this] { transpose(-1); });
    m_actions->connectCommand("Transpozice_Nahoru", this, [this] { transpose(1); });
    m_actions->connectCommand("Transpozice_Original", this,
                              [this] { m_transposition->TranspoziceZaklad(); });
    m_actions->connectCommand("Transpozice_Nastaveni_Transpozice", this, [this] {
        TranspoziceOtevrit(*m_transposition, m_settingsPath, this);
    });
    m_actions->connectCommand("Transpozice_Kapodastr", this, [this] {
        const StringTable& songs = songTable();
        const QString capo = m_currentSongRow < songs.rowCount()
                                 ? songs.cell(column(SongColumn::Capo), m_currentSongRow)
                                 : QString();
        KapodastrOtevrit(*m_transposition, TranspositionController::capoOf(capo), m_programColour,
                         QColor(0xC0, 0xDC, 0xC0), this);
    });
    connect(ComboBox2, &QComboBox::activated, this, [this] { m_transposition->RunTranspozice(); });

    // The toolbar's "back to the song's key" offers the twelve keys on its context menu.
    auto* keys = new QMenu(speedButton(29));
    keys->setObjectName("PopupMenuKeys");
    fillOriginalKeyMenu(keys, *m_transposition);
    speedButton(29)->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(speedButton(29), &QToolButton::customContextMenuRequested, this,
            [this, keys](const QPoint& at) { keys->popup(speedButton(29)->mapToGlobal(at)); });
    // The temporary capo command: one render with the chords as written.
    connect(speedButton(35), &QToolButton::clicked, this, [this] {
        m_refreshState.capoOffOnce();
        Refresh();
    });
}

void MainWindowTranspositionHost::setKeyBoxNames(const QStringList& names) {
    const QSignalBlocker blocker(w.ComboBox2);
    const int index = w.ComboBox2->currentIndex();
    w.ComboBox2->clear();
    w.ComboBox2->addItems(names);
    w.ComboBox2->setCurrentIndex(qMax(0, index));
}

int MainWindowTranspositionHost::keyBoxIndex() const {
    return w.ComboBox2->currentIndex();
}

void MainWindowTranspositionHost::setKeyBoxIndex(int index) {
    const QSignalBlocker blocker(w.ComboBox2);
    w.ComboBox2->setCurrentIndex(index);
}

void MainWindowTranspositionHost::render() {
    w.Refresh();
}

void MainWindowTranspositionHost::setKeyBoxCapoColour(bool red) {
    w.ComboBox2->setStyleSheet(
        red ? QStringLiteral("QComboBox { background: #ff0000; color: white; }") : QString());
}
