#pragma once
// The editing page's side of the main window: which song the editor text belongs to (by its
// identity, through sorts), storing an edit back into that song before anything replaces the
// text, the status text left after leaving the editor, the song search's hits in the text,
// the variables menu captions, the external editor and the song's attached file, and the chord
// names of the chords window for the editor. The window owns the page; what the controller
// needs of the window it asks through EditorPageHost.

#include "database/DatabaseSession.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QString>
#include <memory>
#include <optional>

class AttachedFileOpener;
class ChordNameSource;
class EditorPage;
class Look;
class QAction;
class StringTableModel;
struct ExternalStarter;

// What the editing page needs of the main window.
class EditorPageHost {
public:
    virtual ~EditorPageHost() = default;
    // The song's text in the table changed: the database is not saved anymore.
    virtual void songTextStored() = 0;
    virtual void clearStatus() = 0;
    // Shows the editing page as a user's change of tab does.
    virtual void showEditingPage() = 0;
    // The delay box's seconds before the attached file opens (0 for none).
    virtual int openDelay() const = 0;
};

class EditorPageController : public QObject {
    Q_OBJECT
public:
    // Works on the editor of `page` and the songs of `songs`; `openFile` is the action that
    // opens the song's attached file ("Ovladani_Otevrit_Soubor").
    EditorPageController(EditorPageHost& host, EditorPage* page, StringTableModel* songs,
                         const QString& settingsFile, QObject* parent = nullptr);
    ~EditorPageController() override;

    // The action that opens the attached file: a render enables it when the file exists.
    void setOpenFileAction(QAction* openFile);

    // Shows a song's text in the editor and remembers which song it is (-1: none).
    void load(int gridRow);
    // Stores an edit into the song it was loaded from and marks the database unsaved; true
    // when there was an edit to store.
    bool flushEditor();
    // The edit not yet stored: the song's row and the text.
    std::optional<DatabaseView::PendingEdit> pendingEdit() const;
    // `UlozeniMemoDoDatabaze`: stores a changed text and clears the status.
    void UlozeniMemoDoDatabaze();
    // `ExitMemo1`: stores a changed text and leaves text 100001299 for the next render; true
    // when it stored.
    bool ExitMemo1();
    // The information the next render shows in green (taken once).
    QString takePendingInformation();
    // `HledejTextvMemo`: shows the editing page and selects the next hit of the song search in
    // the editor (a new search starts at the first character).
    void HledejTextvMemo(const QString& searched, bool newSearch);
    // `NastavPopiskyPromenne`: the variables menu captions from the look in force (which the
    // variables window writes), or from a look file.
    void NastavPopiskyPromenne(bool fromWindow, const QString& lookFile, const Look& inForce);
    void ExterniEditor();
    void RunExterniFile();
    // After a render: quick words and variables menu from the look, and the song's attached
    // file, whose command is enabled when the file exists.
    void rendered(const Look& look, const QString& attachedFile, bool attachedFileExists);
    // The blank list: the editor emptied and the attached file forgotten.
    void forgetShownSong();

    // The program that starts external programs and files (tests replace it).
    void setExternalStarter(const ExternalStarter& starter);
    // The chords window's chord names for bracketing chord names in the editor.
    void setChordNames(std::shared_ptr<ChordNameSource> names);
    const ChordNameSource* chordNames() const { return m_chordNames.get(); }

private:
    EditorPageHost& m_host;
    EditorPage* m_page;
    StringTableModel* m_songs;
    QString m_settingsFile;
    std::shared_ptr<ExternalStarter> m_starter;
    AttachedFileOpener* m_fileOpener;
    QAction* m_openFile = nullptr;
    std::shared_ptr<ChordNameSource> m_chordNames;
    QString m_attachedFile;
    QString m_pendingInformation;
    QPersistentModelIndex m_source;
    QString m_snapshot;
};
