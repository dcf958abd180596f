// The main window's language texts: tabs, search fields, hints, captions, menus and actions.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/PageViewController.h"
#include "app/ui/SongPage.h"
#include "app/ui/stage/StageController.h"
#include "audio/ui/MetronomeStrip.h"
#include "audio/ui/PlayerPanel.h"
#include "database/ui/SongListController.h"
#include "editor/ui/EditorPage.h"
#include "karaoke/ui/KaraokeController.h"
#include "platform/ui/LongRun.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace {

// Tool buttons of the toolbar and their hint texts.
constexpr std::pair<int, int> speedButtonHints[] = {
    {21, 100000002},  {22, 100000003},
    {23, 100000004},  {24, 100000005},
    {26, 100000006},  {27, 100000007},
    {28, 100000008},  {29, 100000009},
    {35, 100000010},  {30, 100000011},
    {31, 100000012},  {32, 100000013},
    {64, 100000015},  {65, 100000016},
    {66, 100000017},  {68, 100000018},
    {69, 100000019},  {70, 100000020},
    {71, 100000021},  {72, 100000022},
    {73, 100000023},  {78, 100000024},
    {109, 100000025}, {111, 100000026},
    {116, 100000027}, {TForm1::RatingButton, 100026009},
};

// Buttons of the notebook page by object name, in the order of their texts 100000038 on.
constexpr const char* notebookButtons[] = {
    "NotebookUp",   "NotebookDown",  "NotebookUndo", "NotebookSelectAll",
    "NotebookCopy", "NotebookPaste", "NotebookFont", "NotebookSave",
};

} // namespace

// Six entries are built: index 0 for no rating, then 1 to 5. NactiVsechnyPopisky later replaces
// these texts and relies on each entry's index being its rating.
void TForm1::buildPopupMenus() {
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->addAction(QStringLiteral("Bez hodnocení"));
    for (int i = 1; i <= 5; ++i)
        PopupMenu2->addAction(QStringLiteral("Hodnocení %1").arg(i));
}

// Every call rebuilds the tabs and overwrites each text, so the method can run more than once.
// Widgets looked up by number or name are skipped when they are absent.
void TForm1::NactiVsechnyPopisky() {
    // The tab order is the order of the notebook pages.
    // The tabs are refilled without signals: refilling is no change of mode.
    const int tabs[] = {100001111, 100001112, 100001113, 100001110, 100001594};
    const QSignalBlocker tabBlocker(TabSet1);
    // The index is read before the tabs are removed. qMax guards the first call, when the bar has
    // no tabs and currentIndex is -1.
    const int tab = TabSet1->currentIndex();
    while (TabSet1->count() > 0)
        TabSet1->removeTab(0);
    for (int text : tabs)
        TabSet1->addTab(NM(text));
    TabSet1->setCurrentIndex(qMax(0, tab));

    m_songList->NactiComboBoxProHledani();

    // A hint whose button number has no button is skipped.
    for (const auto& [number, text] : speedButtonHints)
        if (QToolButton* button = speedButton(number))
            button->setToolTip(NM(text));
    m_songPage->keyBox()->setToolTip(NM(100000028));
    ComboBox7->setToolTip(NM(100000029));
    ComboBox1->setToolTip(NM(100000030));
    ComboBox6->setToolTip(NM(100000031));
    Edit1->setPlaceholderText(NM(100000032));
    ComboBox4->setToolTip(NM(100000033));
    BitBtn3->setToolTip(NM(100000034));
    ComboBox3->setToolTip(NM(100000035));
    CheckBox1->setText(NM(100000036));
    if (auto* label = findChild<QLabel*>(QStringLiteral("Label8")))
        label->setText(NM(100000037));
    // The eight notebook buttons take texts 100000038 to 100000045. The number still advances when
    // a button is not found, so each later button keeps its own text.
    int text = 100000038;
    for (const char* name : notebookButtons) {
        if (auto* button = findChild<QPushButton*>(QLatin1String(name)))
            button->setText(NM(text));
        ++text;
    }
    ComboBox8->setToolTip(NM(100000046));
    metronomeSlider->setToolTip(NM(100000047));
    AdvStringGrid2->setToolTip(NM(100000098));
    m_longRunBar->setAbortText(NM(100000067));
    BitBtn1->setText(NM(100000071));
    BitBtn2->setText(NM(100000072));
    // Both buttons share one hint and differ only by the sign appended to it.
    Button5->setToolTip(NM(100001544) + QStringLiteral(" (-)"));
    Button6->setToolTip(NM(100001544) + QStringLiteral(" (+)"));

    m_actions->NactiVsechnyPopisky();
    m_playerPanel->NactiPopisky();
    if (m_metronome)
        m_metronome->NactiPopisky();
    if (m_karaokeController)
        m_karaokeController->NactiPopisky();
    m_songPage->pageLayout().NactiPopisky();
    if (m_stage)
        m_stage->NactiPopisky();

    m_editorPage->NactiPopisky();
    if (m_look) // the look comes after the texts at start-up; the page shows it then
        m_editorPage->NastavPopiskyPromenne(*m_look);
    // Entry 0 gets text 100000265; each other entry gets text 100000266, a space and its index.
    // For example, entry 3 reads as that text followed by " 3".
    const QList<QAction*> ratings = PopupMenu2->actions();
    for (int i = 0; i < ratings.size(); ++i)
        ratings[i]->setText(i == 0 ? NM(100000265) : NM(100000266) + u' ' + QString::number(i));
}
