#include "exchange/ChordProNames.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace ChordProNames {

namespace {

// The length of the note name at the start of a chord or bass part; 0 when the part does not
// start with one ("N.C.", "(", a lower-case letter, "Cb", "C##" ...). "Esus" and "Asus" are E
// and A with "sus", not the Czech flats "Es" and "As".
qsizetype rootLength(QStringView part) {
    if (part.isEmpty() || !QStringView(u"ABCDEFGH").contains(part[0]))
        return 0;
    qsizetype length = 1;
    if (part.size() > 1) {
        const QChar second = part[1];
        if (second == u'#' || second == u'b')
            length = 2;
        else if (second == u's' && (part[0] == u'E' || part[0] == u'A') &&
                 !part.mid(1).startsWith(u"sus"))
            length = 2;
    }
    // A second accidental ("C##", "Ebb") is no name of the systems.
    if (part.size() > length && (part[length] == u'#' || (length == 2 && part[length] == u'b')))
        return 0;
    return length;
}

bool isBFamily(const QString& root) {
    return root == u"B" || root == u"Bb" || root == u"H";
}

// Rewrites the note at the start of the chord and after every "/" with `convert`, which gives
// the new spelling or an empty text to leave the note as written.
QString rewriteNotes(const QString& chord, const std::function<QString(const QString&)>& convert) {
    QString result;
    const QStringList parts = chord.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result += u'/';
        const QString& part = parts[i];
        const qsizetype length = rootLength(part);
        const QString converted = length ? convert(part.left(length)) : QString();
        result += converted.isEmpty() ? part : converted + part.mid(length);
    }
    return result;
}

} // namespace

QString englishName(int noteNumber) {
    static const QStringList names{"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    return names.value(noteNumber);
}

int fileNoteNumber(const QString& name, FileNaming naming) {
    static const QHash<QString, int> english{
        {"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},   {"D#", 3}, {"Eb", 3},
        {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6},  {"G", 7},  {"G#", 8},
        {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};
    if (naming == FileNaming::German) {
        if (name == u"H")
            return 11;
        if (name == u"B")
            return 10;
        if (name == u"Es")
            return 3;
        if (name == u"As")
            return 8;
    }
    return english.value(name, -1);
}

// The number the user's system reads, -1 when it cannot read the name (a "B" that an own-choice
// system names neither B flat nor B natural).
static int systemNoteNumber(const QString& name, const TranspositionSettings& system) {
    if (name == u"B" && ChordNames::bMeaning(system) == ChordNames::BMeaning::Unreadable)
        return -1;
    return ChordNames::noteNumber(name, system);
}

QString toSystem(const QString& chord, FileNaming from, const TranspositionSettings& system) {
    const QStringList names = ChordNames::keyBoxNames(system);
    return rewriteNotes(chord, [&](const QString& root) {
        const int number = fileNoteNumber(root, from);
        if (number < 0)
            return QString();
        if (!isBFamily(root) && systemNoteNumber(root, system) == number)
            return root;
        return names.value(number);
    });
}

QString toEnglish(const QString& chord, const TranspositionSettings& system) {
    return rewriteNotes(chord, [&](const QString& root) {
        const int number = systemNoteNumber(root, system);
        if (number < 0)
            return QString();
        if (!isBFamily(root) && fileNoteNumber(root, FileNaming::English) == number)
            return root;
        return englishName(number);
    });
}

} // namespace ChordProNames
