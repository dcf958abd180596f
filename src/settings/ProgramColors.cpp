/*
 * Reads and writes the three program-colour keys of the settings section and turns the stored
 * values into colours to paint with, where anything below 1 means the system button face for
 * windows or white for grids.
 */
#include "settings/ProgramColors.h"

#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

namespace {
const QString windowKey = QStringLiteral("BarvaCelkovehoVzhledu");
const QString gridKey = QStringLiteral("BarvaCelkovehoVzhleduGrid");
const QString followKey = QStringLiteral("BarvaCelkovehoVzhleduPrepinac");
} // namespace

ProgramColors ProgramColors::load(const QString& settingsFile) {
    ProgramColors c;
    c.window = ReadIntegerC(settingsFile, SettingsFile::Section, windowKey, 0);
    c.grid = ReadIntegerC(settingsFile, SettingsFile::Section, gridKey, 0);
    c.gridFollows = ReadBoolC(settingsFile, SettingsFile::Section, followKey, false);
    return c;
}

void ProgramColors::save(const QString& settingsFile) const {
    WriteIntegerC(settingsFile, SettingsFile::Section, windowKey, window);
    WriteIntegerC(settingsFile, SettingsFile::Section, gridKey, grid);
    WriteBoolC(settingsFile, SettingsFile::Section, followKey, gridFollows);
}

QColor ProgramColors::windowColor() const {
    return toQColor(window < 1 ? Colors::BtnFace : window);
}

QColor ProgramColors::gridColor() const {
    return toQColor(grid < 1 ? Colors::White : grid);
}

void ProgramColors::choose(TColor swatch) {
    window = swatch;
    // Example: with the switch on, a click on 0xFFD9B3 sets both colours to it; with it off, the
    // grid becomes white.
    grid = gridFollows ? swatch : Colors::White;
}

void ProgramColors::setGridFollows(bool on) {
    gridFollows = on;
    // Applies choose again to the current window colour: switching on while the system colour is
    // stored copies 0 to the grid, which gridColor paints white.
    choose(window);
}

const QVector<TColor>& ProgramColors::swatches() {
    static const QVector<TColor> all{Colors::BtnFace, 0xA0A0A0, 0xE0E0E0, 0xFFFFFF,
                                     0xFFD9B3,        0xC2F8DD, 0xD5E7F9, 0xD5FDFD,
                                     0xF6C08A,        0x9ADABA, 0xBABAF4, 0x91E1F9};
    return all;
}
