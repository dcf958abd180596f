/*
 * Parses and builds scale-type strings, and lays a type's steps on a root to get degree names and
 * a playable note string. It also reads and writes the list of types as numbered keys of section
 * "Nastaveni". readSteps feeds showScale. writeTypes empties old keys past the new list, so
 * readTypes does not bring back stale types.
 */
#include "theory/ScaleType.h"

#include "settings/IniDocument.h"
#include "theory/TheoryNotes.h"

namespace {
const char Section[] = "Nastaveni";
const char KeyPrefix[] = "StupniceIntervalyHodnota";
constexpr int ScaleDelay = 80;
} // namespace

namespace Scales {

std::array<int, UsedSteps> readSteps(const QString& type, StepError* error) {
    std::array<int, UsedSteps> steps{};
    const auto fail = [&](StepError e) {
        if (error)
            *error = e;
        return std::array<int, UsedSteps>{};
    };
    // Only the first 999 characters are searched, and the first ">" counts, so a ">" before the
    // first "<" gives NoBrackets even when a bracket pair follows.
    const QString head = type.left(999);
    const qsizetype open = head.indexOf(u'<');
    const qsizetype close = head.indexOf(u'>');
    if (open < 0 || close < 0 || close < open)
        return fail(StepError::NoBrackets);
    const QStringView inside = QStringView(head).mid(open + 1, close - open - 1);
    for (int i = 0; i < UsedSteps; ++i) {
        // Steps sit at even offsets, between the dashes: in "<2-2-1-2-2-2-1>" offsets 0..12 give
        // seven steps, and offsets 14 and 16 lie beyond the text and give 0.
        const qsizetype at = 2 * i;
        if (at >= inside.size() || inside[at] == u'-')
            continue;
        const QChar c = inside[at];
        if (c < u'0' || c > u'9')
            return fail(StepError::BadCharacter);
        steps[std::size_t(i)] = c.digitValue();
    }
    if (error)
        *error = StepError::None;
    return steps;
}

QString nameOf(const QString& type) {
    const qsizetype at = type.indexOf(" - interval <");
    return at < 0 ? type : type.left(at);
}

QString makeType(const QString& name, const QList<int>& steps) {
    if (name.trimmed().isEmpty() || steps.size() < 2 || steps[0] <= 0 || steps[1] <= 0)
        return {};
    QString text = name + " - interval <" + QString::number(qBound(0, steps[0], 9));
    // Zero steps are dropped and steps above 9 are cut to 9: name "dur" with steps 2,2,1,0,3 gives
    // "dur - interval <2-2-1-3>".
    for (int i = 1; i < qMin<int>(steps.size(), MaxSteps); ++i) {
        if (steps[i] > 0)
            text += u'-' + QString::number(qMin(steps[i], 9));
    }
    return text + u'>';
}

Scale showScale(int root, const std::array<int, UsedSteps>& steps, const QStringList& keyNames,
                int playingOctave) {
    const QStringList names = TheoryNotes::twelveOrDefault(keyNames);
    Scale scale;
    scale.pitch.fill(-1);
    root = qBound(0, root, 11);
    scale.pitch[0] = root;
    int sum = 0;
    // A zero step leaves its degree at -1 and adds nothing to the sum: root 0 with steps 2,2,1
    // gives pitches 0, 2, 4, 5. Pitches above 11 take their names modulo 12.
    for (int k = 0; k < UsedSteps; ++k) {
        sum += steps[std::size_t(k)];
        if (steps[std::size_t(k)] != 0)
            scale.pitch[std::size_t(k + 1)] = root + sum;
    }
    // The octave is added on top: pitch 14 played from octave 4 becomes "D5".
    const auto played = [&](int pitch) {
        return TheoryNotes::generatorNote(pitch + 12 * playingOctave);
    };
    QStringList play;
    for (int k = 0; k < Degrees; ++k) {
        const int pitch = scale.pitch[std::size_t(k)];
        if (pitch < 0)
            continue;
        scale.names += names[pitch % 12];
        play += played(pitch);
    }
    // "C4,80;D4,E4,...": the root at once, every further note 80 ticks after the one before.
    scale.playString = play.first();
    // The items after the first carry no delay, so the note-string parser gives each the 80 of the
    // item before. pitch[0] always holds the root, so play is never empty.
    if (play.size() > 1)
        scale.playString += ',' + QString::number(ScaleDelay) + ';' + play.mid(1).join(',');
    scale.line = scale.names.join("  ");
    return scale;
}

QStringList readTypes(const IniDocument& ini) {
    QStringList types;
    for (int n = 1; n <= MaxTypes; ++n) {
        const QString value = ini.readString(Section, KeyPrefix + QString::number(n), {});
        if (!value.isEmpty())
            types += value;
    }
    return types;
}

void writeTypes(IniDocument& ini, const QStringList& types) {
    // The highest filled key is found before writing: 3 types written over an old list that
    // reached key 60 write keys 1..3 and empty keys 4..60.
    int highest = 0;
    for (int n = 1; n <= MaxTypes; ++n) {
        if (!ini.readString(Section, KeyPrefix + QString::number(n), {}).isEmpty())
            highest = n;
    }
    const int count = qMin<int>(types.size(), MaxTypes);
    const int last = qMax(qMax(MinWrittenKeys, highest), count);
    for (int n = 1; n <= last; ++n)
        ini.setValue(Section, KeyPrefix + QString::number(n),
                     n <= count ? types[n - 1] : QString());
}

} // namespace Scales
