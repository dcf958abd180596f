// The main window's side of rendering: `Refresh` gathers the song, the look and the render
// state, lets the song renderer build the page and applies only the window's side effects
// (look chooser, editor text and its reference, key box, capo command, status bar) and lays
// the page view out again.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/PageViewController.h"
#include "app/ui/StageController.h"
#include "database/SongDatabase.h"
#include "editor/ui/EditorPageController.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTableModel.h"
#include "settings/Look.h"
#include "settings/LookKeys.h"
#include "view/RenderSources.h"
#include "view/SongRenderer.h"
#include "view/ui/SongView.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

void TForm1::renderSongView() {
    m_refreshState.run([this] {
        ++m_renderCount;
        const StringTable& songs = m_songModel->table();
        if (m_currentSongRow < 1 || m_currentSongRow >= songs.rowCount()) {
            RxRichEdit1->clear();
            ListBox1->clear();
            m_editor->load(-1);
            speedButton(35)->setEnabled(false);
            songShown(-1);
            StopAutoScroll();
            return;
        }
        RenderInput input;
        for (int c = 0; c < SongColumnCount; ++c)
            input.record.append(songs.cell(c, m_currentSongRow));
        // Step 1: the song's own look or the current one; a missing look is a notice.
        const QString lookNotice = loadLookForSong(input.record.value(column(SongColumn::Vzhled)));
        input.pendingNotices = {lookNotice};
        input.information = m_editor->takePendingInformation();
        input.look = *m_look;
        input.settings = RenderSettings::load(m_settingsPath);
        input.settings.transposition = m_transposition->settings();
        input.keyBoxMode = m_transposition->mode();
        input.keyBoxIndex = m_transpositionHost->keyBoxIndex();
        input.capoSwitch = m_refreshState.takeCapoSwitch();
        input.dpi = RxRichEdit1->logicalDpiX();
        input.programFolder = ProgramFolder::root();
        const ImageFolderPictures pictures(input.programFolder);
        input.songPictures = &pictures;
        input.chordPictures = chordPictureSource();

        RenderResult result = renderSong(input);

        // Aligned text forced chords inline: the look in force says so too.
        const QString inlineChords = LookKeys::check(2);
        m_look->setFlag(inlineChords, result.look.flag(inlineChords));
        m_transpositionHost->setKeyBoxIndex(result.keyBoxIndex);
        m_transpositionHost->setKeyBoxCapoColour(result.capoApplied);
        speedButton(35)->setEnabled(result.capoCommandEnabled);
        m_pageView->rendered(input.record, result.chordLines, result.newPageLines);
        if (m_stage)
            m_stage->songRendered(input.record.value(column(SongColumn::Tempo)));
        RxRichEdit1->setBackground(toQColor(m_look->color(QStringLiteral("Color2Color"))));
        RxRichEdit1->setDocument(std::move(result.document));
        showChordList();

        // The editor holds the song text as loaded, the reference for unsaved changes.
        QFont editorFont = Memo1->font();
        editorFont.setPointSize(input.settings.editorFontSize);
        Memo1->setFont(editorFont);
        m_editor->load(m_currentSongRow);
        m_editor->rendered(*m_look, result.attachedFile, result.attachedFileExists);

        // Status: cleared, then the renderer's notices in red or its information in green
        // (nothing in full screen).
        if (fullScreenOn() || result.notices.isEmpty())
            showStatusText(QString(), StatusColor::Black);
        else
            showStatusText(result.statusText(), result.statusColour() == RenderColours::Information
                                                    ? StatusColor::Green
                                                    : StatusColor::Red);
        // The player takes the song's recording and attached file (a re-render keeps playing).
        songShown(m_currentSongRow);
    });
    // The page view follows once the song document is complete (not inside a render asked
    // for while another ran: the outer one lays the page out when it ends).
    if (!m_refreshState.running()) {
        m_pageView->RefreshPrintPreView1(false);
        printViewRendered();
    }
}
