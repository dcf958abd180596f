#include "print/SongKeyList.h"

#include "platform/RichText.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "songtext/Transposer.h"
#include "view/SongRender.h"

#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {
constexpr int CapoOn = 100001190; // "kapodastr na"
constexpr int Fret = 100000651;   // "pražci"
constexpr int FirstChordLimit = 10000;

QString bracketed(const QString& chord) {
    return chord.startsWith('[') ? chord : "[" + chord + "]";
}
} // namespace

SongKeyListSettings SongKeyListSettings::load(const QString& settingsFile) {
    SongKeyListSettings s;
    if (!QFileInfo::exists(settingsFile))
        return s;
    const QString section = SettingsFile::Section;
    s.choice = qBound(0, ReadIntegerC(settingsFile, section, "HodnotaExportAK", 0), 3);
    s.includeCapo = ReadBoolC(settingsFile, section, "ExportAKSez", true);
    return s;
}

QStringList validChords(const QList<ChordPosition>& chords) {
    QStringList valid;
    for (const ChordPosition& chord : chords) {
        const QString mark = bracketed(chord.shown);
        if (mark.size() > 2 && KontrolaAkorduPovolene(mark))
            valid.append(mark);
    }
    return valid;
}

QString firstChord(const QStringList& chords) {
    for (qsizetype i = 0; i < chords.size() && i < FirstChordLimit; ++i)
        if (!chords[i].isEmpty())
            return chords[i];
    return QStringLiteral("[?]");
}

QString distinctChords(const QStringList& chords) {
    QStringList distinct = chords;
    distinct.removeDuplicates();
    std::sort(distinct.begin(), distinct.end());
    return distinct.join(QString());
}

QString allChords(const QStringList& chords) {
    return chords.join(QString());
}

QString songKeyLine(const QString& name, const QStringList& chords, int capo,
                    const SongKeyListSettings& settings) {
    QString line = name + " ";
    switch (settings.choice) {
    case 1:
        line += distinctChords(chords);
        break;
    case 2:
        line += allChords(chords);
        break;
    case 3:
        line += firstChord(chords) + " - " + distinctChords(chords);
        break;
    default:
        line += firstChord(chords);
        break;
    }
    if (capo > 0 && settings.includeCapo)
        line += " - " + NM(CapoOn) + " " + QString::number(capo) + ". " + NM(Fret);
    return line;
}

void ZvirazniAKSeznam(QTextDocument& list, const Look& look) {
    const LookFont chordFont = look.font("Font2");
    const QFont font = toQFont(chordFont);
    const QColor colour = toQColor(chordFont.color);
    const QColor background = toQColor(look.color("ColorBackAkord"));
    RichText::EditBlock batch(list);
    for (qsizetype open = RichText::find(list, "[", 0, Qt::CaseSensitive); open >= 0;) {
        const qsizetype close = RichText::find(list, "]", open + 1, Qt::CaseSensitive);
        if (close < 0)
            break;
        QTextCursor chord = RichText::select(list, open, close + 1);
        RichText::applyFont(chord, font, colour);
        RichText::applyBackground(chord, background);
        open = RichText::find(list, "[", close + 1, Qt::CaseSensitive);
    }
}
