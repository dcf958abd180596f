/*
 * Converts the timing list between its stored text and rows, and checks, clamps, cleans and
 * formats the times of single lines.
 */
#include "karaoke/KaraokeTimings.h"

#include <algorithm>

namespace KaraokeTimings {

QStringList parse(const QString& stored) {
    QStringList rows;
    if (stored.isEmpty())
        return rows;
    qsizetype start = 0;
    const qsizetype n = stored.size();
    // Example: "a\r\nb\rc\n" gives a, b, c, because CR LF counts as one break. "a\n\nb" keeps the
    // empty middle row.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = stored.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        rows << stored.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && stored.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break is a row; the break that ends the text adds none.
    if (start < n)
        rows << stored.mid(start);
    return rows;
}

QString format(const QStringList& rows) {
    QString out;
    // parse ignores this final CR LF, so it reads back the same rows.
    for (const QString& row : rows)
        out += row + QStringLiteral("\r\n");
    return out;
}

QStringList defaults(int lines) {
    return QStringList(std::max(0, lines), QString::number(defaultMs));
}

bool isValid(const QString& cell) {
    return !cell.isEmpty() &&
           std::all_of(cell.begin(), cell.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int runMs(const QString& cell) {
    bool ok = false;
    const qlonglong value = cell.toLongLong(&ok);
    // toLongLong fails past 64 bits, for example with twenty digits, which then runs 1000 ms.
    // After the clamp, "50" runs 100 ms and "900000" runs 600000 ms.
    const qlonglong ms = ok ? value : 1000;
    return int(std::clamp<qlonglong>(ms, shortestMs, longestMs));
}

QString digitsOnly(const QString& typed) {
    QString out;
    for (QChar c : typed)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

QString clockText(qint64 ms) {
    ms = std::max<qint64>(0, ms);
    // Works in hundredths: 83456 ms is 8345 cs, shown as 01:23.45. Minutes do not wrap at 60.
    const qint64 centis = ms / 10;
    return QString::asprintf("%02lld:%02lld.%02lld", centis / 6000, (centis / 100) % 60,
                             centis % 100);
}

} // namespace KaraokeTimings
