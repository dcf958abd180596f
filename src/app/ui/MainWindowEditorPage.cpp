// The main window's side of the editing page: the page and its controller, the host that gives
// them the database's saved flag, the status, the page, the delay box, the look, the chord bank
// and transposition, the external programs' commands and the tag list.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/SongPage.h"
#include "chords/ChordBank.h"
#include "chords/ui/ChordsWindow.h"
#include "editor/ExternalPrograms.h"
#include "editor/ui/EditorPage.h"
#include "editor/ui/EditorPageController.h"
#include "editor/ui/TagListWindow.h"
#include "settings/Look.h"
#include "songtext/SongTextOperations.h"
#include "view/ui/SongView.h"

#include <QAction>
#include <QComboBox>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// The chord names of the chords window's loaded bank, row by row.
class BankChordNames final : public ChordNameSource {
public:
    explicit BankChordNames(std::function<TForm17&()> window) : m_window(std::move(window)) {}
    QStringList chordNames() const override {
        const ChordBank& bank = m_window().bank();
        QStringList names;
        for (int row = 1; row <= bank.chordCount(); ++row)
            names.append(bank.name(row));
        return names;
    }

private:
    std::function<TForm17&()> m_window;
};

} // namespace

// --- The editor's host ----------------------------------------------------------------------

void MainWindowEditorHost::UlozeniMemoDoDatabaze() {
    w.editor().UlozeniMemoDoDatabaze();
}

const ChordNameSource* MainWindowEditorHost::chordNameSource() const {
    return w.editor().chordNames();
}

const Look& MainWindowEditorHost::editorLook() const {
    return w.look();
}

TranspositionSettings MainWindowEditorHost::editorTranspositionSettings() const {
    return w.transposition().settings();
}

void MainWindowEditorHost::editorTransposed() {
    w.transposition().editorTransposed();
    w.songPage().clearView();
}

void MainWindowEditorHost::songTextStored() {
    w.database().NezalohovanaDB();
}

void MainWindowEditorHost::clearStatus() {
    w.showStatusText(QString(), DatabaseView::StatusColor::Black);
}

void MainWindowEditorHost::showEditingPage() {
    w.TabSet_Editace();
}

int MainWindowEditorHost::openDelay() const {
    return w.startDelaySeconds();
}

// --- The page -------------------------------------------------------------------------------

void TForm1::buildEditorPage() {
    m_editorPage = new EditorPage(*m_editorHost, Notebook1);
    Memo1 = m_editorPage->Memo1;
    PopupMenu1 = m_editorPage->PopupMenu1;
    Notebook1->addWidget(m_editorPage);
    m_editor = std::make_unique<EditorPageController>(*m_editorHost, m_editorPage, m_songModel,
                                                      m_settingsPath);
}

void TForm1::checkChordBankForEditor() {
    if (Notebook1->currentIndex() == Editace)
        m_editorPage->setChordBankAvailable(chordsWindow().bank().chordCount() > 0);
}

void TForm1::wireEditorPage() {
    QAction* openFileAction = action("Ovladani_Otevrit_Soubor");
    m_editor->setOpenFileAction(openFileAction);
    m_editor->setChordNames(
        std::make_shared<BankChordNames>([this]() -> TForm17& { return chordsWindow(); }));
    // The chord bank is loaded when the editor is first shown, not at start-up, and asked
    // again each time the editor shows (the chords window may have changed it).
    connect(Notebook1, &QStackedWidget::currentChanged, m_editorPage,
            [this] { checkChordBankForEditor(); });
    checkChordBankForEditor();
    m_actions->connectCommand("Ovladani_Otevrit_Editor", this,
                              [this] { m_editor->ExterniEditor(); });
    m_actions->connectCommand("Ovladani_Otevrit_Soubor", this,
                              [this] { m_editor->RunExterniFile(); });
    openFileAction->setEnabled(false); // until a song with its file is shown
    // "Otevřít soubor externě" on the toolbar follows its action.
    QToolButton* openFile = speedButton(70);
    connect(openFile, &QToolButton::clicked, openFileAction, &QAction::trigger);
    connect(openFileAction, &QAction::changed, openFile,
            [openFile, openFileAction] { openFile->setEnabled(openFileAction->isEnabled()); });
    m_actions->connectCommand("Program_Seznam_Tagu", this, [this] {
        TForm37 window(this);
        window.exec();
    });
    m_lookOwner->lookVariablesChanged();
}

int TForm1::startDelaySeconds() const {
    bool ok = false;
    const int delay = ComboBox1->currentText().toInt(&ok);
    return ok ? delay : 0;
}
