#pragma once
// The program settings that the settings window edits (section "Nastaveni" of Settings.ini):
// every key with its default, its reset value and the range of its list. Loaded with one read
// of the file and stored with one whole-file write; the main window keeps the live copy.

#include "settings/ColorText.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

struct ProgramSettings {
    // "Sloupec1" .. "Sloupec16": song list columns 0 to 7 and 9 to 16 shown.
    static constexpr int ColumnSwitches = 16;
    std::array<bool, ColumnSwitches> columns{true, true, true, true, true, true, true, true,
                                             true, true, true, true, true, true, true, true};

    bool songNameInPractice = true;        // "Check1Pisen"
    bool zoomAfterSongChange = true;       // "ZoomState"
    bool saveSortedById = true;            // "UlozTrideni"
    bool bigChordIcons = false;            // "VelkeIco"
    bool allChordPictures = false;         // "VzdyVsechnyAkordy"
    bool automaticCopy = true;             // "Uloz"
    int automaticCopyInterval = 2;         // "Intervaluloz": "5" .. "60" minutes in steps of 5
    bool deleteCopyAtClose = true;         // "Smaz"
    bool spaceStopsMp3 = false;            // "PouzijStop"
    bool exportSongOrder = true;           // "ExpSongPoradi"
    bool ratingActiveRows = false;         // "HodnoceniColorLine"
    bool sortKeepsRow = true;              // "TrideniPamatovatRadek"
    bool confirmPlaylistChanges = true;    // "PotvrzovaniManPlayList"
    bool forceScrollCorrection = true;     // "VynutitAutoScrollFunc"
    bool rememberWindowLayout = false;     // "PamatovatRozvrzeniOken"
    bool tightPageView = false;            // "PamatovatPlochu"
    bool startInFullScreen = false;        // "PamatovatAutoStartFullScreen"
    bool keepScreenAwake = true;           // "VypnoutUspavaniObrazovky"
    bool quickPanelInPractice = true;      // "ZobrazovatPlovouciOkno"
    int quickPanelTime = 4;                // "DobaZobrazeniOkna": "1" .. "20" seconds
    TColor quickPanelColour = 0xC0DCC0;    // "BarvaPlovOkna", clMoneyGreen
    int fullScreenKind = 3;                // "PamatovatTypFullScreen": four kinds
    int editorFontSize = 0;                // "PamatovatVelFontuEditace": "10" .. "20"
    int metronomeKind = 0;                 // "DruhMeronomu": three kinds
    int chordListExport = 0;               // "HodnotaExportAK": four contents
    bool chordListCapo = true;             // "ExportAKSez"
    int pageMargin = 10;                   // "OkrajNahled": 1 .. 50 mm
    int displayCalibration = 0;            // "KalibraceZobrazeni": system, "100" .. "50" %
    TColor songListColour = 0xC0DCC0;      // "Barva1"
    TColor exportColour = 0xC0DCC0;        // "Barva2"
    TColor playlistColour = Colors::SystemBase + 13;  // "BarvaPlayList", clHighlight
    TColor chordEditorColour = Colors::SystemBase + 13; // "BarvaAkordList", clHighlight
    QString language = QStringLiteral("Czech");         // "Jazyk"
    QString externalEditor1;               // "CestaNaEditor1"
    QString externalEditor2;               // "CestaNaEditor2"

    // Reads every key with one read of the file. A missing or unreadable value, and a list
    // index outside its list, give the default. A missing file gives the defaults after the
    // file-not-found message.
    static ProgramSettings load(const QString& settingsFile);
    // Writes every key with one whole-file write; false (after its message) when the file is
    // missing or cannot be written, which leaves it as it was.
    bool save(const QString& settingsFile) const;
    // "Původní": every value back to its reset value, except the external editor paths.
    void reset();

    // The number of items of each list, for the window and for callers that clamp.
    static constexpr int IntervalChoices = 12;
    static constexpr int QuickPanelTimeChoices = 20;
    static constexpr int FullScreenKinds = 4;
    static constexpr int EditorFontSizes = 11;
    static constexpr int MetronomeKinds = 3;
    static constexpr int ChordListExports = 4;
    static constexpr int CalibrationChoices = 12;
    static constexpr int MinMargin = 1;
    static constexpr int MaxMargin = 50;

    // The automatic-copy interval in milliseconds: chosen minutes × 60000.
    int automaticCopyIntervalMs() const;
    int quickPanelMs() const;
    int editorFontPoints() const;
    // 0: the screen's own dots per inch; otherwise the chosen percentage.
    int calibrationPercent() const;

    // Song list column (0 to 7, 9 to 16) of each column switch, and back (-1: no switch).
    static int columnOfSwitch(int switchIndex);
    static int switchOfColumn(int column);
    // Whether a song list column is shown: columns without a switch (8, 17, 18) never are.
    bool columnShown(int column) const;
    bool anyColumnShown() const;
    // The caption of a column's switch (language text); also the field chooser's item.
    static QString columnCaption(int column);

    // The field chooser of the search bar: the shown columns 0 to 7 in column order.
    QVector<int> searchColumns() const;
};
