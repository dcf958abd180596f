#pragma once
// The main window's sides of the subsystems' host interfaces, each a small class implemented
// beside the window code of its area: the database view and the remembered widths in
// MainWindowDatabase.cpp (these two still reach the window's widgets as friends), the settings
// backup in MainWindowSettings.cpp, the look in MainWindowLooks.cpp and the editor page in
// MainWindowEditorPage.cpp.

#include "database/DatabaseSession.h"
#include "editor/EditorHost.h"
#include "editor/ui/EditorPageController.h"
#include "settings/LookOwner.h"
#include "settings/SettingsBackup.h"
#include "settings/WindowGeometry.h"

class TForm1;

// The open song database's view: the song grid, its columns and zoom, the saved state, the
// database selector, the status and the editor's pending edit.
class MainWindowDatabaseView final : public DatabaseView {
public:
    explicit MainWindowDatabaseView(TForm1& window) : w(window) {}
    void prepareSongGridForLoad() override;
    void songTableLoaded() override;
    void resetSongListColumnWidths() override;
    void showSavedState(bool saved) override;
    void refillDatabaseSelector() override;
    void showStatus(const QString& text, StatusColor color) override;
    void storeEditorText() override;
    void restartAutomaticCopy() override;
    void makeSongListActive() override;
    std::optional<PendingEdit> pendingEditorEdit() const override;
    void currentFileChanged() override;
    bool isTrainingMode() const override;
    void resetSongListZoom() override;
    void reapplySongListZoom() override;
    void logLine(const QString& text) override;

private:
    TForm1& w;
};

// The window's size and place, the panels' and the lists' column widths the settings keep.
class MainWindowLayoutHost final : public WindowLayoutHost {
public:
    explicit MainWindowLayoutHost(TForm1& window) : w(window) {}
    bool isMaximized() const override;
    void maximize() override;
    QRect windowRect() const override;
    void setWindowRect(const QRect& rect) override;
    QSize screenSize() const override;
    int panelWidth(Panel panel) const override;
    void setPanelWidth(Panel panel, int width) override;
    int songListColumnWidth(int column) const override;
    int playlistColumnWidth(int column) const override;
    void showAllSongListColumns() override;
    void hideChosenSongListColumns() override;

private:
    TForm1& w;
};

// What backing up and restoring the settings asks of the window.
class MainWindowSettingsBackupHost final : public SettingsBackupHost {
public:
    explicit MainWindowSettingsBackupHost(TForm1& window) : w(window) {}
    void UlozNekteraNastaveni() override;
    bool databaseHasUnsavedChanges() const override;
    bool notebookModified() const override;
    void skipStoringSettingsAtClose() override;
    void closeMainWindow() override;

private:
    TForm1& w;
};

// The look in force for the look windows and commands.
class MainWindowLookOwner final : public LookOwner {
public:
    explicit MainWindowLookOwner(TForm1& window) : w(window) {}
    Look& look() override;
    QString lookFile() const override;
    void lookChanged() override;
    void lookBackgroundChanged() override;
    void lookVariablesChanged() override;

private:
    TForm1& w;
};

// What the editing page and its controller ask of the window.
class MainWindowEditorHost final : public EditorHost, public EditorPageHost {
public:
    explicit MainWindowEditorHost(TForm1& window) : w(window) {}
    // EditorHost
    void UlozeniMemoDoDatabaze() override;
    const ChordNameSource* chordNameSource() const override;
    const Look& editorLook() const override;
    TranspositionSettings editorTranspositionSettings() const override;
    void editorTransposed() override;
    // EditorPageHost
    void songTextStored() override;
    void clearStatus() override;
    void showEditingPage() override;
    int openDelay() const override;

private:
    TForm1& w;
};
