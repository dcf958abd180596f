#include "print/PreviewSettings.h"

#include "settings/ColorText.h"
#include "settings/LookFont.h"
#include "settings/ProtectedIni.h"
#include "settings/RememberedStates.h"
#include "settings/SettingsFile.h"

namespace {

QColor readColor(const QString& file, const QString& key) {
    const auto colour = StringToColor(ReadStringC(file, SettingsFile::Section, key, "clWhite"));
    return colour ? toQColor(*colour) : QColor(Qt::white);
}

std::optional<QFont> readFont(const QString& file, const QString& key) {
    const QString font = ReadStringC(file, SettingsFile::Section, key, QString());
    if (font.isEmpty())
        return std::nullopt;
    LookFont stored;
    readFontText(font, stored);
    return toQFont(stored);
}

QString fontSetting(const QFont& font) {
    LookFont stored;
    takeQFont(stored, font);
    return fontText(stored);
}

} // namespace

PreviewSettings PreviewSettings::load(const QString& file) {
    const QString section = SettingsFile::Section;
    PreviewSettings s;
    s.thumbnailSize = qBound(1, ReadIntegerC(file, section, "UlozVelikostiNahledu", 20), 50);
    s.drawing = ReadBoolC(file, section, "UlozStavMalovani", false);
    s.style.tool = DrawingTool(qBound(0, ReadIntegerC(file, section, "UlozMalovaniNastroj", 0),
                                      int(DrawingTool::RotatedText)));
    s.style.angle = 90 * qBound(0, ReadIntegerC(file, section, "UlozMalovaniUhel", 0), 3);
    s.placement = qBound(0, ReadIntegerC(file, section, "UlozMalovaniKam", 0), 2);
    s.style.thickness = qBound(0, ReadIntegerC(file, section, "UlozMalovaniTloustka", 100), 2000);
    s.style.transparent = ReadBoolC(file, section, "UlozMalovaniPruhlednost", true);
    s.style.bend = ReadBoolC(file, section, "UlozMalovaniOhyb", false);
    s.style.text = ReadStringC(file, section, "UlozMalovaniEdit1", QString());
    s.style.fill = readColor(file, "UlozMalovaniColor1");
    s.style.line = readColor(file, "UlozMalovaniColor2");
    s.font = readFont(file, "FontMalovani1");
    s.textFont = readFont(file, "FontMalovani2");
    for (int i = 0; i < 6; ++i)
        s.textOptions[i] = ReadBoolC(file, section, QStringLiteral("UlozMalovaniRadio%1").arg(i + 1),
                                     s.textOptions[i]);
    s.twoColumns = ReadBoolC(file, section, "PamatujDvaSloupce", false);
    s.ignoreNewPages = ReadBoolC(file, section, "PamatujIgnore", false);
    s.forceTwoColumns = ReadBoolC(file, section, "PamatujVynutitDvaSl", false);
    return s;
}

bool PreviewSettings::store(const QString& file) const {
    RememberedStates states;
    states.addInteger("UlozVelikostiNahledu", [this] { return thumbnailSize; });
    states.addBool("UlozStavMalovani", [this] { return drawing; });
    states.addInteger("UlozMalovaniNastroj", [this] { return int(style.tool); });
    states.addInteger("UlozMalovaniUhel", [this] { return style.angle / 90; });
    states.addInteger("UlozMalovaniKam", [this] { return placement; });
    states.addInteger("UlozMalovaniTloustka", [this] { return style.thickness; });
    states.addBool("UlozMalovaniPruhlednost", [this] { return style.transparent; });
    states.addBool("UlozMalovaniOhyb", [this] { return style.bend; });
    states.add("UlozMalovaniEdit1", [this] { return style.text; });
    states.add("UlozMalovaniColor1", [this] { return ColorToString(fromQColor(style.fill)); });
    states.add("UlozMalovaniColor2", [this] { return ColorToString(fromQColor(style.line)); });
    if (font)
        states.add("FontMalovani1", [this] { return fontSetting(*font); });
    if (textFont)
        states.add("FontMalovani2", [this] { return fontSetting(*textFont); });
    for (int i = 0; i < 6; ++i)
        states.addBool(QStringLiteral("UlozMalovaniRadio%1").arg(i + 1),
                       [this, i] { return textOptions[i]; });
    states.addBool("PamatujDvaSloupce", [this] { return twoColumns; });
    states.addBool("PamatujIgnore", [this] { return ignoreNewPages; });
    states.addBool("PamatujVynutitDvaSl", [this] { return forceTwoColumns; });
    return states.store(file);
}
