/*
 * Turns a text list of chord names into a complete bank table. The first pass checks every line,
 * rejecting bad or duplicate names, and records any pinned fingerings keyed by chord identity. The
 * second pass fills one row per name, using the pinned fingering or the generator's voicing, and
 * then applies the delivered layout. Any failure returns false with an error message naming the
 * line, and the output table is assigned only on success.
 */
#include "chords/ChordBankBuilder.h"

#include "chords/ChordInstrument.h"
#include "chords/ChordSymbol.h"
#include "chords/FingeringGenerator.h"
#include "platform/StringTable.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace ChordBankBuilder {

// Widths are set per column; for 4-string instruments the group and fingering columns get width 0.
// Every row, header included, is 22 pixels high.
void setDeliveredLayout(const ChordInstrument& instrument, StringTable& table) {
    static const char* const headers[4] = {"Skupina", "Akord", "Hodnota", "Pra\u017eec"};
    for (int c = 0; c < 4; ++c)
        table.setCell(c, 0, QString::fromUtf8(headers[c]));
    const QList<int> widths =
        instrument.strings == 6 ? QList<int>{48, 100, 132, 50} : QList<int>{0, 110, 0, 50};
    for (int c = 0; c < 4; ++c)
        table.setColumnWidth(c, widths[c]);
    for (int r = 0; r < table.rowCount(); ++r)
        table.setRowHeight(r, 22);
}

bool build(const ChordInstrument& instrument, const QString& list, StringTable* table,
           QString* error) {
    struct Line {
        int number;
        QString name;
        ChordSymbol chord;
    };
    QVector<Line> lines;
    QHash<QString, BankFingering> pinned; // by chord identity
    QSet<QString> names;
    static const QRegularExpression pinPattern("^[0-6]{6}$");
    // The counter advances for skipped lines too, so error messages give the line's real position
    // in the list.
    int number = 0;
    for (const QString& raw : list.split(u'\n')) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        const QString where = QStringLiteral("line %1 (%2): ").arg(number).arg(line);
        // The line is trimmed and non-empty at this point, so `parts` always has a first element.
        const auto chord = ChordSymbol::parse(parts[0]);
        if (!chord || (parts.size() != 1 && parts.size() != 3)) {
            *error = where + "not a chord name of the bank vocabulary";
            return false;
        }
        // Duplicates are checked by spelling only; different spellings of the same chord are
        // allowed and share one fingering through `pinned`.
        if (names.contains(parts[0])) {
            *error = where + "the name appears twice";
            return false;
        }
        names.insert(parts[0]);
        if (parts.size() == 3) {
            bool ok = false;
            const int base = parts[2].toInt(&ok);
            if (!pinPattern.match(parts[1]).hasMatch() || !ok || base < 1 || base > 20) {
                *error = where + "a pinned fingering is six digits 0 to 6 and a base fret 1 to 20";
                return false;
            }
            // Keyed by identity, so a pin applies to every spelling of that chord, and a later pin
            // for the same chord replaces an earlier one.
            pinned.insert(chord->identity(), {parts[1], base});
        }
        lines.append({number, parts[0], *chord});
    }

    const FingeringGenerator generator(instrument);
    // Four columns and one row per chord, plus row 0 for the header that setDeliveredLayout fills.
    StringTable result(4, int(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // An unpinned chord gets a default BankFingering whose value is empty, which sends it to
        // the generator.
        std::optional<BankFingering> fingering = pinned.value(line.chord.identity());
        if (fingering->value.isEmpty()) {
            const auto frets = generator.voice(line.chord);
            if (!frets) {
                *error = QStringLiteral("line %1 (%2): no fingering found")
                             .arg(line.number)
                             .arg(line.name);
                return false;
            }
            fingering = generator.encode(*frets);
        }
        // Same column contents as ChordBank::writeRow: group letter, name, fingering and base
        // fret.
        result.setCell(0, i + 1, line.name.left(1));
        result.setCell(1, i + 1, line.name);
        result.setCell(2, i + 1, fingering->value);
        result.setCell(3, i + 1, QString::number(fingering->baseFret));
    }
    setDeliveredLayout(instrument, result);
    *table = std::move(result);
    return true;
}

} // namespace ChordBankBuilder
