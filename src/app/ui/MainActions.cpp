#include "app/ui/MainActions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

struct ActionSpec {
    const char* name;
    const char* caption;  // designed Czech caption
    const char* shortcut; // empty: none
    const char* submenu;  // empty: directly in the menu
};

struct MenuSpec {
    const char* name;
    const char* caption;
};

// The seven menus in menu-bar order.
constexpr MenuSpec menus[] = {
    {"MenuProgram", "Program"},   {"MenuDatabaze", "Databáze"},
    {"MenuPisne", "Písně"},       {"MenuPlayList", "Playlisty"},
    {"MenuVzhled", "Vzhled"},     {"MenuTranspozice", "Transpozice a nauka"},
    {"MenuOvladani", "Ovládání"},
};

// Menu entries: the menu a group belongs to is named by a line {"Menu...", nullptr, ...};
// "-" is a separator.
constexpr ActionSpec entries[] = {
    {"MenuProgram", nullptr, "", ""},
    {"Program_Nastaveni", "Nastavení", "", ""},
    {"Program_Nastaveni_Barev", "Nastavení barev programu", "", ""},
    {"Program_Nastaveni_Karty", "Nastavení zvukové karty", "", ""},
    {"-", "", "", ""},
    {"Program_Zaloha_Nastaveni", "Zálohovat nastavení", "", ""},
    {"Program_Obnova_Nastaveni", "Obnovit nastavení ze zálohy", "", ""},
    {"-", "", "", ""},
    {"Program_Seznam_Tagu", "Seznam tagů", "", ""},
    {"Program_Klavesove_Zkratky", "Klávesové zkratky", "", ""},
    {"Program_Kontrola_Aktualizaci", "Kontrola aktualizací", "", ""},
    {"Program_O_Programu", "O aplikaci", "", ""},
    {"-", "", "", ""},
    {"Program_Navody", "Návody", "", "Na webu"},
    {"Program_Novinky", "Novinky", "", "Na webu"},
    {"Program_YouTube", "YouTube", "", "Na webu"},
    {"Program_FaceBook", "Facebook", "", "Na webu"},
    {"Program_GooglePlay", "Google Play", "", "Na webu"},
    {"-", "", "", ""},
    {"Program_Konec", "Konec", "", ""},
    {"MenuDatabaze", nullptr, "", ""},
    {"Database_Ulozit", "Uložit databázi", "Ctrl+Q", ""},
    {"Database_Ulozit_Jako", "Uložit databázi jako...", "", ""},
    {"Database_Nova", "Nová databáze", "", ""},
    {"Database_OdvolaZmeny", "Odvolat změny v databázi", "", ""},
    {"Database_ObnovitSeznam", "Obnovit seznam databází", "", ""},
    {"Database_OstranitDB", "Odstranit databáze", "", ""},
    {"-", "", "", ""},
    {"Database_Export_Import", "Export - Import - Třídění", "", ""},
    {"Database_Export_Seznam_Pisni", "Export seznamu písní", "", ""},
    {"Database_Export_Vyb_Pisni", "Export vybraných písní", "", ""},
    {"-", "", "", ""},
    {"Database_Hromadne_Zmeny", "Hromadné změny", "", "Hromadné změny"},
    {"Database_HZ_PlayList", "Playlist", "", "Hromadné změny"},
    {"Database_HZ_Interpret", "Interpret", "", "Hromadné změny"},
    {"Database_HZ_Poznamka", "Poznámka", "", "Hromadné změny"},
    {"Database_HZ_Hodnoceni", "Hodnocení", "", "Hromadné změny"},
    {"Database_HZ_Sloupec1", "Sloupec 1", "", "Hromadné změny"},
    {"Database_HZ_Sloupec2", "Sloupec 2", "", "Hromadné změny"},
    {"Database_HZ_Sloupec3", "Sloupec 3", "", "Hromadné změny"},
    {"Database_HZ_SloupceDva", "Rozvržení sloupců", "", "Hromadné změny"},
    {"Database_HZ_Sekvence_Poznamka", "Číselná řada - poznámka", "", "Hromadné změny"},
    {"Database_HZ_Sekvence_Sloupec1", "Číselná řada - sloupec 1", "", "Hromadné změny"},
    {"Database_HZ_Sekvence_Sloupec2", "Číselná řada - sloupec 2", "", "Hromadné změny"},
    {"Database_HZ_Sekvence_Sloupec3", "Číselná řada - sloupec 3", "", "Hromadné změny"},
    {"Database_HZ_Smazat_MP3", "Smazat MP3", "", "Hromadné změny"},
    {"Database_HZ_Smazat_Soubor", "Smazat soubor", "", "Hromadné změny"},
    {"Database_HZ_Smazat_Poznamku", "Smazat poznámku", "", "Hromadné změny"},
    {"Database_HZ_Smazat_Hodnoceni", "Smazat hodnocení", "", "Hromadné změny"},
    {"Database_HZ_Smazat_Toninu", "Smazat tóninu MP3", "", "Hromadné změny"},
    {"Database_HZ_Smazat_Vzhled", "Smazat vzhled", "", "Hromadné změny"},
    {"Database_HZ_Smazat_Sloupec1", "Smazat sloupec 1", "", "Hromadné změny"},
    {"Database_HZ_Smazat_Sloupec2", "Smazat sloupec 2", "", "Hromadné změny"},
    {"Database_HZ_Smazat_Sloupec3", "Smazat sloupec 3", "", "Hromadné změny"},
    {"Database_Nahradit_V_DB", "Nahrazování v databázi", "", ""},
    {"Database_Hodnoceni", "Hodnocení", "", ""},
    {"Database_Statistiky", "Statistika hodnocení", "", ""},
    {"Database_Vybrat_Vse", "Vybrat vše", "", ""},
    {"-", "", "", ""},
    {"Database_KontrolaMP3", "Kontrola MP3 souborů", "", "Kontroly"},
    {"Database_Kontrola_Souboru", "Kontrola souborů", "", "Kontroly"},
    {"Database_Kontrola_Obrazku", "Kontrola obrázků", "", "Kontroly"},
    {"Database_Hromadne_Opravit_Cesty", "Opravit cesty", "", "Kontroly"},
    {"Database_VykopirovatMP3", "Vykopírovat MP3", "", "Kontroly"},
    {"Database_VykopirovatSoubory", "Vykopírovat soubory", "", "Kontroly"},
    {"Database_Zakladni_Velikost_Sloupcu", "Základní šířka sloupců", "Ctrl+Z", "Šířka sloupců"},
    {"Database_Optimalni_Velikost", "Optimální šířka sloupců", "Ctrl+B", "Šířka sloupců"},
    {"Database_Minimalni_Velikost", "Minimální šířka sloupců", "", "Šířka sloupců"},
    {"Database_Vlastni_Velikost", "Vlastní šířka sloupců", "", "Šířka sloupců"},
    {"Database_TXT_Info_Sloupce", "Informace o sloupcích", "", "Šířka sloupců"},
    {"MenuPisne", nullptr, "", ""},
    {"Pisne_Nova_Pisen", "Nová píseň", "Ctrl+N", ""},
    {"Pisne_Upravit_Pisen", "Vlastnosti písně", "F4", ""},
    {"Pisne_Smazat_Pisen", "Smazat píseň", "", ""},
    {"Pisne_Smazat_Ozn_Pisne", "Smazat označené písně", "Ctrl+M", ""},
    {"Pisne_Smazat_Vsechny_Pisne", "Smazat všechny písně", "", ""},
    {"-", "", "", ""},
    {"Pisne_Tisk_Pisne", "Tisk písně", "", ""},
    {"Pisne_HromadnyTisk", "Hromadný tisk", "Ctrl+T", ""},
    {"Pisne_Export_PDF", "Export do PDF", "", "Export"},
    {"Pisne_Export_PDF_Nahled", "Export náhledu do PDF", "", "Export"},
    {"Pisne_Export_PDF_BMP", "Export do PDF jako obrázky", "", "Export"},
    {"Pisne_Export_PDF_BMP_Nahled", "Export náhledu do PDF jako obrázky", "", "Export"},
    {"Pisne_Export_RTF", "Export do RTF", "", "Export"},
    {"Pisne_Export_TXT", "Export do TXT", "", "Export"},
    {"Pisne_Export_TXT_Vybrane", "Export vybraných písní do TXT", "", "Export"},
    {"Pisne_ExportXML_Tagy", "Export do XML s tagy", "", "XML"},
    {"Pisne_ExportXML_BezTagu", "Export do XML bez tagů", "", "XML"},
    {"Pisne_ExportXML_Android", "Export pro mobilní aplikaci", "", "XML"},
    {"Pisne_ImportXML", "Import z XML", "", "XML"},
    {"Pisne_ImportXML_Android", "Import z mobilní aplikace", "", "XML"},
    {"-", "", "", ""},
    {"Pisne_Zoom100", "Zoom 100 %", "Ctrl+G", ""},
    {"MenuPlayList", nullptr, "", ""},
    {"PlayList_Novy", "Nový playlist", "", ""},
    {"PlayList_Prejmenovat", "Přejmenovat playlist", "", ""},
    {"PlayList_Odstranit", "Odstranit playlist", "", ""},
    {"PlayList_Obnov_Seznam", "Obnovit seznam playlistů", "", ""},
    {"MenuVzhled", nullptr, "", ""},
    {"Vzhled_Nastaveni", "Nastavení zobrazení zpěvníku", "", ""},
    {"Vzhled_Centrovani", "Centrování zpěvníku", "", ""},
    {"Vzhled_ZahlaviZapati", "Záhlaví a zápatí", "", ""},
    {"Vzhled_Obsah", "Nastavení obsahu", "", ""},
    {"Vzhled_Nastaveni_Promennych", "Nastavení proměnných", "", ""},
    {"Vzhled_NastaveniStranky", "Nastavení stránky", "", ""},
    {"-", "", "", ""},
    {"Vzhled_Fonty_Text", "Text", "", "Fonty"},
    {"Vzhled_Fonty_Akordy", "Akordy", "", "Fonty"},
    {"Vzhled_Fonty_NazavPisne", "Název písně", "", "Fonty"},
    {"Vzhled_Fonty_Interpret", "Interpret", "", "Fonty"},
    {"Vzhled_Fonty_Navesti", "Návěští", "", "Fonty"},
    {"Vzhled_Fonty_Poznamka1", "Poznámka 1", "", "Fonty"},
    {"Vzhled_Fonty_Poznamka2", "Poznámka 2", "", "Fonty"},
    {"Vzhled_Fonty_Tabulatura", "Tabulatura", "", "Fonty"},
    {"Vzhled_Fonty_ZvyrText", "Zvýrazněný text", "", "Fonty"},
    {"Vzhled_Fonty_Tony", "Tóny", "", "Fonty"},
    {"Vzhled_Fonty_Kapodastr", "Kapodastr", "", "Fonty"},
    {"Vzhled_Fonty_1Pismeno", "První písmeno", "", "Fonty"},
    {"Vzhled_Fonty_1Nahoru", "Zvětšit text", "", "Fonty"},
    {"Vzhled_Fonty_1Dolu", "Zmenšit text", "", "Fonty"},
    {"Vzhled_Fonty_2Nahoru", "Zvětšit akordy", "", "Fonty"},
    {"Vzhled_Fonty_2Dolu", "Zmenšit akordy", "", "Fonty"},
    {"Vzhled_Fonty_Pozadi", "Barva pozadí", "", "Barvy"},
    {"Vzhled_Fonty_PozadiAkordu", "Barva pozadí akordů", "", "Barvy"},
    {"Vzhled_Fonty_Barvy", "Barvy zvýraznění", "", "Barvy"},
    {"Vzhled_Fonty_Barva1", "Barva 1", "", "Barvy"},
    {"Vzhled_Fonty_Barva2", "Barva 2", "", "Barvy"},
    {"Vzhled_Fonty_Barva3", "Barva 3", "", "Barvy"},
    {"Vzhled_Fonty_Barva4", "Barva 4", "", "Barvy"},
    {"-", "", "", ""},
    {"Vzhled_Novy", "Nový vzhled", "", ""},
    {"Vzhled_Novy_Kopie", "Nový vzhled jako kopie", "", ""},
    {"Vzhled_ObnovitSeznam", "Obnovit seznam vzhledů", "", ""},
    {"Vzhled_Odstranit_Vzhledy", "Odstranit vzhledy", "", ""},
    {"MenuTranspozice", nullptr, "", ""},
    {"Transpozice_Nahoru", "Transpozice nahoru", "F6", ""},
    {"Transpozice_Dolu", "Transpozice dolů", "F5", ""},
    {"Transpozice_Original", "Transpozice na originál", "", ""},
    {"Transpozice_Kapodastr", "Transpoziční tabulka pro kapodastr", "", ""},
    {"Transpozice_Nastaveni_Transpozice", "Nastavení transpozice", "", ""},
    {"-", "", "", ""},
    {"Transpozice_Hmatniky_Stupnice", "Hmatníky a stupnice", "", ""},
    {"Transpozice_Intervaly", "Intervaly a akordy", "", ""},
    {"Transpozice_Kadence", "Kadence - Kvint-kvartový kruh", "", ""},
    {"Transpozice_Prehled_Not", "Přehled zápisu not", "", ""},
    {"Transpozice_Temp_Ladeni", "Temperované ladění", "", ""},
    {"MenuOvladani", nullptr, "", ""},
    {"Ovladani_Editace", "Editace", "F1", ""},
    {"Ovladani_Hledej", "Hledat", "Ctrl+F", ""},
    {"Ovladani_Filtry", "Filtry", "", ""},
    {"Ovladani_Refresh", "Obnovit píseň", "F12", ""},
    {"-", "", "", ""},
    {"Ovladani_StartMP3", "Přehrát MP3", "F9", "MP3"},
    {"Ovladani_PauseMP3", "Pauza MP3", "F10", "MP3"},
    {"Ovladani_StopMP3", "Zastavit MP3", "F11", "MP3"},
    {"Ovladani_EfektovyPrehravac", "Efektový přehrávač", "F8", "MP3"},
    {"Ovladani_AutoPosun", "Automatický posun", "F7", "Posun"},
    {"Ovladani_AutoPosunMP3", "Posun spolu s MP3", "Ctrl+F7", "Posun"},
    {"Ovladani_AutoPosunPodleMP3", "Posun podle MP3", "Shift+F7", "Posun"},
    {"Ovladani_Zastavit_Posun", "Zastavit posun", "", "Posun"},
    {"Ovladani_StartStop_Metronom", "Zapne/Vypne metronom", "Ctrl+P", "Metronom"},
    {"Ovladani_Nastaveni_Metronomu", "Nastavení metronomu", "", "Metronom"},
    {"-", "", "", ""},
    {"Ovladani_Seznam_Akordu", "Seznam akordů", "", ""},
    {"Ovladani_Editor_Akordu", "Akordy", "", ""},
    {"Ovladani_Otevrit_Editor", "Otevřít v externím editoru", "", ""},
    {"Ovladani_Otevrit_Soubor", "Otevřít soubor externě", "", ""},
    {"Ovladani_Trenovani_Sluchu", "Trénování hudebního sluchu", "", ""},
};

// Keyboard-only actions, in no menu.
constexpr ActionSpec keyActions[] = {
    {"PredchoziPisen_KEY", "Předchozí píseň", "Ctrl+K", ""},
    {"DalsiPisen_KEY", "Další píseň", "Ctrl+L", ""},
};

QAction* makeAction(QWidget* owner, const ActionSpec& spec) {
    auto* action = new QAction(QString::fromUtf8(spec.caption), owner);
    action->setObjectName(QString::fromLatin1(spec.name));
    if (*spec.shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false); // enabled once its command is wired
    owner->addAction(action);
    return action;
}

} // namespace

MainActions::MainActions(QWidget* owner, QMenuBar* menuBar) {
    QHash<QString, QMenu*> topMenus;
    for (const MenuSpec& spec : menus) {
        QMenu* menu = menuBar->addMenu(QString::fromUtf8(spec.caption));
        menu->setObjectName(QString::fromLatin1(spec.name));
        topMenus.insert(menu->objectName(), menu);
    }
    QMenu* menu = nullptr;
    QHash<QString, QMenu*> submenus;
    for (const ActionSpec& spec : entries) {
        if (!spec.caption) {
            menu = topMenus.value(QString::fromLatin1(spec.name));
            submenus.clear();
            continue;
        }
        QMenu* target = menu;
        if (*spec.submenu) {
            const QString title = QString::fromUtf8(spec.submenu);
            if (!submenus.contains(title))
                submenus.insert(title, menu->addMenu(title));
            target = submenus.value(title);
        }
        if (QLatin1String(spec.name) == QLatin1String("-")) {
            target->addSeparator();
            continue;
        }
        QAction* action = makeAction(owner, spec);
        target->addAction(action);
        m_actions.insert(action->objectName(), action);
    }
    for (const ActionSpec& spec : keyActions) {
        QAction* action = makeAction(owner, spec);
        m_actions.insert(action->objectName(), action);
    }
}
