// The main window's side of the editing page: the page and its controller, the host that
// gives the controller the database's saved flag, the status, the page and the delay box, the
// editor page's own host (storing its text, the look, the chord bank, transposition), the
// external programs' commands and the tag list.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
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
    explicit BankChordNames(TForm17& window) : m_window(window) {}
    QStringList chordNames() const override {
        const ChordBank& bank = m_window.bank();
        QStringList names;
        for (int row = 1; row <= bank.chordCount(); ++row)
            names.append(bank.name(row));
        return names;
    }

private:
    TForm17& m_window;
};

} // namespace

class MainWindowEditorPageHost final : public EditorPageHost {
public:
    explicit MainWindowEditorPageHost(TForm1& window) : w(window) {}

    void songTextStored() override { w.m_database->NezalohovanaDB(); }
    void clearStatus() override { w.showStatusText(QString(), DatabaseView::StatusColor::Black); }
    void showEditingPage() override { w.TabSet_Editace(); }
    int openDelay() const override {
        bool ok = false;
        const int delay = w.ComboBox1->currentText().toInt(&ok);
        return ok ? delay : 0;
    }

private:
    TForm1& w;
};

void TForm1::buildEditorPage() {
    m_editorPage = new EditorPage(*this, Notebook1);
    Memo1 = m_editorPage->Memo1;
    PopupMenu1 = m_editorPage->PopupMenu1;
    Notebook1->addWidget(m_editorPage);
    m_editorPageHost = std::make_unique<MainWindowEditorPageHost>(*this);
    m_editor = std::make_unique<EditorPageController>(*m_editorPageHost, m_editorPage,
                                                      m_songModel, m_settingsPath);
}

void TForm1::wireEditorPage() {
    QAction* openFileAction = action("Ovladani_Otevrit_Soubor");
    m_editor->setOpenFileAction(openFileAction);
    if (Form17) {
        m_editor->setChordNames(std::make_shared<BankChordNames>(*Form17));
        m_editorPage->setChordBankAvailable(Form17->bank().chordCount() > 0);
    }
    m_actions->connectCommand("Ovladani_Otevrit_Editor", this, [this] { m_editor->ExterniEditor(); });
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
    m_editor->NastavPopiskyPromenne(true, m_lookFile, *m_look);
}

void TForm1::storeEditorText() {
    m_editor->flushEditor();
}

std::optional<DatabaseView::PendingEdit> TForm1::pendingEditorEdit() const {
    return m_editor->pendingEdit();
}

void TForm1::UlozeniMemoDoDatabaze() {
    m_editor->UlozeniMemoDoDatabaze();
}

void TForm1::lookVariablesChanged() {
    m_editor->NastavPopiskyPromenne(true, m_lookFile, *m_look);
}

const ChordNameSource* TForm1::chordNameSource() const {
    return m_editor->chordNames();
}

TranspositionSettings TForm1::editorTranspositionSettings() const {
    return m_transposition->settings();
}

void TForm1::editorTransposed() {
    m_transposition->editorTransposed();
    RxRichEdit1->clear();
}
