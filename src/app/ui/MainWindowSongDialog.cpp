// The main window's side of the song dialog and the ratings: a new song, editing the current
// song's properties, and setting its rating from the keys and the rating pop-up.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowHosts.h"
#include "database/PlaylistRenames.h"
#include "database/SongDialogCheck.h"
#include "database/SongRecords.h"
#include "database/ui/SongListController.h"
#include "database/ui/SongPropertiesWindow.h"
#include "database/ui/SongRecordsController.h"
#include "editor/ui/EditorPageController.h"
#include "platform/Messages.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QToolButton>

void TForm1::wireSongDialog() {
    Form4 = new TForm4(m_settingsPath, this);
    m_actions->connectCommand("Pisne_Nova_Pisen", this, [this] { NovaPisen(); });
    m_actions->connectCommand("Pisne_Upravit_Pisen", this, [this] { UpravitPisen(); });
    for (int rating = 0; rating <= 5; ++rating) {
        const QString value = QString::number(rating);
        m_actions->connectCommand(QStringLiteral("Hodnoceni") + value, this,
                                  [this, value] { NastavHodnoceni(value); });
    }
    const QList<QAction*> ratings = PopupMenu2->actions();
    for (int rating = 0; rating < ratings.size(); ++rating)
        connect(ratings[rating], &QAction::triggered, this,
                [this, rating] { NastavHodnoceni(QString::number(rating)); });
    // The rating pop-up opens below its toolbar button without a loop of its own.
    QToolButton* button = speedButton(RatingButton);
    connect(button, &QToolButton::clicked, this, [this, button] {
        PopupMenu2->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
}

void TForm1::setPlaylistRenames(std::unique_ptr<PlaylistRenames> renames) {
    m_playlistRenames = std::move(renames);
}

QStringList TForm1::lookNames() const {
    QStringList names;
    for (int i = 0; i < ComboBox7->count(); ++i)
        names << ComboBox7->itemText(i);
    return names;
}

void TForm1::NovaPisen() {
    SpravnyFocus();
    m_editor->flushEditor();
    Form4->fill(SongDialogState::forNewSong(songTable(), lookNames()), !m_database->isSaved());
    if (Form4->exec() != QDialog::Accepted)
        return;
    const SongFields fields = Form4->fields();

    m_refreshSuppressed = true;
    int highest = m_database->highestId();
    const int appended = SongRecords::appendSong(*m_songModel, fields, highest);
    m_database->setHighestId(highest);
    // The song by identity: switching the filter off and refilling its list move the current
    // row, never the song.
    const QPersistentModelIndex song =
        m_songModel->index(StringTableModel::modelRowOf(appended), 0);
    AdvStringGrid1->clearGridSelection();
    if (fields[SongColumn::List] != m_songList->filterValue()) {
        m_songList->VypniFiltr();
        m_songList->ReloadCombobox();
    }
    // Always the new song is selected and current, also when the filter shows its group, so
    // that the text typed next lands in it.
    const int row = StringTableModel::gridRowOf(song.row());
    AdvStringGrid1->selectGridRow(row, true);
    m_currentSongRow = row;
    transposition().rowChanged();
    m_database->NezalohovanaDB();
    m_records->refreshRatingColours();
    m_databaseView->reapplySongListZoom();
    m_refreshSuppressed = false;
    HlavickaPopis();
    Refresh();
    showPage(Editace);
    Memo1->setFocus();
    Memo1->moveCursor(QTextCursor::Start);
}

void TForm1::UpravitPisen() {
    const QList<int> selected = AdvStringGrid1->selectedGridRows();
    if (selected.size() != 1) {
        SMS(NM(100001256));
        return;
    }
    m_editor->flushEditor();
    const int row = selected.first();
    const QPersistentModelIndex song = m_songModel->index(StringTableModel::modelRowOf(row), 0);
    const SongFields before = SongFields::ofRow(songTable(), row);
    Form4->fill(SongDialogState::forSong(songTable(), row, lookNames()), !m_database->isSaved());
    if (Form4->exec() != QDialog::Accepted || !song.isValid())
        return;
    const SongFields after = Form4->fields();

    m_refreshSuppressed = true;
    const int edited = StringTableModel::gridRowOf(song.row());
    SongRecords::applyEdit(*m_songModel, edited, after);
    if (after[SongColumn::List] != m_songList->filterValue()) {
        m_songList->VypniFiltr();
        m_songList->ReloadCombobox();
    }
    // The edited song stays selected and current (the filter's switch-off selects row 1).
    const int row2 = StringTableModel::gridRowOf(song.row());
    AdvStringGrid1->selectGridRow(row2, true);
    m_currentSongRow = row2;
    transposition().rowChanged();
    m_records->refreshRecordMarks();
    m_refreshSuppressed = false;
    HlavickaPopis();

    if (!SongDialog::nameOrArtistChanged(after, before)) {
        m_database->NezalohovanaDB();
        Refresh();
        return;
    }
    // The playlists keep the song's name and artist: they are rewritten, and the database is
    // saved so that the two agree on disk.
    if (m_playlistRenames) {
        QString error;
        const SongRename rename{songTable().cell(column(SongColumn::IDPlayList), row2),
                                after[SongColumn::Name], after[SongColumn::Artist]};
        if (!m_playlistRenames->apply(QFileInfo(m_database->currentFile()).completeBaseName(),
                                      {rename}, &error))
            SMS(error);
    }
    Refresh();
    m_database->UlozitDatabazi(m_database->currentFile(), true);
}

void TForm1::NastavHodnoceni(const QString& rating) {
    if (!SongRecords::NastavHodnoceni(*m_songModel, m_currentSongRow, rating))
        return;
    m_records->refreshRatingColours();
    m_database->NezalohovanaDB();
    Refresh();
}
