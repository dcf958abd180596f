#pragma once
// Drives the playlist panel of the main window: the selector of playlists `ComboBox8`, the
// grid `AdvStringGrid2` with its button cells and row drags, and every operation on the open
// playlist. The window owns the widgets; what the panel needs of the window it asks through
// PlaylistHost. Renames of songs reach the playlist files and the open playlist through it.

#include "database/PlaylistRenames.h"
#include "playlists/OpenPlaylist.h"

#include <QObject>
#include <QPoint>
#include <optional>

class PlaylistButtonDelegate;
class PlaylistHost;
class QComboBox;
class QWidget;
class StringGrid;
class StringTableModel;

struct PlaylistWidgets {
    QWidget* panel = nullptr;          // Panel21
    QComboBox* selector = nullptr;     // ComboBox8
    StringGrid* grid = nullptr;        // AdvStringGrid2
    StringTableModel* model = nullptr; // its model
};

class PlaylistPanel : public QObject, public PlaylistRenames {
    Q_OBJECT
public:
    PlaylistPanel(const PlaylistWidgets& widgets, PlaylistHost& host,
                  const QString& folder = QString(), QObject* parent = nullptr);
    ~PlaylistPanel() override;

    const OpenPlaylist& playlist() const { return m_playlist; }

    // Refills the selector, selects `name` (the selector's current name when empty; the first
    // playlist when none matches) and loads it. Without any playlist, creates the default one.
    void SeznamPlayListu(const QString& name = QString());
    // Loads the selected playlist into the grid; `keepRow` keeps the current row (clamped).
    void NactiPlayListXML(bool keepRow = false);
    bool UlozAktualniPlayListXML();
    // With an empty name, asks for one.
    void VytvorNovyPlayListXML(const QString& name = QString());
    void PrejmenovatPlayListXML();
    void OdstranitPlayListXML();
    // Appends the selected songs of the song list (asks first when so set).
    void PresunPisneDoPlayListu();

    // Makes grid row `row` the current playlist row by showing its song.
    void ZmenitRadekPlaylist(int row);
    // Selects grid row `row` (1..N) and so makes it current.
    void ZmenitRadekPlaylistAuto(int row);
    int GetPositionIDPlayList(const QString& id) const {
        return m_playlist.GetPositionIDPlayList(id);
    }
    void PosunRadekPlayListNahoru(int row);
    void PosunRadekPlayListDolu(int row);
    // The remove button of row `row`; the question is placed at `questionAt` when given.
    void removeRow(int row, std::optional<QPoint> questionAt = std::nullopt);
    // A row dragged from `from` and dropped on `to`.
    void dropRow(int from, int to);
    // The grid's button cells are painted by the delegate for every row; this repaints them.
    void PremalujObrazky();
    // The hints of the button cells and the grid, in the interface language.
    void NactiPopisky();

    // PlaylistRenames: rewrites the playlist files, then the open playlist's entries.
    bool apply(const QString& databaseName, const QList<SongRename>& renames,
               QString* error) override;

signals:
    // The grid shows the open playlist anew (after a load or a change).
    void rowsShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The grid from the open playlist; the current row is selected again without showing
    // its song anew.
    void showRows();
    void selectSilently(int row);
    int gridRowAt(const QPoint& viewportPos) const;
    bool askChange(int title, const QString& text, std::optional<QPoint> at = std::nullopt);

    PlaylistWidgets m_w;
    QObject* m_viewport = nullptr; // the grid's viewport, whose events the panel watches
    PlaylistHost& m_host;
    OpenPlaylist m_playlist;
    PlaylistButtonDelegate* m_delegate = nullptr;
    // A press in the grid: its row and place; a drag starts once the mouse moved far enough.
    int m_pressRow = -1;
    int m_pressColumn = -1;
    QPoint m_pressPos;
    bool m_dragging = false;
    QString m_draggedId;
    bool m_loading = false;
};
