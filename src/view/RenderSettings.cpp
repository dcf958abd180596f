/*
 * Reads the render settings from the settings file. When the file is missing the defaults stay,
 * and each number read is bounded.
 */
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "view/SongRender.h"

#include <QFileInfo>

RenderSettings RenderSettings::load(const QString& settingsFile) {
    RenderSettings s;
    if (!QFileInfo::exists(settingsFile))
        return s;
    const QString section = SettingsFile::Section;
    s.showHeading = ReadBoolC(settingsFile, section, "Check1Pisen", true);
    // The editor's size list runs from "10" to "20"; the setting is its index.
    s.editorFontSize =
        10 + qBound(0, ReadIntegerC(settingsFile, section, "PamatovatVelFontuEditace", 0), 10);
    // Kept within 1..50 with a default of 10: a stored 0 gives 1, and a stored 80 gives 50.
    s.margin = qBound(1, ReadIntegerC(settingsFile, section, "OkrajNahled", 10), 50);
    return s;
}
