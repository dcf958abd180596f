/*
 * Builds the main window's menu bar and its actions from constant tables. The menu table gives the
 * top menus. The entry table fills them in order with actions, separators and submenus created on
 * first use. The key table adds shortcut-only actions, some mirroring a menu entry. Every action
 * starts disabled until connectCommand wires a command to it. NactiVsechnyPopisky later swaps the
 * designed Czech captions for language texts recorded during construction. The constructor fills
 * the name map that both of them look actions up in.
 */
#include "app/ui/MainActions.h"

#include "settings/LanguageTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

// One row of the entry table; a null caption marks the start of a menu's group, and the name "-"
// marks a separator.
struct ActionSpec {
    // Object name of the action and the key for action(), connectCommand and twin lookups; in a
    // group-start row, the objectName of a top menu.
    const char* name;
    const char* caption;  // designed Czech caption
    const char* shortcut; // empty: none
    const char* submenu;  // empty: directly in the menu
    int text;             // language text of the caption; 0: none or a numbered group
};

// One top menu; name becomes the QMenu's objectName, which group-start rows of the entry table
// refer to, and text is the title's language text.
struct MenuSpec {
    const char* name;
    const char* caption;
    int text;
};

// Language text for a submenu, matched on both the top menu's name and the designed caption, so
// equal captions under different menus can take different texts.
struct SubmenuSpec {
    const char* menu;
    const char* caption;
    int text;
};

// Keyboard-only actions. An action with a twin shares the twin's key: the twin (a menu entry)
// carries the shortcut, since Qt ignores a key that two enabled actions claim, and both run
// the same command (connectCommand).
struct KeySpec {
    // Object name; these actions are added to the owner but to no menu, so they are reachable only
    // by their key.
    const char* name;
    // Empty for actions with a twin, since the twin's menu entry holds the key.
    const char* shortcut;
    // Name of a menu entry, or empty; an empty or unknown name gives no twin, and the action is
    // then captioned with its own name.
    const char* twin;
};

// Groups of actions whose captions are one text followed by " 1" to " 3".
struct NumberedGroup {
    // Action name without its trailing digit; e.g. "Database_HZ_Sloupec" covers
    // Database_HZ_Sloupec1 to Database_HZ_Sloupec3.
    const char* prefix;
    // Language text shared by the three captions, each followed by a space and its digit.
    int text;
};

// The seven menus in menu-bar order.
constexpr MenuSpec menus[] = {
    {"MenuProgram", "Program", 100000100},   {"MenuDatabaze", "Databáze", 100000102},
    {"MenuPisne", "Písně", 100000131},       {"MenuPlayList", "Playlisty", 100001666},
    {"MenuVzhled", "Vzhled", 100000184},     {"MenuTranspozice", "Transpozice a nauka", 100000149},
    {"MenuOvladani", "Ovládání", 100000160},
};

// Each prefix plus 1..3 names an entry row whose text is 0, so these rows get a caption from
// nowhere else.
constexpr NumberedGroup numberedGroups[] = {
    {"Database_HZ_Smazat_Sloupec", 100001620},
    {"Database_HZ_Sloupec", 100001622},
    {"Database_HZ_Sekvence_Sloupec", 100001623},
};

// Menu entries: the menu a group belongs to is named by a line {"Menu...", nullptr, ...};
// "-" is a separator.
constexpr ActionSpec entries[] = {
    {"MenuProgram", nullptr, "", "", 0},
    {"Program_Nastaveni", "Nastavení", "", "", 100001381},
    {"Program_Nastaveni_Barev", "Nastavení barev programu", "", "", 100001386},
    {"Program_Nastaveni_Karty", "Nastavení zvukové karty", "", "", 100001387},
    {"-", "", "", "", 0},
    {"Program_Zaloha_Nastaveni", "Zálohovat nastavení", "", "", 100001389},
    {"Program_Obnova_Nastaveni", "Obnovit nastavení ze zálohy", "", "", 100001390},
    {"-", "", "", "", 0},
    {"Program_Seznam_Tagu", "Seznam tagů", "", "", 100001391},
    {"Program_Klavesove_Zkratky", "Klávesové zkratky", "", "", 100001392},
    {"Program_Kontrola_Aktualizaci", "Kontrola aktualizací", "", "", 100001393},
    {"Program_O_Programu", "O aplikaci", "", "", 100001394},
    {"-", "", "", "", 0},
    {"Program_Navody", "Návody", "", "Na webu", 100001396},
    {"Program_Novinky", "Novinky", "", "Na webu", 100001398},
    {"Program_YouTube", "YouTube", "", "Na webu", 100001404},
    {"Program_FaceBook", "Facebook", "", "Na webu", 100001408},
    {"Program_GooglePlay", "Google Play", "", "Na webu", 100001409},
    {"-", "", "", "", 0},
    {"Program_Konec", "Konec", "", "", 100001410},
    {"MenuDatabaze", nullptr, "", "", 0},
    {"Database_Ulozit", "Uložit databázi", "Ctrl+Q", "", 100000103},
    {"Database_Ulozit_Jako", "Uložit databázi jako...", "", "", 100000104},
    {"Database_Nova", "Nová databáze", "", "", 100000105},
    {"Database_OdvolaZmeny", "Odvolat změny v databázi", "", "", 100000106},
    {"Database_ObnovitSeznam", "Obnovit seznam databází", "", "", 100000107},
    {"Database_OstranitDB", "Odstranit databáze", "", "", 100000108},
    {"-", "", "", "", 0},
    {"Database_Export_Import", "Export - Import - Třídění", "", "", 100000109},
    {"Database_Export_Seznam_Pisni", "Export seznamu písní", "", "", 100000110},
    {"Database_Export_Vyb_Pisni", "Export vybraných písní", "", "", 100000111},
    {"-", "", "", "", 0},
    {"Database_Hromadne_Zmeny", "Hromadné změny", "", "Hromadné změny", 100000113},
    {"Database_HZ_PlayList", "Playlist", "", "Hromadné změny", 100000114},
    {"Database_HZ_Interpret", "Interpret", "", "Hromadné změny", 100000115},
    {"Database_HZ_Poznamka", "Poznámka", "", "Hromadné změny", 100000116},
    {"Database_HZ_Hodnoceni", "Hodnocení", "", "Hromadné změny", 100000117},
    {"Database_HZ_Sloupec1", "Sloupec 1", "", "Hromadné změny", 0},
    {"Database_HZ_Sloupec2", "Sloupec 2", "", "Hromadné změny", 0},
    {"Database_HZ_Sloupec3", "Sloupec 3", "", "Hromadné změny", 0},
    {"Database_HZ_SloupceDva", "Rozvržení sloupců", "", "Hromadné změny", 100000118},
    {"Database_HZ_Sekvence_Poznamka", "Číselná řada - poznámka", "", "Hromadné změny", 100000119},
    {"Database_HZ_Sekvence_Sloupec1", "Číselná řada - sloupec 1", "", "Hromadné změny", 0},
    {"Database_HZ_Sekvence_Sloupec2", "Číselná řada - sloupec 2", "", "Hromadné změny", 0},
    {"Database_HZ_Sekvence_Sloupec3", "Číselná řada - sloupec 3", "", "Hromadné změny", 0},
    {"Database_HZ_Smazat_MP3", "Smazat MP3", "", "Hromadné změny", 100000120},
    {"Database_HZ_Smazat_Soubor", "Smazat soubor", "", "Hromadné změny", 100000121},
    {"Database_HZ_Smazat_Poznamku", "Smazat poznámku", "", "Hromadné změny", 100000122},
    {"Database_HZ_Smazat_Hodnoceni", "Smazat hodnocení", "", "Hromadné změny", 100000123},
    {"Database_HZ_Smazat_Toninu", "Smazat tóninu MP3", "", "Hromadné změny", 100000124},
    {"Database_HZ_Smazat_Vzhled", "Smazat vzhled", "", "Hromadné změny", 100000125},
    {"Database_HZ_Smazat_Sloupec1", "Smazat sloupec 1", "", "Hromadné změny", 0},
    {"Database_HZ_Smazat_Sloupec2", "Smazat sloupec 2", "", "Hromadné změny", 0},
    {"Database_HZ_Smazat_Sloupec3", "Smazat sloupec 3", "", "Hromadné změny", 0},
    {"Database_Nahradit_V_DB", "Nahrazování v databázi", "", "", 100000126},
    {"Database_Hodnoceni", "Hodnocení", "", "", 100000127},
    {"Database_Statistiky", "Statistika hodnocení", "", "", 100000128},
    {"Database_Vybrat_Vse", "Vybrat vše", "", "", 100000129},
    {"-", "", "", "", 0},
    {"Database_KontrolaMP3", "Kontrola MP3 souborů", "", "Kontroly", 100001411},
    {"Database_Kontrola_Souboru", "Kontrola souborů", "", "Kontroly", 100001412},
    {"Database_Kontrola_Obrazku", "Kontrola obrázků", "", "Kontroly", 100001413},
    {"Database_Hromadne_Opravit_Cesty", "Opravit cesty", "", "Kontroly", 100001414},
    {"Database_VykopirovatMP3", "Vykopírovat MP3", "", "Kontroly", 100001415},
    {"Database_VykopirovatSoubory", "Vykopírovat soubory", "", "Kontroly", 100001416},
    {"Database_Zakladni_Velikost_Sloupcu", "Základní šířka sloupců", "Ctrl+Z", "Šířka sloupců",
     100001419},
    {"Database_Optimalni_Velikost", "Optimální šířka sloupců", "Ctrl+B", "Šířka sloupců",
     100001420},
    {"Database_Minimalni_Velikost", "Minimální šířka sloupců", "", "Šířka sloupců", 100001421},
    {"Database_Vlastni_Velikost", "Vlastní šířka sloupců", "", "Šířka sloupců", 100001422},
    {"Database_TXT_Info_Sloupce", "Informace o sloupcích", "", "Šířka sloupců", 100001423},
    {"MenuPisne", nullptr, "", "", 0},
    {"Pisne_Nova_Pisen", "Nová píseň", "Ctrl+N", "", 100000132},
    {"Pisne_Upravit_Pisen", "Vlastnosti písně", "F4", "", 100000133},
    {"Pisne_Smazat_Pisen", "Smazat píseň", "", "", 100000134},
    {"Pisne_Smazat_Ozn_Pisne", "Smazat označené písně", "Ctrl+M", "", 100000135},
    {"Pisne_Smazat_Vsechny_Pisne", "Smazat všechny písně", "", "", 100000136},
    {"-", "", "", "", 0},
    {"Pisne_Tisk_Pisne", "Tisk písně", "", "", 100000140},
    {"Pisne_HromadnyTisk", "Hromadný tisk", "Ctrl+T", "", 100000137},
    {"Pisne_Export_PDF", "Export do PDF", "", "Export", 100000139},
    {"Pisne_Export_PDF_Nahled", "Export náhledu do PDF", "", "Export", 100000141},
    {"Pisne_Export_PDF_BMP", "Export do PDF jako obrázky", "", "Export", 100000142},
    {"Pisne_Export_PDF_BMP_Nahled", "Export náhledu do PDF jako obrázky", "", "Export", 100000143},
    {"Pisne_Export_RTF", "Export do RTF", "", "Export", 100000144},
    {"Pisne_Export_TXT", "Export do TXT", "", "Export", 100000145},
    {"Pisne_Export_TXT_Vybrane", "Export vybraných písní do TXT", "", "Export", 100000146},
    {"Pisne_ExportXML_Tagy", "Export do XML s tagy", "", "XML", 100000148},
    {"Pisne_ExportXML_BezTagu", "Export do XML bez tagů", "", "XML", 100001424},
    {"Pisne_ExportXML_Android", "Export pro mobilní aplikaci", "", "XML", 100001425},
    {"Pisne_ImportXML", "Import z XML", "", "XML", 100001426},
    {"Pisne_ImportXML_Android", "Import z mobilní aplikace", "", "XML", 100001427},
    {"Pisne_ImportChordPro", "Import z ChordPro", "", "", 100091001},
    {"Pisne_ExportChordPro", "Export do ChordPro", "", "", 100091002},
    {"Pisne_ImportOpenLyrics", "Import z OpenLyrics", "", "", 100090014},
    {"Pisne_ExportOpenLyrics", "Export do OpenLyrics", "", "", 100090015},
    {"Pisne_ImportAkordyNadTextem", "Import akordů nad textem", "", "", 100090017},
    {"Pisne_VlozitAkordyNadTextem", "Vložit akordy nad textem ze schránky", "", "", 100090018},
    {"-", "", "", "", 0},
    {"Pisne_Zoom100", "Zoom 100 %", "Ctrl+G", "", 100001428},
    {"MenuPlayList", nullptr, "", "", 0},
    {"PlayList_Novy", "Nový playlist", "", "", 100001429},
    {"PlayList_Prejmenovat", "Přejmenovat playlist", "", "", 100001431},
    {"PlayList_Odstranit", "Odstranit playlist", "", "", 100001433},
    {"PlayList_Obnov_Seznam", "Obnovit seznam playlistů", "", "", 100001435},
    {"MenuVzhled", nullptr, "", "", 0},
    {"Vzhled_Nastaveni", "Nastavení zobrazení zpěvníku", "", "", 100000185},
    {"Vzhled_Centrovani", "Centrování zpěvníku", "", "", 100000186},
    {"Vzhled_ZahlaviZapati", "Záhlaví a zápatí", "", "", 100000187},
    {"Vzhled_Obsah", "Nastavení obsahu", "", "", 100000188},
    {"Vzhled_Nastaveni_Promennych", "Nastavení proměnných", "", "", 100000189},
    {"Vzhled_NastaveniStranky", "Nastavení stránky", "", "", 100000190},
    {"-", "", "", "", 0},
    {"Vzhled_Fonty_Text", "Text", "", "Fonty", 100000192},
    {"Vzhled_Fonty_Akordy", "Akordy", "", "Fonty", 100000193},
    {"Vzhled_Fonty_NazavPisne", "Název písně", "", "Fonty", 100000194},
    {"Vzhled_Fonty_Interpret", "Interpret", "", "Fonty", 100000195},
    {"Vzhled_Fonty_Navesti", "Návěští", "", "Fonty", 100000196},
    {"Vzhled_Fonty_Poznamka1", "Poznámka 1", "", "Fonty", 100000197},
    {"Vzhled_Fonty_Poznamka2", "Poznámka 2", "", "Fonty", 100000198},
    {"Vzhled_Fonty_Tabulatura", "Tabulatura", "", "Fonty", 100000199},
    {"Vzhled_Fonty_ZvyrText", "Zvýrazněný text", "", "Fonty", 100000200},
    {"Vzhled_Fonty_Tony", "Tóny", "", "Fonty", 100000201},
    {"Vzhled_Fonty_Kapodastr", "Kapodastr", "", "Fonty", 100000202},
    {"Vzhled_Fonty_1Pismeno", "První písmeno", "", "Fonty", 100000203},
    {"Vzhled_Fonty_1Nahoru", "Zvětšit text", "", "Fonty", 100000204},
    {"Vzhled_Fonty_1Dolu", "Zmenšit text", "", "Fonty", 100000205},
    {"Vzhled_Fonty_2Nahoru", "Zvětšit akordy", "", "Fonty", 100000206},
    {"Vzhled_Fonty_2Dolu", "Zmenšit akordy", "", "Fonty", 100000207},
    {"Vzhled_Fonty_Pozadi", "Barva pozadí", "", "Barvy", 100000209},
    {"Vzhled_Fonty_PozadiAkordu", "Barva pozadí akordů", "", "Barvy", 100000210},
    {"Vzhled_Fonty_Barvy", "Barvy zvýraznění", "", "Barvy", 100000211},
    {"Vzhled_Fonty_Barva1", "Barva 1", "", "Barvy", 100000212},
    {"Vzhled_Fonty_Barva2", "Barva 2", "", "Barvy", 100000213},
    {"Vzhled_Fonty_Barva3", "Barva 3", "", "Barvy", 100000214},
    {"Vzhled_Fonty_Barva4", "Barva 4", "", "Barvy", 100000215},
    {"-", "", "", "", 0},
    {"Vzhled_Novy", "Nový vzhled", "", "", 100000216},
    {"Vzhled_Novy_Kopie", "Nový vzhled jako kopie", "", "", 100000217},
    {"Vzhled_ObnovitSeznam", "Obnovit seznam vzhledů", "", "", 100000218},
    {"Vzhled_Odstranit_Vzhledy", "Odstranit vzhledy", "", "", 100000219},
    {"MenuTranspozice", nullptr, "", "", 0},
    {"Transpozice_Nahoru", "Transpozice nahoru", "F6", "", 100000150},
    {"Transpozice_Dolu", "Transpozice dolů", "F5", "", 100000151},
    {"Transpozice_Original", "Transpozice na originál", "", "", 100000152},
    {"Transpozice_Kapodastr", "Transpoziční tabulka pro kapodastr", "", "", 100000153},
    {"Transpozice_Nastaveni_Transpozice", "Nastavení transpozice", "", "", 100000154},
    {"-", "", "", "", 0},
    {"Transpozice_Hmatniky_Stupnice", "Hmatníky a stupnice", "", "", 100000155},
    {"Transpozice_Intervaly", "Intervaly a akordy", "", "", 100000156},
    {"Transpozice_Kadence", "Kadence - Kvint-kvartový kruh", "", "", 100000157},
    {"Transpozice_Prehled_Not", "Přehled zápisu not", "", "", 100000158},
    {"Transpozice_Temp_Ladeni", "Temperované ladění", "", "", 100000159},
    {"Transpozice_Klavir", "Klavír", "", "", 100001656},
    {"MenuOvladani", nullptr, "", "", 0},
    {"Ovladani_Editace", "Editace", "F1", "", 100000161},
    {"Ovladani_Hledej", "Hledat", "Ctrl+F", "", 100000163},
    {"Ovladani_Filtry", "Filtry", "", "", 100000164},
    {"Ovladani_Refresh", "Obnovit píseň", "F12", "", 100000165},
    {"-", "", "", "", 0},
    {"Ovladani_StartMP3", "Přehrát MP3", "F9", "MP3", 100000167},
    {"Ovladani_PauseMP3", "Pauza MP3", "F10", "MP3", 100000168},
    {"Ovladani_StopMP3", "Zastavit MP3", "F11", "MP3", 100000169},
    {"Ovladani_EfektovyPrehravac", "Efektový přehrávač", "F8", "MP3", 100000170},
    {"Ovladani_AutoPosun", "Automatický posun", "F7", "Posun", 100000172},
    {"Ovladani_AutoPosunMP3", "Posun spolu s MP3", "Ctrl+F7", "Posun", 100000173},
    {"Ovladani_AutoPosunPodleMP3", "Posun podle MP3", "Shift+F7", "Posun", 100000174},
    {"Ovladani_Zastavit_Posun", "Zastavit posun", "", "Posun", 100000175},
    {"Ovladani_StartStop_Metronom", "Zapne/Vypne metronom", "Ctrl+P", "Metronom", 100000177},
    {"Ovladani_Nastaveni_Metronomu", "Nastavení metronomu", "", "Metronom", 100000178},
    {"-", "", "", "", 0},
    {"Ovladani_Seznam_Akordu", "Seznam akordů", "", "", 100000179},
    {"Ovladani_Editor_Akordu", "Akordy", "", "", 100000180},
    {"Ovladani_Otevrit_Editor", "Otevřít v externím editoru", "", "", 100000181},
    {"Ovladani_Otevrit_Soubor", "Otevřít soubor externě", "", "", 100000182},
    {"Ovladani_Trenovani_Sluchu", "Trénování hudebního sluchu", "", "", 100000183},
};

// Submenu titles by menu and designed caption.
constexpr SubmenuSpec submenuTexts[] = {
    {"MenuProgram", "Na webu", 100001395},   {"MenuDatabaze", "Hromadné změny", 100000112},
    {"MenuDatabaze", "Kontroly", 100000130}, {"MenuDatabaze", "Šířka sloupců", 100001417},
    {"MenuPisne", "Export", 100000138},      {"MenuPisne", "XML", 100000147},
    {"MenuVzhled", "Fonty", 100000191},      {"MenuVzhled", "Barvy", 100000208},
    {"MenuOvladani", "MP3", 100000166},      {"MenuOvladani", "Posun", 100000171},
    {"MenuOvladani", "Metronom", 100000176},
};

// Keyboard-only actions, in no menu.
constexpr KeySpec keyActions[] = {
    {"TranspoDolu", "", "Transpozice_Dolu"},
    {"TranspoNahoru", "", "Transpozice_Nahoru"},
    {"StartScroll_KEY", "", "Ovladani_AutoPosun"},
    {"Scroll_and_MP3_KEY", "", "Ovladani_AutoPosunMP3"},
    {"Scrolll_podle_MP3_KEY", "", "Ovladani_AutoPosunPodleMP3"},
    {"OpenEfektMP3", "", "Ovladani_EfektovyPrehravac"},
    {"StartMP3_KEY", "", "Ovladani_StartMP3"},
    {"PauseMP3_KEY", "", "Ovladani_PauseMP3"},
    {"StopMp3_KEY", "", "Ovladani_StopMP3"},
    {"StartMetronom_KEY", "", "Ovladani_StartStop_Metronom"},
    {"FullScreen_KEY", "Ctrl+F12", ""},
    {"Hodnoceni0", "Shift+F12", ""},
    {"Hodnoceni1", "Shift+F1", ""},
    {"Hodnoceni2", "Shift+F2", ""},
    {"Hodnoceni3", "Shift+F3", ""},
    {"Hodnoceni4", "Shift+F4", ""},
    {"Hodnoceni5", "Shift+F5", ""},
    {"PredchoziPisen_KEY", "Ctrl+K", ""},
    {"DalsiPisen_KEY", "Ctrl+L", ""},
    {"PosunRadekPlayListNahoru_KEY", "Ctrl+Alt+L", ""},
    {"PosunRadekPlayListDolu_KEY", "Ctrl+Alt+K", ""},
};

// Every action, menu entry or key-only, is made here, so each starts disabled and window-scoped.
QAction* makeAction(QWidget* owner, const QString& name, const QString& caption,
                    const char* shortcut) {
    // The owner is the QObject parent, so the action is deleted with the window.
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    // An empty shortcut string leaves the action without a key.
    if (*shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    // WindowShortcut lets the key fire while any widget of the owner's window has focus, not only
    // the menu bar.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false); // enabled once its command is wired
    // Adding the action to the owner is what makes the key work for actions that are in no menu.
    owner->addAction(action);
    return action;
}

} // namespace

// Menus are built first so that entry rows can refer to them by objectName. The entries are then
// walked in order, tracking the current menu and its submenus. Key actions come last, because
// their twins are looked up in m_actions.
MainActions::MainActions(QWidget* owner, QMenuBar* menuBar) {
    QHash<QString, QMenu*> topMenus;
    for (const MenuSpec& spec : menus) {
        QMenu* menu = menuBar->addMenu(QString::fromUtf8(spec.caption));
        menu->setObjectName(QString::fromLatin1(spec.name));
        // The key is the objectName just set, the same string the entry table's group-start rows
        // carry.
        topMenus.insert(menu->objectName(), menu);
        m_menuTexts.append({menu, spec.text});
    }
    // These hold the current group and stay null until the first group-start row, which the entry
    // table puts first.
    QMenu* menu = nullptr;
    QString menuName;
    QHash<QString, QMenu*> submenus;
    for (const ActionSpec& spec : entries) {
        // A null caption starts a new group. The named menu becomes the target and the submenu map
        // is cleared, so a submenu title reused in a later menu gets its own submenu there.
        if (!spec.caption) {
            menuName = QString::fromLatin1(spec.name);
            // Each group-start name must match a menus row; value() gives null for an unknown
            // name, and the following rows use menu directly.
            menu = topMenus.value(menuName);
            submenus.clear();
            continue;
        }
        QMenu* target = menu;
        // A submenu is created at the first entry naming it, so it sits where that entry falls;
        // later entries with the same title join it even when other rows come between.
        if (*spec.submenu) {
            const QString title = QString::fromUtf8(spec.submenu);
            if (!submenus.contains(title)) {
                QMenu* submenu = menu->addMenu(title);
                submenus.insert(title, submenu);
                // The submenu's language text is found by menu name and designed caption; a
                // submenu with no matching row keeps its Czech title.
                for (const SubmenuSpec& s : submenuTexts)
                    if (menuName == QLatin1String(s.menu) && title == QString::fromUtf8(s.caption))
                        m_menuTexts.append({submenu, s.text});
            }
            target = submenus.value(title);
        }
        // Separator rows have an empty caption, not a null one, so they pass the group check; with
        // an empty submenu they land in the current menu.
        if (QLatin1String(spec.name) == QLatin1String("-")) {
            target->addSeparator();
            continue;
        }
        QAction* action = makeAction(owner, QString::fromLatin1(spec.name),
                                     QString::fromUtf8(spec.caption), spec.shortcut);
        target->addAction(action);
        // Keyed by objectName; a second action with the same name would replace the first in the
        // map, leaving the first in its menu but unreachable through action().
        m_actions.insert(action->objectName(), action);
        // Entries with text 0 keep their designed caption here; the numbered groups give the
        // Sloupec rows theirs.
        if (spec.text)
            m_actionTexts.append({action, spec.text});
    }
    // Runs after all menu entries, so every twin name can be resolved in m_actions.
    for (const KeySpec& spec : keyActions) {
        QAction* twin = m_actions.value(QString::fromLatin1(spec.twin));
        QAction* action =
            makeAction(owner, QString::fromLatin1(spec.name),
                       twin ? twin->text() : QString::fromLatin1(spec.name), spec.shortcut);
        m_actions.insert(action->objectName(), action);
        // Maps the menu entry to its keyless mirror, e.g. Transpozice_Dolu to TranspoDolu, so
        // wiring the entry also wires the mirror.
        if (twin)
            m_twins.insert(twin, action);
    }
}

// Only sets titles and texts, so calling it again after a language change rewrites the captions
// without rebuilding menus or touching the wiring.
void MainActions::NactiVsechnyPopisky() {
    for (const auto& [menu, text] : m_menuTexts)
        menu->setTitle(NM(text));
    for (const auto& [action, text] : m_actionTexts)
        action->setText(NM(text));
    // Runs after the per-action texts; e.g. prefix Database_HZ_Sekvence_Sloupec with i = 2 gives
    // Database_HZ_Sekvence_Sloupec2 the caption NM(text) followed by " 2".
    for (const NumberedGroup& group : numberedGroups)
        for (int i = 1; i <= 3; ++i)
            if (QAction* a = action(QString::fromLatin1(group.prefix) + QString::number(i)))
                a->setText(NM(group.text) + u' ' + QString::number(i));
    // Runs last, so each mirror takes its menu entry's already translated caption.
    for (auto it = m_twins.cbegin(); it != m_twins.cend(); ++it)
        it.value()->setText(it.key()->text());
}

// Wires a command to a menu entry by name, and to its keyless twin if it has one, and enables
// both; an unknown name does nothing, and the actions stay disabled.
void MainActions::connectCommand(const QString& name, QObject* context,
                                 const std::function<void()>& command) {
    QAction* menuAction = action(name);
    if (!menuAction)
        return;
    // m_twins.value gives null for an entry without a twin, and the loop skips it.
    for (QAction* a : {menuAction, m_twins.value(menuAction)}) {
        if (!a)
            continue;
        // The connection lives as long as context; calling this twice for one name adds a second
        // connection, and the command then runs twice per trigger.
        QObject::connect(a, &QAction::triggered, context, command);
        a->setEnabled(true);
    }
}
