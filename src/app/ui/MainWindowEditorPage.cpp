// The main window's side of the editing page: the host of the editor page (storing its text,
// the look, the chord bank, transposition), the editor's status texts, the external programs
// and the tag list.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "chords/ChordBank.h"
#include "chords/ui/ChordsWindow.h"
#include "editor/EditorLookTexts.h"
#include "editor/ExternalPrograms.h"
#include "editor/ui/EditorPage.h"
#include "editor/ui/TagListWindow.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookFile.h"
#include "settings/LookKeys.h"
#include "settings/ProtectedIni.h"
#include "songtext/SongTextOperations.h"
#include "view/SongRender.h"
#include "view/ui/SongView.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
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

void TForm1::wireEditorPage() {
    m_starter = std::make_shared<ExternalStarter>(ExternalStarter::real());
    m_fileOpener = new AttachedFileOpener(*m_starter, this);
    connect(m_fileOpener, &AttachedFileOpener::missing, this,
            [this] { action("Ovladani_Otevrit_Soubor")->setEnabled(false); });
    if (Form17) {
        m_chordNames = std::make_shared<BankChordNames>(*Form17);
        m_editorPage->setChordBankAvailable(Form17->bank().chordCount() > 0);
    }
    connect(m_editorPage, &EditorPage::exited, this, [this] { ExitMemo1(); });

    m_actions->connectCommand("Ovladani_Otevrit_Editor", this, [this] { ExterniEditor(); });
    m_actions->connectCommand("Ovladani_Otevrit_Soubor", this, [this] { RunExterniFile(); });
    action("Ovladani_Otevrit_Soubor")->setEnabled(false); // until a song with its file is shown
    // "Otevřít soubor externě" on the toolbar follows its action.
    QToolButton* openFile = speedButton(70);
    QAction* openFileAction = action("Ovladani_Otevrit_Soubor");
    connect(openFile, &QToolButton::clicked, openFileAction, &QAction::trigger);
    connect(openFileAction, &QAction::changed, openFile,
            [openFile, openFileAction] { openFile->setEnabled(openFileAction->isEnabled()); });
    m_actions->connectCommand("Program_Seznam_Tagu", this, [this] {
        TForm37 window(this);
        window.exec();
    });
    NastavPopiskyPromenne(true, m_lookFile);
}

void TForm1::setExternalStarter(const ExternalStarter& starter) {
    *m_starter = starter;
    m_fileOpener->setStarter(starter);
}

void TForm1::UlozeniMemoDoDatabaze() {
    // Without a change nothing is stored and the database stays as saved as it was.
    if (flushEditor())
        showStatusText(QString(), StatusColor::Black);
}

bool TForm1::ExitMemo1() {
    if (!flushEditor())
        return false;
    m_pendingInformation = NM(100001299);
    return true;
}

void TForm1::HledejTextvMemo(const QString& searched, bool newSearch) {
    TabSet_Editace();
    m_editorPage->showSearchHit(searched, newSearch);
}

void TForm1::NastavPopiskyPromenne(bool fromWindow, const QString& lookFile) {
    if (fromWindow) {
        m_editorPage->NastavPopiskyPromenne(*m_look);
        return;
    }
    Look look;
    NactiVzhled(look, lookFile);
    m_editorPage->NastavPopiskyPromenne(look);
}

void TForm1::lookVariablesChanged() {
    NastavPopiskyPromenne(true, m_lookFile);
}

void TForm1::ExterniEditor() {
    flushEditor();
    ::ExterniEditor(m_settingsPath, *m_starter);
}

void TForm1::RunExterniFile() {
    bool ok = false;
    const int delay = ComboBox1->currentText().toInt(&ok);
    m_fileOpener->open(m_attachedFile, ok ? delay : 0);
}

const ChordNameSource* TForm1::chordNameSource() const {
    return m_chordNames.get();
}

TranspositionSettings TForm1::editorTranspositionSettings() const {
    return m_transposition->settings();
}

void TForm1::editorTransposed() {
    m_transposition->editorTransposed();
    RxRichEdit1->clear();
}

void TForm1::editorPageRendered(const RenderResult& result) {
    m_editorPage->showQuickWords(*m_look);
    m_editorPage->NastavPopiskyPromenne(*m_look);
    m_attachedFile = result.attachedFile;
    action("Ovladani_Otevrit_Soubor")->setEnabled(result.attachedFileExists);
}
