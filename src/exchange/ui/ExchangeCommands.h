#pragma once
// The main window's song exchange commands of the songs and database menus: ChordPro import and
// export, the XML export (with and without tags, and for the phone application), the XML import
// window, OpenLyrics import and export, chords-over-lyrics sheets (imported from files or pasted
// into the editor), the text exports and the export-import-sort window. The work is done by the
// headless exchange code; these commands ask for files and options, run it and show the result,
// reaching the main window through `ExchangeHost`.

#include "exchange/ui/ExportImportWindow.h"
#include "exchange/ui/XmlImportWindow.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class ExchangeHost;
struct ChordProNaming;

class ExchangeCommands : public QObject, public XmlImportHost, public ExportImportHost {
public:
    // Connects a named menu action to a command.
    using CommandConnector = std::function<void(const QString& action, std::function<void()>)>;

    ExchangeCommands(ExchangeHost& host, QObject* parent);

    // Connects the exchange actions of the songs and database menus to their commands.
    void connectCommands(const CommandConnector& connect);

    // ChordPro (ExchangeChordPro.cpp).
    void importChordPro();
    // Imports these ChordPro files into the open database, asking the import options first.
    void importChordProFiles(const QStringList& files);
    void exportChordPro();

    // XML and OpenLyrics (ExchangeXml.cpp).
    void ExportXML(bool stripTags, bool mobile);
    void exportForMobile();
    // `mobile`: opened by the phone application's import, whose ".akly" files are listed first.
    void OtevritImportXML(bool mobile = false);
    void OtevritExport();
    void importOpenLyrics();
    void exportOpenLyrics();

    // Text exports and chord sheets (ExchangeText.cpp).
    void ExportTXT();
    void ExportVybranychTXT();
    void ExportSeznamPisni(bool selectedOnly);
    void ExportTextInfo();
    void importChordSheets();
    void pasteChordSheet();

    // XmlImportHost, ExportImportHost
    void appendImportedSongs(const QList<QStringList>& rows) override;
    void databaseFilesChanged() override;
    StringTable songListForExchange() override;
    void replaceSongList(const StringTable& table) override;
    QColor selectionColour() const override;
    void resetSongListColumnWidths() override;

private:
    // The two windows, created when first needed.
    TForm35& importWindow();
    TForm7& exportImportWindow();
    // Appends songs (19 cells each) and shows the first one.
    void appendExchangedSongs(const QList<QStringList>& rows);
    // Chord names read and written in the transposition settings' system.
    ChordProNaming chordNaming() const;
    // A second long loop is refused while one runs.
    static bool refusedWhileRunning();
    // The chooser of files to import, opened in the program's TXT folder.
    static QStringList chooseFilesToImport(const QString& caption, const QString& filter);

    ExchangeHost& m_host;
    TForm35* m_import = nullptr;
    TForm7* m_exportImport = nullptr;
};
