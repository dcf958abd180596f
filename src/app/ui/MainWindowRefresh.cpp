// The main window's side of rendering: `Refresh` hands the song page the current song with its
// look, and what follows the shown song (look chooser, editor text and its reference, capo
// command, chord list, stage, status bar, player) takes it from `SongPage::songShown`.
#include "app/ui/MainWindow.h"
#include "app/ui/SongPage.h"
#include "app/ui/stage/StageController.h"
#include "audio/ui/PlayerPanel.h"
#include "database/SongDatabase.h"
#include "editor/ui/EditorPageController.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTableModel.h"
#include "settings/Look.h"
#include "settings/LookKeys.h"
#include "view/RenderSources.h"

#include <QPlainTextEdit>
#include <QToolButton>

std::optional<SongPage::Song> TForm1::currentSong() {
    const StringTable& songs = m_songModel->table();
    if (m_currentSongRow < 1 || m_currentSongRow >= songs.rowCount())
        return std::nullopt;
    SongPage::Song song;
    RenderInput& input = song.input;
    for (int c = 0; c < SongColumnCount; ++c)
        input.record.append(songs.cell(c, m_currentSongRow));
    song.songKey =
        QString::number(m_currentSongRow) + u'/' + input.record.value(column(SongColumn::Id));
    // The song's own look or the current one; a missing look is a notice.
    input.pendingNotices = {loadLookForSong(input.record.value(column(SongColumn::Vzhled)))};
    input.information = m_editor->takePendingInformation();
    input.look = *m_look;
    input.settings = RenderSettings::load(m_settingsPath);
    m_editorFontSize = input.settings.editorFontSize;
    input.programFolder = ProgramFolder::root();
    song.songPictures = std::make_shared<ImageFolderPictures>(input.programFolder);
    return song;
}

void TForm1::followShownSong(const RenderResult& result) {
    if (result.record.isEmpty()) {
        m_editor->load(-1);
        speedButton(35)->setEnabled(false);
        m_playerPanel->songShown(result.record);
        StopAutoScroll();
        return;
    }
    // Aligned text forced chords inline: the look in force says so too.
    const QString inlineChords = LookKeys::check(2);
    m_look->setFlag(inlineChords, result.look.flag(inlineChords));
    speedButton(35)->setEnabled(result.capoCommandEnabled);
    if (m_stage)
        m_stage->songRendered(result.record.value(column(SongColumn::Tempo)));

    // The editor holds the song text as loaded, the reference for unsaved changes.
    QFont editorFont = Memo1->font();
    editorFont.setPointSize(m_editorFontSize);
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
    m_playerPanel->songShown(result.record);
    printViewRendered();
}
