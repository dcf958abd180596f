#pragma once
// The main window's XML and text exchange: the XML export (with and without tags, and for the
// phone application), the XML import window, the text exports of the songs and database menus,
// the export-import-sort window, OpenLyrics import and export, and chords-over-lyrics sheets
// (imported from files or pasted into the editor). The work is done by the exchange subsystem;
// these commands ask for files, run it and show the result, reaching the main window through
// `XmlExchangeHost`.

#include "database/DatabaseSession.h"
#include "exchange/ui/ExportImportWindow.h"
#include "exchange/ui/XmlImportWindow.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class StringTable;

// What the exchange commands need of the main window.
class XmlExchangeHost {
public:
    virtual ~XmlExchangeHost() = default;
    // The whole song table, and the selected song rows in the order shown.
    virtual const StringTable& songTable() const = 0;
    virtual QList<int> selectedSongRows() const = 0;
    // Stores the editor's pending edit into its song, so that it is exported too.
    virtual void flushEditor() = 0;
    // Replaces the song table by `table`, takes its highest ID for the next new song, marks the
    // database not saved and, when `rowToShow` > 0, selects and shows that song.
    virtual void replaceSongs(StringTable table, int rowToShow) = 0;
    virtual QString databaseFile() const = 0;
    // Automatic scrolling and karaoke stop before an exchange command works.
    virtual void stopScrollingAndKaraoke() = 0;
    // The song list's visible columns in their shown order, and its rows as shown.
    virtual QList<int> shownSongColumns() const = 0;
    virtual QList<int> shownSongRows() const = 0;
    // Shows the editing page and inserts `text` at its cursor.
    virtual void insertIntoEditor(const QString& text) = 0;
    virtual void showStatus(const QString& text, DatabaseView::StatusColor color) = 0;
    virtual void refreshDatabaseList() = 0;
    // The current look's label character, the "ExpSongPoradi" setting and the settings file.
    virtual QString labelCharacter() = 0;
    virtual bool numberSongList() const = 0;
    virtual QString settingsPath() const = 0;
    // The program's selection colour; the song list's column widths back to their defaults.
    virtual QColor selectionColour() const = 0;
    virtual void resetSongListColumnWidths() = 0;
    // The window the exchange windows belong to.
    virtual QWidget* parentWindow() = 0;
};

class XmlExchangeWindows : public QObject, public XmlImportHost, public ExportImportHost {
public:
    XmlExchangeWindows(XmlExchangeHost& host, QObject* parent);

    // The commands of the songs and database menus.
    void ExportXML(bool stripTags, bool mobile);
    void exportForMobile();
    // `mobile`: opened by the phone application's import, whose ".akly" files are listed first.
    void OtevritImportXML(bool mobile = false);
    void ExportTXT();
    void ExportVybranychTXT();
    void ExportSeznamPisni(bool selectedOnly);
    void ExportTextInfo();
    void OtevritExport();
    void importOpenLyrics();
    void exportOpenLyrics();
    void importChordSheets();
    void pasteChordSheet();

    // The two windows, created when first needed.
    TForm35& importWindow();
    TForm7& exportImportWindow();

    // XmlImportHost, ExportImportHost
    void appendImportedSongs(const QList<QStringList>& rows) override;
    void databaseFilesChanged() override;
    StringTable songListForExchange() override;
    void replaceSongList(const StringTable& table) override;
    QColor selectionColour() const override;
    void resetSongListColumnWidths() override;

private:
    // Appends songs (19 cells each) and shows the first one.
    void appendExchangedSongs(const QList<QStringList>& rows);

    XmlExchangeHost& m_host;
    TForm35* m_import = nullptr;
    TForm7* m_exportImport = nullptr;
};
