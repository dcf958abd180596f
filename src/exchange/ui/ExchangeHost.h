#pragma once
// What the song exchange commands need of the main window.

#include "database/DatabaseSession.h"

#include <QColor>
#include <QList>
#include <QString>

class QWidget;
class StringTable;
struct LongRunPlace;

class ExchangeHost {
public:
    virtual ~ExchangeHost() = default;
    // The whole song table (row 0 the header).
    virtual const StringTable& songTable() const = 0;
    // The selected song rows in the order shown.
    virtual QList<int> selectedSongRows() const = 0;
    // Stores the editor's pending edit into its song, so that it is exported too.
    virtual void flushEditor() = 0;
    // Replaces the song table by `table`, takes its highest ID for the next new song, marks the
    // database not saved and, when `rowToShow` > 0, selects and shows that song.
    virtual void replaceSongs(StringTable table, int rowToShow) = 0;
    // The open database's file.
    virtual QString databaseFile() const = 0;
    // Automatic scrolling and karaoke stop before an exchange command works.
    virtual void stopScrollingAndKaraoke() = 0;
    // The song list's visible columns in their shown order.
    virtual QList<int> shownSongColumns() const = 0;
    // The song list's rows as shown (filtered and sorted).
    virtual QList<int> shownSongRows() const = 0;
    // Shows the editing page and inserts `text` at its cursor.
    virtual void insertIntoEditor(const QString& text) = 0;
    // Shows `text` in the status bar.
    virtual void showStatus(const QString& text, DatabaseView::StatusColor color) = 0;
    // A database file was written: the database selector lists the files again.
    virtual void refreshDatabaseList() = 0;
    // The current look's label character.
    virtual QString labelCharacter() = 0;
    // The "ExpSongPoradi" setting: whether song lists are exported numbered.
    virtual bool numberSongList() const = 0;
    // The settings file.
    virtual QString settingsPath() const = 0;
    // The program's selection colour.
    virtual QColor selectionColour() const = 0;
    // The song list's column widths back to their defaults.
    virtual void resetSongListColumnWidths() = 0;
    // Focuses the song list or playlist that is active, as before a menu command.
    virtual void focusActiveList() = 0;
    // Where a long loop runs: the window, its progress bar and "Přerušit", the locked controls.
    virtual LongRunPlace longRunPlace() = 0;
    // The window the exchange windows belong to.
    virtual QWidget* parentWindow() = 0;
};
