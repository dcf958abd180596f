// The main window's bulk changes of one column over the selected songs (the "Database_HZ_"
// actions), replacing in all song texts and repairing MP3 and file paths.
#include "app/ui/LongRun.h"
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "database/BulkChanges.h"
#include "database/PlaylistRenames.h"
#include "database/RecordsTexts.h"
#include "database/SongDatabase.h"
#include "database/TextReplace.h"
#include "database/ui/RecordChoiceWindows.h"
#include "database/ui/ReplaceWindow.h"
#include "database/ui/SongListController.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"

#include <QAction>
#include <QFileInfo>

namespace {

// A one-line input; nothing when cancelled or left empty.
std::optional<QString> askText(int title, const QString& prompt) {
    // The dialog gives no value when it is cancelled, and an empty answer is treated the same way,
    // so callers of this helper never write an empty text.
    const std::optional<QString> text = Dialogs::instance().inputBox(NM(title), prompt, QString());
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

// Yes is the default button. Only an explicit Yes returns true; No and any other result count as a
// refusal.
bool confirm(int title, const QString& text) {
    return MujMessageDlg(NM(title), text, MsgType::Warning, MsgButton::Yes | MsgButton::No,
                         MsgResult::Yes) == MsgResult::Yes;
}

} // namespace

// If values holds a single entry, that entry goes to every row; otherwise row i gets values[i],
// and QList::value yields an empty string past the end. Example: rows {3,5,9} with {"x"} writes
// "x" three times; with {"a","b"} row 9 gets "". The database is marked unsaved only when at least
// one row was written.
void TForm1::setSongCells(const QList<int>& rows, int column, const QStringList& values) {
    for (int i = 0; i < rows.size(); ++i)
        m_songModel->setCell(column, rows[i], values.size() == 1 ? values[0] : values.value(i));
    if (!rows.isEmpty())
        m_database->NezalohovanaDB();
}

// Registers every selection-based change and the two whole-table replacements with the action set.
// The lambdas dereference the model, database, song list and editor when they fire, so these must
// exist by then.
void TForm1::wireBulkChanges() {
    // Each change works on the selection taken when it starts, in the order shown.
    const auto bulk = [this](const char* name, std::function<void(const QList<int>&)> change) {
        // Each command refuses to start while a long run is active. Otherwise it first stores any
        // pending editor edit, then takes the selected rows once; an empty selection does nothing.
        m_actions->connectCommand(QString::fromLatin1(name), this, [this, change] {
            if (LongRun::isRunning()) {
                SMS(NM(RecordsTexts::Busy));
                return;
            }
            flushEditor();
            const QList<int> rows = selectedSongRows();
            if (!rows.isEmpty())
                change(rows);
        });
    };
    // Column indexes are resolved once, at wiring time, and captured by value by the lambdas
    // below.
    const int note = column(SongColumn::Note);
    const int rating = column(SongColumn::Evaluation);

    bulk("Database_HZ_Hodnoceni", [this, rating](const QList<int>& rows) {
        TForm20 window(this);
        if (window.exec() != QDialog::Accepted)
            return;
        // The value chosen in the dialog goes to every selected row. The view and the rating
        // colours are then redrawn.
        setSongCells(rows, rating, {window.chosenValue()});
        Refresh();
        refreshRatingColours();
    });
    bulk("Database_HZ_Interpret", [this](const QList<int>& rows) {
        // This change ends by saving the database to its current file, and it is refused while the
        // database has unsaved changes.
        if (!m_database->isSaved()) {
            SMS(NM(100001687));
            return;
        }
        const std::optional<QString> artist = askText(100001261, NM(100001262));
        if (!artist)
            return;
        setSongCells(rows, column(SongColumn::Artist), {*artist});
        // The renames are built after the new artist was written into the grid. Each one pairs a
        // song's playlist ID and name with the new artist.
        QList<SongRename> renames;
        for (int row : rows)
            renames.append({songTable().cell(column(SongColumn::IDPlayList), row),
                            songTable().cell(column(SongColumn::Name), row), *artist});
        QString error;
        // Renames are keyed by the database file's base name. A failure is only reported: the
        // refresh and the save still follow.
        if (!m_playlistRenames->apply(QFileInfo(m_database->currentFile()).completeBaseName(),
                                      renames, &error))
            SMS(NM(100001600) + u' ' + error);
        Refresh();
        m_database->UlozitDatabazi(m_database->currentFile(), true);
    });
    bulk("Database_HZ_PlayList", [this](const QList<int>& rows) {
        const std::optional<QString> group = askText(100001263, NM(100001264));
        if (!group)
            return;
        // The name is checked only after the dialog; an invalid group leaves every row unchanged.
        if (!BulkChanges::isValidGroup(*group)) {
            SMS(NM(100000259));
            return;
        }
        setSongCells(rows, column(SongColumn::List), {*group});
        // After the group column changed, the song list filter is switched off and its combo box
        // is reloaded.
        m_songList->VypniFiltr();
        m_songList->ReloadCombobox();
    });
    bulk("Database_HZ_Poznamka", [this, note](const QList<int>& rows) {
        if (const auto text = askText(100001266, NM(100001267)))
            setSongCells(rows, note, {*text});
    });
    bulk("Database_HZ_SloupceDva", [this](const QList<int>& rows) {
        TForm43 window(this);
        if (window.exec() != QDialog::Accepted)
            return;
        setSongCells(rows, column(SongColumn::Sloupce), {window.chosenValue()});
        Refresh();
    });

    // Unlike askText, empty answers are not rejected here; parseSequence alone decides whether the
    // two texts are usable. Row i of the selection, in selection order, gets the sequence's
    // value(i).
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
    // Column1 to Column3 are taken as consecutive indexes: n = 2 gives Column1 + 1. Each column
    // gets set, sequence and clear commands, for example "Database_HZ_Sloupec2".
    for (int n = 1; n <= 3; ++n) {
        const int c = column(SongColumn::Column1) + n - 1;
        const QString number = QString::number(n);
        // The pointer is valid only until the end of this call. That is enough, because bulk
        // copies the name into a QString before it returns.
        bulk(QStringLiteral("Database_HZ_Sloupec%1").arg(n).toLatin1().constData(),
             [this, c, number](const QList<int>& rows) {
                 if (const auto text = askText(100001508, NM(100001621) + u' ' + number))
                     setSongCells(rows, c, {*text});
             });
        bulk(QStringLiteral("Database_HZ_Sekvence_Sloupec%1").arg(n).toLatin1().constData(),
             [sequence, c](const QList<int>& rows) { sequence(rows, c); });
        bulk(QStringLiteral("Database_HZ_Smazat_Sloupec%1").arg(n).toLatin1().constData(),
             [this, c, number](const QList<int>& rows) {
                 if (confirm(100001508, NM(100001619) + u' ' + number + u'?'))
                     setSongCells(rows, c, {QString()});
             });
    }

    // Clearing a column: title and question texts, and what follows.
    struct Clearing {
        // Command name the clearing is registered under.
        const char* action;
        // Column to clear, plus the language-table IDs of the confirmation title and question.
        int column, title, text;
        // Whether the view is re-rendered after clearing; the note clearing skips it.
        bool render;
    };
    const Clearing clearings[] = {
        {"Database_HZ_Smazat_Hodnoceni", rating, 100001312, 100001313, true},
        {"Database_HZ_Smazat_Poznamku", note, 100001273, 100001274, false},
        {"Database_HZ_Smazat_MP3", column(SongColumn::MP3), 100001275, 100001276, true},
        {"Database_HZ_Smazat_Soubor", column(SongColumn::File), 100001277, 100001278, true},
        {"Database_HZ_Smazat_Toninu", column(SongColumn::TonalityMP3), 100001328, 100001329, true},
        {"Database_HZ_Smazat_Vzhled", column(SongColumn::Vzhled), 100001508, 100001629, true},
    };
    for (const Clearing& c : clearings)
        bulk(c.action, [this, c, rating](const QList<int>& rows) {
            if (!confirm(c.title, NM(c.text)))
                return;
            // A cleared rating becomes "0" rather than empty; every other column is emptied.
            // Record marks are refreshed after every clearing.
            setSongCells(rows, c.column, {c.column == rating ? QStringLiteral("0") : QString()});
            refreshRecordMarks();
            if (c.render)
                Refresh();
        });

    // Replace in all song texts, and in all MP3 and file paths: every song, also under a filter.
    const auto replaceAll = [this](bool paths) {
        // This path is not wrapped by bulk, so it repeats the busy check. It works on the whole
        // table, regardless of selection or filter.
        if (LongRun::isRunning()) {
            SMS(NM(RecordsTexts::Busy));
            return;
        }
        TForm16 window(this);
        if (window.exec() != QDialog::Accepted)
            return;
        Refresh(); // stores an edit of the editor first
        TextReplace::Outcome outcome;
        {
            // The LongRun is scoped to this block, so it ends before any result is written back to
            // the model.
            LongRun run(*this);
            // Row 0 is the header, so the range equals the number of songs.
            run.start(songTable().rowCount() - 1);
            // Shows "row/songs" in red in the status bar and advances the run. Returning false
            // after the user asked to abort lets the replace routine stop.
            const auto progress = [this, &run](int row, int songs) {
                showStatusText(NM(100001383) + u' ' + QString::number(row) + u'/' +
                                   QString::number(songs),
                               StatusColor::Red);
                run.step(row);
                return !run.abortRequested();
            };
            // Both routines only read the table and return a list of cell changes; the grid
            // changes afterwards, through the model.
            outcome = paths ? TextReplace::OpravitCesty(songTable(), window.searchText(),
                                                        window.replacement(), progress)
                            : TextReplace::NahraditVCeleDB(songTable(), window.searchText(),
                                                           window.replacement(), progress);
        }
        for (const TextReplace::CellChange& change : outcome.changes)
            m_songModel->setCell(change.column, change.gridRow, change.value);
        // The database is marked unsaved only when something was replaced. Record marks are
        // refreshed only for path repairs.
        if (outcome.count > 0)
            m_database->NezalohovanaDB();
        if (paths)
            refreshRecordMarks();
        Refresh();
        // Reports the number of replacements, including zero.
        SMS(NM(100001382) + QStringLiteral(". ") + NM(100001388) + QStringLiteral(": ") +
            QString::number(outcome.count));
    };
    m_actions->connectCommand("Database_Nahradit_V_DB", this, [replaceAll] { replaceAll(false); });
    m_actions->connectCommand("Database_Hromadne_Opravit_Cesty", this,
                              [replaceAll] { replaceAll(true); });
}
