/*
 * Maps each settings key to its field through small tables of member pointers, one table per kind,
 * so load and save walk the same tables in the same order. load parses the file once and keeps a
 * field's initial value whenever its key is missing or unusable. save parses the file again, sets
 * every key in that document and writes it back whole, so keys outside these tables stay in the
 * file. The remaining functions turn list indices into milliseconds, points and percentages and
 * translate between column switches and song list columns.
 */
#include "settings/ProgramSettings.h"

#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

namespace {

using PS = ProgramSettings;

// A member pointer lets one loop read or set any field of its kind through s.*k.member.
struct BoolKey {
    const char* key;
    bool PS::*member;
};
struct IndexKey {
    const char* key;
    int PS::*member;
    int count; // the list's items: 0 .. count - 1
};
struct ColourKey {
    const char* key;
    TColor PS::*member;
};
struct TextKey {
    const char* key;
    QString PS::*member;
};

// The keys in the order of the settings window's table; defaults are the member initialisers.
constexpr BoolKey boolKeys[] = {
    {"Check1Pisen", &PS::songNameInPractice},
    {"ZoomState", &PS::zoomAfterSongChange},
    {"UlozTrideni", &PS::saveSortedById},
    {"VelkeIco", &PS::bigChordIcons},
    {"VzdyVsechnyAkordy", &PS::allChordPictures},
    {"Uloz", &PS::automaticCopy},
    {"Smaz", &PS::deleteCopyAtClose},
    {"PouzijStop", &PS::spaceStopsMp3},
    {"ExpSongPoradi", &PS::exportSongOrder},
    {"HodnoceniColorLine", &PS::ratingActiveRows},
    {"TrideniPamatovatRadek", &PS::sortKeepsRow},
    {"PotvrzovaniManPlayList", &PS::confirmPlaylistChanges},
    {"VynutitAutoScrollFunc", &PS::forceScrollCorrection},
    {"PamatovatRozvrzeniOken", &PS::rememberWindowLayout},
    {"PamatovatPlochu", &PS::tightPageView},
    {"PamatovatAutoStartFullScreen", &PS::startInFullScreen},
    {"VypnoutUspavaniObrazovky", &PS::keepScreenAwake},
    {"ZobrazovatPlovouciOkno", &PS::quickPanelInPractice},
    {"ExportAKSez", &PS::chordListCapo},
};
// load drops an index outside 0 .. count - 1, and save clamps into that range.
constexpr IndexKey indexKeys[] = {
    {"Intervaluloz", &PS::automaticCopyInterval, PS::IntervalChoices},
    {"DobaZobrazeniOkna", &PS::quickPanelTime, PS::QuickPanelTimeChoices},
    {"PamatovatTypFullScreen", &PS::fullScreenKind, PS::FullScreenKinds},
    {"PamatovatVelFontuEditace", &PS::editorFontSize, PS::EditorFontSizes},
    {"DruhMeronomu", &PS::metronomeKind, PS::MetronomeKinds},
    {"HodnotaExportAK", &PS::chordListExport, PS::ChordListExports},
    {"KalibraceZobrazeni", &PS::displayCalibration, PS::CalibrationChoices},
};
constexpr ColourKey colourKeys[] = {
    {"BarvaPlovOkna", &PS::quickPanelColour}, {"Barva1", &PS::songListColour},
    {"Barva2", &PS::exportColour},            {"BarvaPlayList", &PS::playlistColour},
    {"BarvaAkordList", &PS::chordEditorColour},
};
constexpr TextKey textKeys[] = {
    {"Jazyk", &PS::language},
    {"CestaNaEditor1", &PS::externalEditor1},
    {"CestaNaEditor2", &PS::externalEditor2},
};
constexpr char marginKey[] = "OkrajNahled";

// Song list column of each column switch "Sloupec1" .. "Sloupec16".
constexpr int switchColumns[PS::ColumnSwitches] = {0, 1, 2, 3, 4, 5, 6, 7,
                                                   9, 10, 11, 12, 13, 14, 15, 16};
// The switch captions by switch: Id, name, artist, list, note, MP3, file, tempo, capo, MP3 key,
// rating, own columns 1 to 3, column layout, look.
constexpr int switchCaptions[PS::ColumnSwitches] = {
    100001151, 100001152, 100001153, 100000247, 100001155, 100001156, 100001157, 100001158,
    100073004, 100001178, 100001179, 100073005, 100073006, 100073007, 100001615, 100000184};

// Switch 0 is stored as "Sloupec1".
QString columnKey(int switchIndex) {
    return QStringLiteral("Sloupec%1").arg(switchIndex + 1);
}

} // namespace

ProgramSettings ProgramSettings::load(const QString& settingsFile) {
    ProgramSettings s;
    const auto read = ReadIniC(settingsFile);
    if (!read)
        return s;
    const IniDocument& ini = *read;
    const QString section = QString::fromLatin1(SettingsFile::Section);
    for (int i = 0; i < ColumnSwitches; ++i)
        s.columns[i] = ini.readBool(section, columnKey(i), s.columns[i]);
    for (const BoolKey& k : boolKeys)
        s.*k.member = ini.readBool(section, k.key, s.*k.member);
    // An index outside its list is as unreadable as a word: the default applies.
    for (const IndexKey& k : indexKeys) {
        const int value = ini.readInteger(section, k.key, s.*k.member);
        // Example: a stored 12 for "Intervaluloz" lies outside its 12 items, so the initial 2
        // stays.
        if (value >= 0 && value < k.count)
            s.*k.member = value;
    }
    // A colour changes only when its key is present and StringToColor can read it; otherwise the
    // initial colour stays.
    for (const ColourKey& k : colourKeys)
        if (const auto stored = ini.value(section, k.key))
            s.*k.member = StringToColor(*stored).value_or(s.*k.member);
    for (const TextKey& k : textKeys)
        s.*k.member = ini.readString(section, k.key, s.*k.member);
    // A stored 0 becomes 1 and a stored 80 becomes 50.
    s.pageMargin = qBound(MinMargin, ini.readInteger(section, marginKey, s.pageMargin), MaxMargin);
    return s;
}

bool ProgramSettings::save(const QString& settingsFile) const {
    // ReadIniC reports a missing file, and nothing is written. The file is read again so every key
    // outside these tables survives the rewrite.
    auto read = ReadIniC(settingsFile);
    if (!read)
        return false;
    IniDocument& ini = *read;
    const QString section = QString::fromLatin1(SettingsFile::Section);
    auto setBool = [&](const QString& key, bool value) {
        ini.setValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
    };
    for (int i = 0; i < ColumnSwitches; ++i)
        setBool(columnKey(i), columns[i]);
    for (const BoolKey& k : boolKeys)
        setBool(k.key, this->*k.member);
    for (const IndexKey& k : indexKeys)
        ini.setValue(section, k.key, QString::number(qBound(0, this->*k.member, k.count - 1)));
    for (const ColourKey& k : colourKeys)
        ini.setValue(section, k.key, QString::number(this->*k.member));
    for (const TextKey& k : textKeys)
        ini.setValue(section, k.key, this->*k.member);
    ini.setValue(section, marginKey, QString::number(qBound(MinMargin, pageMargin, MaxMargin)));
    // The whole document goes out in one write, and CryptFile reports a failure.
    return CryptFile(Cipher::settingsPassword(), settingsFile, ini.render());
}

void ProgramSettings::reset() {
    // A fresh object carries every initial value; only the two editor paths are carried over.
    ProgramSettings fresh;
    fresh.externalEditor1 = externalEditor1;
    fresh.externalEditor2 = externalEditor2;
    *this = fresh;
}

int ProgramSettings::automaticCopyIntervalMs() const {
    // Index 2 gives (2 + 1) × 5 × 60000 = 900000 ms, which is 15 minutes; the last index, 11,
    // gives 3600000 ms.
    return (qBound(0, automaticCopyInterval, IntervalChoices - 1) + 1) * 5 * 60000;
}

int ProgramSettings::quickPanelMs() const {
    // Index 4 gives 5000 ms, and index 19 gives 20000 ms.
    return (qBound(0, quickPanelTime, QuickPanelTimeChoices - 1) + 1) * 1000;
}

int ProgramSettings::editorFontPoints() const {
    // Index 0 gives 10 points and index 10 gives 20 points.
    return 10 + qBound(0, editorFontSize, EditorFontSizes - 1);
}

int ProgramSettings::calibrationPercent() const {
    const int index = qBound(0, displayCalibration, CalibrationChoices - 1);
    // Index 1 gives 100, and each further index gives 5 less, down to 50 at index 11.
    return index == 0 ? 0 : 100 - (index - 1) * 5;
}

int ProgramSettings::columnOfSwitch(int switchIndex) {
    // An index outside 0 .. 15 gives -1.
    return switchIndex >= 0 && switchIndex < ColumnSwitches ? switchColumns[switchIndex] : -1;
}

int ProgramSettings::switchOfColumn(int column) {
    // The search runs through the table, so column 8, which no switch names, gives -1.
    for (int i = 0; i < ColumnSwitches; ++i)
        if (switchColumns[i] == column)
            return i;
    return -1;
}

bool ProgramSettings::columnShown(int column) const {
    const int index = switchOfColumn(column);
    return index >= 0 && columns[index];
}

bool ProgramSettings::anyColumnShown() const {
    for (bool shown : columns)
        if (shown)
            return true;
    return false;
}

QString ProgramSettings::columnCaption(int column) {
    const int index = switchOfColumn(column);
    // A column without a switch has no caption and gives an empty text.
    return index >= 0 ? NM(switchCaptions[index]) : QString();
}

QVector<int> ProgramSettings::searchColumns() const {
    QVector<int> result;
    // Only columns 0 to 7 take part, in column order, and only those whose switch is on.
    for (int column = 0; column <= 7; ++column)
        if (columnShown(column))
            result.append(column);
    return result;
}
