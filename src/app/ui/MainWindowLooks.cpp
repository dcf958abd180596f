// The main window's side of looks: the look in force, the look selector `ComboBox7` and the
// `Vzhled_...` actions.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/SongPage.h"
#include "database/SongDatabase.h"
#include "platform/Messages.h"
#include "platform/StringTable.h"
#include "settings/ColorText.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookActions.h"
#include "settings/LookCatalog.h"
#include "settings/LookEdits.h"
#include "settings/LookFile.h"
#include "settings/LookFont.h"
#include "settings/LookKeys.h"
#include "settings/LookLanguage.h"
#include "settings/ui/AlignmentWindow.h"
#include "settings/ui/ContentsSettingsWindow.h"
#include "settings/ui/DisplaySettingsWindow.h"
#include "settings/ui/HeaderFooterWindow.h"
#include "settings/ui/RemoveLooksWindow.h"
#include "settings/ui/VariablesWindow.h"
#include "view/ui/SongView.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTextEdit>

// Creates the look object, sets m_lookFile to what KontrolaVzhledu returns for the catalog's
// current look, then connects the selector `ComboBox7` and every Vzhled_ command. The commands act
// on the look through m_lookOwner.
void TForm1::wireLooks() {
    m_look = std::make_unique<Look>();
    LookLanguage::followLanguage(m_settingsPath);
    m_lookFile = KontrolaVzhledu(LookCatalog::currentLook());
    // The selector's own text is passed to chooseLook. Only when that succeeds does m_lookFile
    // follow the catalog and the page re-render. The list is rebuilt in both cases, so a refused
    // choice puts the selector back on the look still in force.
    connect(ComboBox7, &QComboBox::activated, this, [this](int index) {
        if (chooseLook(ComboBox7->itemText(index))) {
            m_lookFile = LookCatalog::currentLook();
            Refresh();
        }
        ListVzhledu7();
    });

    for (const LookEdits::FontAction& a : LookEdits::fontActions())
        m_actions->connectCommand(QString::fromLatin1(a.action), this, [this, font = a.font] {
            LookActions::font(*m_lookOwner, LookKeys::font(font));
        });
    for (const LookEdits::ColorAction& a : LookEdits::colorActions())
        m_actions->connectCommand(QString::fromLatin1(a.action), this,
                                  [this, name = QString::fromLatin1(a.action)] {
                                      LookActions::color(*m_lookOwner, name);
                                  });
    // The second member is the step added to the font size: "1Nahoru" gives +1 and "2Dolu" gives
    // -2.
    const std::pair<const char*, int> steps[] = {{"Vzhled_Fonty_1Nahoru", 1},
                                                 {"Vzhled_Fonty_2Nahoru", 2},
                                                 {"Vzhled_Fonty_1Dolu", -1},
                                                 {"Vzhled_Fonty_2Dolu", -2}};
    for (const auto& [name, points] : steps)
        m_actions->connectCommand(
            name, this, [this, points = points] { LookActions::sizeStep(*m_lookOwner, points); });
    // Vzhled_Novy and Vzhled_Novy_Kopie share one lambda and differ only in `copy`. The window
    // switches to the new file, re-renders and relists only when newLook returns a value.
    for (const bool copy : {false, true})
        m_actions->connectCommand(copy ? "Vzhled_Novy_Kopie" : "Vzhled_Novy", this, [this, copy] {
            if (const auto file = LookActions::newLook(*m_lookOwner, copy)) {
                m_lookFile = *file;
                Refresh();
                ListVzhledu7();
            }
        });
    m_actions->connectCommand("Vzhled_Nastaveni", this,
                              [this] { OtevriNastaveniVzhledu(*m_lookOwner, this); });
    m_actions->connectCommand("Vzhled_Centrovani", this,
                              [this] { OtevritCentrovni(*m_lookOwner, this); });
    m_actions->connectCommand("Vzhled_Nastaveni_Promennych", this,
                              [this] { NastavenPromennych(*m_lookOwner, this); });
    m_actions->connectCommand("Vzhled_ZahlaviZapati", this,
                              [this] { OtevritZahlaviZapati(*m_lookOwner, this); });
    m_actions->connectCommand("Vzhled_Obsah", this, [this] { OtevritObsah(*m_lookOwner, this); });
    m_actions->connectCommand("Vzhled_ObnovitSeznam", this, [this] {
        // The list is rebuilt only when canRefreshLookList accepts the current look file. The
        // status line then reports the number of entries now in the selector.
        if (!canRefreshLookList(m_lookFile))
            return;
        ListVzhledu7();
        showStatusText(NM(100002001) + u' ' + QString::number(ComboBox7->count()),
                       StatusColor::Black);
    });
    m_actions->connectCommand("Vzhled_Odstranit_Vzhledy", this, [this] {
        // The removal window is modal. The selector is rebuilt after it closes, so removed looks
        // drop out of it.
        TForm27 window(this);
        window.refresh(m_lookFile);
        window.exec();
        ListVzhledu7();
    });
}

void TForm1::ListVzhledu7() {
    const LookChoice choice = ListVzhledu(LookCatalog::currentLook());
    // Signals are blocked while the selector is cleared and refilled, so no handler sees the empty
    // list or the reselection as a change.
    const QSignalBlocker blocker(ComboBox7);
    ComboBox7->clear();
    ComboBox7->addItems(choice.names);
    ComboBox7->setCurrentIndex(choice.current);
}

// The song's look column decides the file. A song that carries its own look disables the selector.
// The two messages are joined by one space, for example "A" and "B" give "A B", and an empty first
// message gives just "B". The background is updated only after NactiVzhled has loaded the file.
QString TForm1::loadLookForSong(const QString& songLookColumn) {
    const SongLook song = lookForSong(songLookColumn, LookCatalog::currentLook());
    m_lookFile = song.file;
    ComboBox7->setEnabled(!song.ownLook);
    QString message = song.message;
    const QString loadMessage = NactiVzhled(*m_look, m_lookFile);
    if (!loadMessage.isEmpty())
        message += (message.isEmpty() ? QString() : QStringLiteral(" ")) + loadMessage;
    m_lookOwner->lookBackgroundChanged();
    return message;
}

Look& TForm1::look() {
    return *m_look;
}

Look& MainWindowLookOwner::look() {
    return w.look();
}

QString MainWindowLookOwner::lookFile() const {
    return w.lookFile();
}

// A changed look needs both a re-render and a rebuilt list, because the selector shows the
// catalog's current look.
void MainWindowLookOwner::lookChanged() {
    w.Refresh();
    w.ListVzhledu7();
}

void MainWindowLookOwner::lookBackgroundChanged() {
    // The song view's background comes from the look's "Color2Color" colour.
    w.songPage().songView()->setBackground(toQColor(w.look().color(QStringLiteral("Color2Color"))));
}

void MainWindowLookOwner::lookVariablesChanged() {
    w.editor().NastavPopiskyPromenne(true, w.lookFile(), w.look());
}
