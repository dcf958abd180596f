#pragma once
// The open song database of the main window: its song table (the model the song list shows),
// which file it is, whether it is saved, and the operations that load, open, create from the
// template and save it. What the session needs of the window (the song grid's columns and
// selection, the selector, the status bar) it asks through DatabaseView.

#include "platform/StringTableModel.h"

#include <QString>
#include <QStringList>
#include <optional>

// What a database session needs of the main window.
class DatabaseView {
public:
    virtual ~DatabaseView() = default;
    // Before a read: show all columns, switch the filter off, clear the selection.
    virtual void prepareSongGridForLoad() = 0;
    // After the table was replaced: headers, title, song count, row 1 selected, song rendered.
    virtual void songTableLoaded() = 0;
    // The song list columns go back to their default widths (after a version upgrade).
    virtual void resetSongListColumnWidths() = 0;
    virtual void showSavedState(bool saved) = 0;
    virtual void refillDatabaseSelector() = 0;
    enum class StatusColor { Black, Red, Green };
    virtual void showStatus(const QString& text, StatusColor color) = 0;
    // Stores the editor's text into the current song when the editor page is shown.
    virtual void storeEditorText() = 0;
    virtual void restartAutomaticCopy() = 0;
    virtual void makeSongListActive() = 0;
    // An edit of the editor page not yet stored into its song: the song's grid row and text.
    struct PendingEdit {
        int gridRow;
        QString text;
    };
    virtual std::optional<PendingEdit> pendingEditorEdit() const = 0;
    // The current database file changed: the window title follows it.
    virtual void currentFileChanged() = 0;
    // Whether the song view page ("Trénování") is shown.
    virtual bool isTrainingMode() const = 0;
    // The row zoom of the song list goes back to its normal size.
    virtual void resetSongListZoom() = 0;
    // After a reload that discarded changes: an enlarged row zoom is applied again.
    virtual void reapplySongListZoom() = 0;
    // A failure of the automatic copy, for the log.
    virtual void logLine(const QString& text) = 0;
};

class DatabaseSession {
public:
    DatabaseSession(const QString& settingsFile, DatabaseView& view);

    // The song table (row 0 the header) and the model the song list shows it through.
    const StringTable& songTable() const { return m_songs.table(); }
    void setSongTable(StringTable table) { m_songs.setTable(std::move(table)); }
    StringTableModel& songModel() { return m_songs; }

    QString currentFile() const { return m_currentFile; }
    void setCurrentFile(const QString& file) { m_currentFile = file; }
    bool isSaved() const { return m_saved; }
    bool notYetLoaded() const { return m_notYetLoaded; }
    int highestId() const { return m_highestId; }
    void setHighestId(int id) { m_highestId = id; }

    // Program folder + "/DATABASE" (+ "/" + file).
    static QString folder();
    static QString pathOf(const QString& fileName);
    // The names the database selector lists: the "*.db2" files without extension.
    static QStringList selectorNames();
    // The file name of the template database.
    static QString templateFileName();

    // Reads the current database file into the song grid, or falls back when it is missing.
    void LoadDatabase();
    // By position (the first database of the folder) or by name (without extension). False
    // when nothing was opened; the current file, its setting and the grid are then unchanged.
    bool OtevritDatabazi(bool byName, const QString& name = QString());
    void UdelejVzorovouDB();
    // Writes the songs to DATABASE/fileName. A normal save makes it the current database and
    // marks it saved; the automatic copy changes neither. False when the file was not written.
    bool UlozitDatabazi(const QString& fileName, bool normalSave);
    // The automatic copy "$$$TEMP.db": written when there are unsaved changes (an edit still in
    // the editor counts, and goes into the copy only). A failure is a red status text and a log
    // line, never a box: the timer would raise one every interval.
    bool automaticCopy();
    static constexpr char AutomaticCopyName[] = "$$$TEMP.db";

    // Asks for a new name until one is accepted or the user gives none; saves under it.
    bool UlozitDatabaziJako();
    // After the save question, asks for a name and creates a database of one blank song.
    bool Novadatabaze();
    // Reloads the current database, dropping its changes (only on the song view page).
    bool OdvolatZmenyVDB();
    // "Database_ObnovitSeznam": refills the selector when the current file exists.
    void refreshList();
    // The save question before the open database is left; false when it must not be left
    // (a failed save or no answer). `title` is the question's title text.
    bool askToSave(int title);

    void ZalohovanaDB();
    void NezalohovanaDB();

    // Set while the current database is read again to drop its changes.
    void setReloadingToDiscard(bool on) { m_reloadingToDiscard = on; }

private:
    // Reads DATABASE/fileName aside and, only when that succeeded, puts it into the grid and
    // makes it the current database.
    bool loadFile(const QString& fileName);
    void makeCurrent(const QString& fileName);
    bool write(const QString& fileName, const StringTable& songs, bool normalSave,
               bool reportByBox);

    QString m_settingsFile;
    DatabaseView& m_view;
    StringTableModel m_songs;
    QString m_currentFile;
    bool m_saved = true;
    bool m_notYetLoaded = true;
    bool m_reloadingToDiscard = false;
    int m_highestId = 0;
};
