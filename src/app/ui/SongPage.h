#pragma once
// The song page: the song view with the page view in front of it, the chord list beside them,
// the key box and the window's one transposition controller. It renders the song it is given, keeps
// the last rendering and tells whoever follows the shown song (`songShown`); nobody reads the shown
// song or its key out of the widgets.

#include "songtext/TranspositionController.h"
#include "view/RefreshState.h"
#include "view/SongRender.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class PageView;
class PageViewController;
class QComboBox;
class QSplitter;
class SongChordList;
class TForm17;
class QWidget;
class SongPictureSource;
class SongView;
struct ProgramSettings;

class SongPage : public QObject, private TranspositionHost {
    Q_OBJECT
public:
    // The song to render, with everything but the key: the look, the settings, the sources of
    // pictures; empty when no song is current. `songKey` tells songs apart on the page (a new
    // song is laid out anew, the same one keeps its zoom).
    struct Song {
        RenderInput input;
        QString songKey;
        // The song's pictures, kept while it renders (the input points at it).
        std::shared_ptr<const SongPictureSource> songPictures;
    };
    using SongSource = std::function<std::optional<Song>()>;

    // `source` gathers the current song at every render; `chordsWindow` makes the chords
    // window, whose bank draws the chord pictures, when first needed. The window places the key
    // box and the page widget in its layout.
    SongPage(SongSource source, std::function<TForm17&()> chordsWindow,
             const ProgramSettings& settings, const QString& settingsFile, QWidget* window);
    ~SongPage() override;

    // The chord list and the song view with the page view in front of it (`Splitter2`), for
    // the page's layout.
    QSplitter* pageWidget() const { return m_splitter; }
    SongChordList& chordList() { return *m_chordList; }
    QComboBox* keyBox() const { return m_keyBox; }
    SongView* songView() const { return m_view; }
    PageView* pageView() const { return m_page; }
    PageViewController& pageLayout() { return *m_pageLayout; }
    TranspositionController& transposition() { return m_transposition; }

    // Renders the current song (never re-entered: a render asked for while one runs is run once
    // afterwards), then lays the page view out again.
    void render() override;
    bool rendering() const { return m_state.running(); }
    int renderCount() const { return m_renderCount; }
    // "Dočasné zapnutí a vypnutí kapondastru": the next render shows the chords as written.
    void capoOffOnce() { m_state.capoOffOnce(); }
    // Empties the view until the next render (the editor transposed the text under it).
    void clearView();

    // The last rendering: its document, record, key and by-products. Its record is empty when
    // no song was current.
    const RenderResult& shown() const { return m_shown; }
    const QTextDocument* document() const { return m_shown.document.get(); }
    // The shown song's key on the page (row and Id).
    const QString& songKey() const { return m_songKey; }
    // Whether the key box names B natural "H" (the chords' naming of the key box).
    bool keyNamesH() const;

signals:
    // A song was rendered (or the page emptied: the result's record is empty).
    void songShown(const RenderResult& result);
    // A double click on the page.
    void pageDoubleClicked();

private:
    class PageHost;
    void renderNow();
    // TranspositionHost: the key box.
    void setKeyBoxNames(const QStringList& names) override;
    int keyBoxIndex() const override;
    void setKeyBoxIndex(int index) override;
    void setKeyBoxCapoColour(bool red) override;

    SongSource m_source;
    TranspositionController m_transposition;
    RefreshState m_state;
    RenderResult m_shown;
    QString m_songKey;
    int m_renderCount = 0;
    QComboBox* m_keyBox = nullptr;
    QSplitter* m_splitter = nullptr;
    std::unique_ptr<SongChordList> m_chordList;
    SongView* m_view = nullptr;
    PageView* m_page = nullptr;
    std::unique_ptr<PageHost> m_pageHost;
    std::unique_ptr<PageViewController> m_pageLayout;
};
