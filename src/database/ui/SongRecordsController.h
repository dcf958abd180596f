#pragma once
// The song records commands of the main window, beside the song list: deleting the current,
// the selected or all songs (with their files and a report), the blank song list, the rating
// check, the missing MP3 / file checks and the picture report, the rating statistics, copying
// MP3s or files out to a folder, the bulk changes of one column over the selected songs, and
// replacing in all song texts or paths. The window owns the widgets; what the commands need
// of the window they ask through SongRecordsHost.

#include "database/DatabaseSession.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class PlaylistRenames;
class QAction;
class QWidget;
class SongListController;
class StringGrid;
class StringTableModel;

// What the records commands need of the main window.
class SongRecordsHost {
public:
    virtual ~SongRecordsHost() = default;
    // Stores an edit of the editor page into its song; true when there was one.
    virtual bool storeEditorEdit() = 0;
    virtual void stopRecording() = 0;
    // Renders the current song (storing an editor edit first).
    virtual void render() = 0;
    // The window title and the song count label.
    virtual void refreshTitleAndCount() = 0;
    // Row changes render nothing while rows are removed or reset.
    virtual void suppressRender(bool suppressed) = 0;
    virtual int currentSongRow() const = 0;
    virtual void setCurrentSongRow(int row) = 0;
    // The blank list shows no song: the editor is emptied and the attached file forgotten.
    virtual void forgetShownSong() = 0;
    // The selection colours of the program settings on the song list and the playlist.
    virtual void applySelectionColours() = 0;
    // Whether the settings want the selected row shown while the rating colours are on.
    virtual bool ratingShowsSelectedRow() const = 0;
    virtual void showStatus(const QString& text, DatabaseView::StatusColor color) = 0;
    // Rewrites the playlists after songs' artists changed (nullptr: none).
    virtual PlaylistRenames* playlistRenames() = 0;
    // Whether a long loop runs now; runs `work` as one with `total` steps (progress and
    // "Přerušit"): `work` calls the step it gets after each step, which returns false once a
    // stop was asked for.
    virtual bool longRunRunning() const = 0;
    virtual void runLong(int total,
                         const std::function<void(const std::function<bool(int)>& step)>& work) = 0;
    // The window the records windows belong to.
    virtual QWidget* dialogParent() = 0;
};

// The widgets and objects the commands work on (owned by the window).
struct SongRecordsWidgets {
    StringGrid* songGrid = nullptr;        // AdvStringGrid1
    StringTableModel* songModel = nullptr; // its model
    QAction* ratingCheck = nullptr;        // Database_Hodnoceni
    QAction* mp3Check = nullptr;           // Database_KontrolaMP3
    QAction* fileCheck = nullptr;          // Database_Kontrola_Souboru
};

class SongRecordsController : public QObject {
    Q_OBJECT
public:
    // Connects a named menu action to a command.
    using CommandConnector = std::function<void(const QString& action, std::function<void()>)>;

    SongRecordsController(const SongRecordsWidgets& widgets, SongRecordsHost& host,
                          DatabaseSession& database, SongListController& songList,
                          const QString& settingsFile, QObject* parent = nullptr);

    // Connects the records actions and the bulk changes to their commands.
    void connectCommands(const CommandConnector& connect);

    void SmazatAktulniPisen();
    void SmazatOznacenePisne();
    void SmazatVsechnyPisne();
    // Resets the song list to one blank song.
    void VymazatVse();
    void ZapniKontroluHodnoceni();
    void VypniKontroluHodnoceni();
    bool ratingCheckOn() const { return m_ratingCheck; }
    // Colours the song list by rating again after a rating changed; nothing when the check is off.
    void refreshRatingColours();
    // The missing-MP3 and missing-file marks and the rating colours that are on, applied again
    // after songs' MP3, file or rating cells changed.
    void refreshRecordMarks();
    void Zapnikontrolu(bool file);
    void Vypnikontrolu(bool file);
    void KontrolaVsechObrazku();
    void Vykopirovat(bool files);
    // The selected song rows in the order shown, top to bottom.
    QList<int> selectedSongRows() const;
    // Writes the cells of `rows` (one value per row, or one for all) and marks them unsaved.
    void setSongCells(const QList<int>& rows, int column, const QStringList& values);

private:
    const StringTable& songs() const;
    void connectBulkChanges(const CommandConnector& connect);
    // Replaces in all song texts, or in all MP3 and file paths.
    void replaceAll(bool paths);
    // Removes song rows, renumbers the rest by ID and shows the current row again; the last
    // song's removal resets to the blank list.
    void removeSongRows(const QList<int>& rows);
    // Before deleting several songs: no long loop runs, the editor's edit is stored, there are
    // songs and the filter is off (otherwise says so).
    bool mayDeleteSongs();
    // Asks whether to delete the files too; then deletes the MP3s and files of `rows` without
    // asking per file (paths outside the media folders are still asked), with progress and
    // "Přerušit", and opens the report.
    void deleteFilesWithReport(const QList<int>& rows);
    // Writes a report to TEMP and opens it with the desktop's program.
    void openReport(const QString& fileName, const QStringList& lines);
    // Refuses a second long loop, or a deletion while one runs.
    bool refusedWhileRunning() const;

    SongRecordsWidgets m_w;
    SongRecordsHost& m_host;
    DatabaseSession& m_database;
    SongListController& m_songList;
    QString m_settingsFile;
    bool m_ratingCheck = false;
    bool m_mp3Check = false;
    bool m_fileCheck = false;
};
