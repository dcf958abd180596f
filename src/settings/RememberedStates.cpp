/*
 * Collects, per window, functions that give the text of remembered states, and writes them all to
 * the settings file at once. add accepts only keys of tableOrder and keeps one entry per key, the
 * latest function winning. addBool and addInteger wrap typed readers into text. store deciphers
 * the whole settings file, sets each registered key in the settings section in table order, and
 * enciphers and writes it back with one write.
 */
#include "settings/RememberedStates.h"

#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <algorithm>

const QStringList& RememberedStates::tableOrder() {
    // Built once, on the first call, as a function-local static: 27 fixed keys, then
    // UlozMalovaniRadio1 to 6, then 18 more, 51 in all.
    static const QStringList order = [] {
        QStringList keys = {
            "UlozStavHledani",     "UlozStavFiltru",        "UlozStavHledaniPozice",
            "UlozVelikostiNahledu", "AutoZmenaToniny",      "AutoRepeatePlay",
            "ZobrazovatSpekAnal",  "ZapnutyEQ",             "EQKanal1",
            "EQKanal2",            "EQKanal3",              "NastaveniHlasitostiMP3",
            "PamatujOdlozenyStart", "Setakotd",             "KontrolaHodnoceniZapnuto",
            "UlozStavMalovani",    "UlozMalovaniNastroj",   "UlozMalovaniUhel",
            "UlozMalovaniKam",     "UlozMalovaniTloustka",  "UlozMalovaniPruhlednost",
            "UlozMalovaniOhyb",    "UlozMalovaniEdit1",     "UlozMalovaniColor1",
            "UlozMalovaniColor2",  "FontMalovani1",         "FontMalovani2"};
        // The radio keys sit between "FontMalovani2" and "PamatujDvaSloupce", so they are written
        // at that place in the order.
        for (int i = 1; i <= 6; ++i)
            keys << QStringLiteral("UlozMalovaniRadio%1").arg(i);
        keys << QStringList{"PamatujDvaSloupce",
                            "PamatujIgnore",
                            "PamatujVynutitDvaSl",
                            "PosledniZoom",
                            "VelikostFontuGridu",
                            "RozvrzeniSloupcu",
                            "PamatujZobrazeneAkordyOkno",
                            "MSP1",
                            "ZapnuteDvaSloupce",
                            "DvaSloupceStejneVelke",
                            "DatabazeAkordu",
                            "MIDIDevice",
                            "PamatujSiPanel",
                            "ZobrazitObaPanely",
                            "MujPlayList",
                            "BarvaCelkovehoVzhledu",
                            "BarvaCelkovehoVzhleduGrid",
                            "BarvaCelkovehoVzhleduPrepinac"};
        return keys;
    }();
    return order;
}

bool RememberedStates::add(const QString& key, Value value) {
    // The key check is case-sensitive. An empty function is refused, so store never calls an empty
    // std::function.
    if (!tableOrder().contains(key) || !value)
        return false;
    // Replacing an entry keeps one entry per key, which store relies on to set each key once.
    for (Entry& e : m_entries)
        if (e.key == key) {
            e.value = std::move(value);
            return true;
        }
    m_entries.append({key, std::move(value)});
    return true;
}

bool RememberedStates::addBool(const QString& key, std::function<bool()> value) {
    if (!value)
        return false;
    // The reader is captured by copy, so the wrapper can outlive the caller's argument; a reader
    // returning true stores "1".
    return add(key, [value] { return value() ? QStringLiteral("1") : QStringLiteral("0"); });
}

bool RememberedStates::addInteger(const QString& key, std::function<int()> value) {
    if (!value)
        return false;
    return add(key, [value] { return QString::number(value()); });
}

// Walks the table and keeps each key that has an entry, so the result follows table order whatever
// the order of registration.
QStringList RememberedStates::registeredKeys() const {
    QStringList keys;
    for (const QString& key : tableOrder())
        if (std::any_of(m_entries.cbegin(), m_entries.cend(),
                        [&](const Entry& e) { return e.key == key; }))
            keys.append(key);
    return keys;
}

bool RememberedStates::store(const QString& settingsFile) const {
    // With nothing registered the file is not even read, so a missing file is not reported in that
    // case.
    if (m_entries.isEmpty())
        return true;
    const auto text = DeCryptFile(Cipher::settingsPassword(), settingsFile);
    // DeCryptFile has already shown the file-not-found message.
    if (!text)
        return false;
    IniDocument ini = IniDocument::parse(*text);
    const QString section = QString::fromLatin1(SettingsFile::Section);
    // The functions run here, so the stored text is each window's state at store time, not at
    // registration.
    for (const QString& key : registeredKeys())
        for (const Entry& e : m_entries)
            if (e.key == key)
                ini.setValue(section, key, e.value());
    // The whole file is replaced once; CryptFile shows its own message on failure.
    return CryptFile(Cipher::settingsPassword(), settingsFile, ini.render());
}
