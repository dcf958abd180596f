// The records controller's bulk changes of one column over the selected songs (the
// "Database_HZ_" actions), replacing in all song texts and repairing MP3 and file paths.
#include "database/BulkChanges.h"
#include "database/PlaylistRenames.h"
#include "database/RecordsTexts.h"
#include "database/SongDatabase.h"
#include "database/TextReplace.h"
#include "database/ui/RecordChoiceWindows.h"
#include "database/ui/ReplaceWindow.h"
#include "database/ui/SongListController.h"
#include "database/ui/SongRecordsController.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/StringTableModel.h"
#include "settings/LanguageTable.h"

#include <QFileInfo>

namespace {

using StatusColor = DatabaseView::StatusColor;

// A one-line input; nothing when cancelled or left empty.
std::optional<QString> askText(int title, const QString& prompt) {
    // An empty answer counts as a cancel, so these inputs never write an empty cell. Cells are
    // emptied only through the Smazat actions.
    const std::optional<QString> text = Dialogs::instance().inputBox(NM(title), prompt, QString());
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

bool confirm(int title, const QString& text) {
    // Yes is the default button, and only an explicit Yes returns true. Closing the message any
    // other way leaves the data as it was.
    return MujMessageDlg(NM(title), text, MsgType::Warning, MsgButton::Yes | MsgButton::No,
                         MsgResult::Yes) == MsgResult::Yes;
}

} // namespace

void SongRecordsController::connectBulkChanges(const CommandConnector& connect) {
    // Each change works on the selection taken when it starts, in the order shown.
    const auto bulk = [this, &connect](const QString& name,
                                       std::function<void(const QList<int>&)> change) {
        // Every bulk action first refuses while a long task runs. It then stores the editor's
        // pending edit and takes the selected rows. An empty selection ends the action here, so
        // change never receives an empty list.
        connect(name, [this, change] {
            if (refusedWhileRunning())
                return;
            // This has to come first, so an edit still in the editor reaches the table before the
            // change reads or overwrites those cells.
            m_host.storeEditorEdit();
            const QList<int> rows = selectedSongRows();
            if (!rows.isEmpty())
                change(rows);
        });
    };
    // The column indices are looked up once, when the actions are connected, and are captured by
    // value in the lambdas.
    const int note = column(SongColumn::Note);
    const int rating = column(SongColumn::Evaluation);

    bulk("Database_HZ_Hodnoceni", [this, rating](const QList<int>& rows) {
        TForm20 window(m_host.dialogParent());
        if (window.exec() != QDialog::Accepted)
            return;
        // A one-element value list writes the same value to every row. The rating is then redrawn
        // and the rating colours refreshed.
        setSongCells(rows, rating, {window.chosenValue()});
        m_host.render();
        refreshRatingColours();
    });
    bulk("Database_HZ_Interpret", [this](const QList<int>& rows) {
        // The artist change also renames playlist entries and saves the database file, so it runs
        // only on a database that has already been saved.
        if (!m_database.isSaved()) {
            SMS(NM(100001687));
            return;
        }
        const std::optional<QString> artist = askText(100001261, NM(100001262));
        if (!artist)
            return;
        setSongCells(rows, column(SongColumn::Artist), {*artist});
        QList<SongRename> renames;
        for (int row : rows)
            renames.append({songs().cell(column(SongColumn::IDPlayList), row),
                            songs().cell(column(SongColumn::Name), row), *artist});
        QString error;
        PlaylistRenames* playlists = m_host.playlistRenames();
        // Without a playlist renamer the renaming is skipped. If the renaming fails, only the
        // error is shown: the artist cells stay changed, and the database is still saved.
        if (playlists && !playlists->apply(QFileInfo(m_database.currentFile()).completeBaseName(),
                                           renames, &error))
            SMS(NM(100001600) + u' ' + error);
        m_host.render();
        m_database.UlozitDatabazi(m_database.currentFile(), true);
    });
    bulk("Database_HZ_PlayList", [this](const QList<int>& rows) {
        const std::optional<QString> group = askText(100001263, NM(100001264));
        if (!group)
            return;
        // The group is checked before anything is written, so an invalid name leaves every cell
        // untouched.
        if (!BulkChanges::isValidGroup(*group)) {
            SMS(NM(100000259));
            return;
        }
        setSongCells(rows, column(SongColumn::List), {*group});
        // The filter is turned off and the list combo box reloaded, so a new group shows up as an
        // entry.
        m_songList.VypniFiltr();
        m_songList.ReloadCombobox();
    });
    bulk("Database_HZ_Poznamka", [this, note](const QList<int>& rows) {
        if (const auto text = askText(100001266, NM(100001267)))
            setSongCells(rows, note, {*text});
    });
    bulk("Database_HZ_SloupceDva", [this](const QList<int>& rows) {
        TForm43 window(m_host.dialogParent());
        if (window.exec() != QDialog::Accepted)
            return;
        setSongCells(rows, column(SongColumn::Sloupce), {window.chosenValue()});
        m_host.render();
    });

    // Asks for a digit count and then a first value, and stops if either is cancelled. If
    // parseSequence rejects the pair, an error message is shown. Otherwise the i-th selected row
    // gets s->value(i), in the order of the selection.
    const auto sequence = [this](const QList<int>& rows, int c) {
        const auto digits = Dialogs::instance().inputBox(NM(100001610), NM(100001611), QString());
        if (!digits)
            return;
        const auto first = Dialogs::instance().inputBox(NM(100001610), NM(100001612), QString());
        if (!first)
            return;
        const std::optional<BulkChanges::Sequence> s = BulkChanges::parseSequence(*digits, *first);
        if (!s) {
            SMS(NM(100001613));
            return;
        }
        QStringList values;
        for (int i = 0; i < rows.size(); ++i)
            values.append(s->value(i));
        setSongCells(rows, c, values);
    };
    bulk("Database_HZ_Sekvence_Poznamka",
         [sequence, note](const QList<int>& rows) { sequence(rows, note); });
    for (int n = 1; n <= 3; ++n) {
        // The three columns are taken as consecutive indices from Column1. For example, n = 2
        // registers "Database_HZ_Sloupec2" on column Column1 + 1.
        const int c = column(SongColumn::Column1) + n - 1;
        const QString number = QString::number(n);
        bulk(QStringLiteral("Database_HZ_Sloupec%1").arg(n),
             [this, c, number](const QList<int>& rows) {
                 if (const auto text = askText(100001508, NM(100001621) + u' ' + number))
                     setSongCells(rows, c, {*text});
             });
        bulk(QStringLiteral("Database_HZ_Sekvence_Sloupec%1").arg(n),
             [sequence, c](const QList<int>& rows) { sequence(rows, c); });
        bulk(QStringLiteral("Database_HZ_Smazat_Sloupec%1").arg(n),
             [this, c, number](const QList<int>& rows) {
                 if (confirm(100001508, NM(100001619) + u' ' + number + u'?'))
                     setSongCells(rows, c, {QString()});
             });
    }

    // Clearing a column: title and question texts, and what follows.
    struct Clearing {
        const char* action;
        int column, title, text;
        bool render;
    };
    // Each entry registers one clearing action that asks its own question first.
    const Clearing clearings[] = {
        {"Database_HZ_Smazat_Hodnoceni", rating, 100001312, 100001313, true},
        {"Database_HZ_Smazat_Poznamku", note, 100001273, 100001274, false},
        {"Database_HZ_Smazat_MP3", column(SongColumn::MP3), 100001275, 100001276, true},
        {"Database_HZ_Smazat_Soubor", column(SongColumn::File), 100001277, 100001278, true},
        {"Database_HZ_Smazat_Toninu", column(SongColumn::TonalityMP3), 100001328, 100001329, true},
        {"Database_HZ_Smazat_Vzhled", column(SongColumn::Vzhled), 100001508, 100001629, true},
    };
    for (const Clearing& c : clearings)
        bulk(QLatin1String(c.action), [this, c, rating](const QList<int>& rows) {
            if (!confirm(c.title, NM(c.text)))
                return;
            // The rating is reset to "0", the no-rating value, not emptied. Every other column is
            // set to an empty string.
            setSongCells(rows, c.column, {c.column == rating ? QStringLiteral("0") : QString()});
            refreshRecordMarks();
            // Record marks are refreshed after every clearing. The view is redrawn only when the
            // entry asks for it, which the note entry does not.
            if (c.render)
                m_host.render();
        });

    connect("Database_Nahradit_V_DB", [this] { replaceAll(false); });
    connect("Database_Hromadne_Opravit_Cesty", [this] { replaceAll(true); });
}

// Every song, also under a filter.
void SongRecordsController::replaceAll(bool paths) {
    if (refusedWhileRunning())
        return;
    TForm16 window(m_host.dialogParent());
    if (window.exec() != QDialog::Accepted)
        return;
    m_host.render(); // stores an edit of the editor first
    TextReplace::Outcome outcome;
    // runLong gets rowCount - 1 as its last step. Progress shows "row/songCount" in red on the
    // status line and returns whatever step returns, and the replace functions receive that value.
    m_host.runLong(songs().rowCount() - 1, [&](const std::function<bool(int)>& step) {
        const auto progress = [this, &step](int row, int songCount) {
            m_host.showStatus(NM(100001383) + u' ' + QString::number(row) + u'/' +
                                  QString::number(songCount),
                              StatusColor::Red);
            return step(row);
        };
        outcome = paths ? TextReplace::OpravitCesty(songs(), window.searchText(),
                                                    window.replacement(), progress)
                        : TextReplace::NahraditVCeleDB(songs(), window.searchText(),
                                                       window.replacement(), progress);
    });
    // The replacement functions only collect the changes. They are written into the model here,
    // after the long task has finished.
    for (const TextReplace::CellChange& change : outcome.changes)
        m_w.songModel->setCell(change.column, change.gridRow, change.value);
    // The database is marked only when at least one replacement happened.
    if (outcome.count > 0)
        m_database.NezalohovanaDB();
    // Record marks are refreshed only after a path repair.
    if (paths)
        refreshRecordMarks();
    m_host.render();
    // The final message always shows the number of replacements, even when it is 0.
    SMS(NM(100001382) + QStringLiteral(". ") + NM(100001388) + QStringLiteral(": ") +
        QString::number(outcome.count));
}
