/*
 * Turns a plain chord sheet into the program's song text and a database record. readSong drops
 * leading blank lines, may take a title and artist from the first line, and passes the rest to
 * toSongText. toSongText normalises line breaks, expands tabs and trims trailing blanks, then
 * walks the lines. A heading becomes a label held for the next non-blank line; a chord line is
 * merged into the lyric line below it, or else bracketed where it stands. Chord lines are
 * recognised through tokens and the chord and bar patterns.
 */
#include "exchange/ChordSheet.h"

#include "database/SongDatabase.h"
#include "exchange/ChordProDatabase.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace ChordSheet {

namespace {

const QRegularExpression& chordPattern() {
    // Root (English, German or Czech spelling), suffix, optional bass; the suffix vocabulary is
    // what chord sheets use. Anchored so a word such as "Am" with more letters ("Amen") fails.
    static const QRegularExpression pattern(
        QStringLiteral("^\\(?[A-H](?:#|b|is|es|s)?"
                       "(?:m|mi|min|maj|M|dim|aug|sus|add|no|omit|[0-9]|\\+|-|#|b|°|ø|Δ|\\(|\\))*"
                       "(?:/[A-H](?:#|b|is|es|s)?)?\\)?$"));
    return pattern;
}

const QRegularExpression& barPattern() {
    // Tokens that are neither chords nor lyrics: runs of "|", "/", "-" or ".", repeat counts such
    // as "x2", "2x" or "(3x)", and "%". A line of these alone is not a chord line, because
    // isChordLine also needs at least one chord.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:\\|+|\\|:|:\\||/+|-+|\\.+|[x×][0-9]+|\\(?[0-9]+[x×]\\)?|%)$"));
    return pattern;
}

QString expandTabs(const QString& line) {
    if (!line.contains(u'\t'))
        return line;
    QString result;
    for (const QChar c : line) {
        // The result already holds the expanded text, so its length is the current column; a tab
        // pads to the next multiple of 8, e.g. "Am\tC" gives "Am" plus 6 spaces, putting "C" at
        // column 8.
        if (c == u'\t')
            result += QString(8 - result.size() % 8, u' ');
        else
            result += c;
    }
    return result;
}

// `column` is the index in the line where a run without whitespace starts.
struct Token {
    qsizetype column;
    QString text;
};

// Columns count characters of the given string, so chords and lyrics line up only if tabs were
// expanded first, as toSongText does.
QList<Token> tokens(const QString& line) {
    QList<Token> result;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i].isSpace())
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !line[i].isSpace())
            ++i;
        if (i > start)
            result.append({start, line.mid(start, i - start)});
    }
    return result;
}

// The label of a section heading, or nothing; `rest` receives the text after the heading.
QString headingLabel(const QString& line, QString* rest) {
    // Four forms: a word with an optional number and then ":", "." or ")"; a bracketed word such
    // as "[Chorus 2]"; a number with "." or ")" and then text; or a number with a dot alone. For
    // example, "Verse 1: Hello" gives label "1" and rest "Hello", "Ref:" gives "R", and "2." gives
    // "2" with no rest.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*\\[?(verse|sloka|strofa|chorus|refrain|ref|refr[ée]n|r|bridge|"
                       "most|intro|outro|solo|coda|pre-chorus|v|c|b)\\s*([0-9]{0,2})\\.?\\]?"
                       "\\s*[:.)]\\s*(.*)$|"
                       "^\\s*\\[(verse|sloka|chorus|refrain|ref|bridge|intro|outro|solo)"
                       "\\s*([0-9]{0,2})\\]\\s*(.*)$|"
                       "^\\s*([0-9]{1,2})[.)]\\s+(.*)$|^\\s*([0-9]{1,2})\\.\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch())
        return {};
    QString word, number;
    if (m.capturedLength(1) > 0) {
        word = m.captured(1).toLower();
        number = m.captured(2);
        *rest = m.captured(3);
    } else if (m.capturedLength(4) > 0) {
        word = m.captured(4).toLower();
        number = m.captured(5);
        *rest = m.captured(6);
    } else if (m.capturedLength(7) > 0) {
        number = m.captured(7);
        *rest = m.captured(8);
    } else {
        number = m.captured(9);
        rest->clear();
    }
    // "R:" and "C:" at a line start could also be lyrics ("C: ..." is rare): a single letter
    // counts only with the colon, which the pattern requires.
    if (word.isEmpty() || word == u"verse" || word == u"sloka" || word == u"strofa" || word == u"v")
        return number.isEmpty() ? QStringLiteral("V") : number;
    if (word == u"chorus" || word == u"refrain" || word == u"ref" || word.startsWith(u"refr") ||
        word == u"r" || word == u"c")
        return QStringLiteral("R") + number;
    if (word == u"bridge" || word == u"most" || word == u"b")
        return QStringLiteral("B") + number;
    // The remaining words (intro, outro, solo, coda, pre-chorus) are capitalised, so "solo 2:"
    // gives "Solo2".
    QString label = word;
    label[0] = label[0].toUpper();
    return label + number;
}

// A chord line's chords put into the lyric line at their columns.
QString merge(const QList<Token>& chords, QString lyrics) {
    // Working right to left keeps the columns of earlier chords valid after each insertion.
    // Example: "C" at 0 and "G" at 6 over "Hello" pads the lyrics to "Hello " and gives "[C]Hello
    // [G]".
    for (qsizetype i = chords.size() - 1; i >= 0; --i) {
        const Token& chord = chords[i];
        if (!isChord(chord.text))
            continue; // bar marks above lyrics only align the chords
        if (chord.column > lyrics.size())
            lyrics += QString(chord.column - lyrics.size(), u' ');
        lyrics.insert(chord.column, "[" + chord.text + "]");
    }
    return lyrics;
}

// A line of chords alone: each chord in brackets, the spacing kept.
QString chordsOnly(const QString& line, const QList<Token>& chords) {
    QString result = line;
    // Right to left for the same reason; bar marks and spacing stay as they are, so "C  |  G"
    // becomes "[C]  |  [G]".
    for (qsizetype i = chords.size() - 1; i >= 0; --i)
        if (isChord(chords[i].text))
            result.replace(chords[i].column, chords[i].text.size(), "[" + chords[i].text + "]");
    return result;
}

} // namespace

bool isChord(QStringView token) {
    if (token == u"N.C." || token == u"NC" || token == u"N.C")
        return true;
    return chordPattern().match(token).hasMatch();
}

bool isChordLine(const QString& line) {
    // A blank line has no tokens and so is not a chord line; a single token that is neither a
    // chord nor a bar mark rejects the line.
    bool chord = false;
    for (const Token& token : tokens(expandTabs(line))) {
        if (isChord(token.text))
            chord = true;
        else if (!barPattern().match(token.text).hasMatch())
            return false;
    }
    return chord;
}

bool isChordSheet(const QString& text) {
    // True at the first non-blank line after a chord line that is not itself chords; a blank line
    // in between resets this.
    bool chordsAbove = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString current = line.toString();
        const bool chords = isChordLine(current);
        if (chordsAbove && !chords && !current.trimmed().isEmpty())
            return true;
        chordsAbove = chords;
    }
    return false;
}

QString toSongText(const QString& sheet) {
    QString normalised = sheet;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A lone CR also counts as a line break.
    normalised.replace(u'\r', u'\n');
    QStringList lines = normalised.split(u'\n');
    for (QString& line : lines) {
        line = expandTabs(line);
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
    }
    // Drops the one empty entry that a final line break leaves.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList out;
    QString pendingLabel;
    // A pending label goes onto the first non-blank line written; blank lines pass through without
    // it.
    const auto put = [&](const QString& line) {
        if (!pendingLabel.isEmpty() && !line.trimmed().isEmpty()) {
            out.append("<Label:" + pendingLabel + ">" + line);
            pendingLabel.clear();
        } else {
            out.append(line);
        }
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        QString rest;
        // A chord line is never read as a heading, so a line holding only "C" stays chords.
        const QString label = isChordLine(line) ? QString() : headingLabel(line, &rest);
        if (!label.isEmpty()) {
            if (rest.trimmed().isEmpty()) {
                pendingLabel = label;
            } else {
                // The label goes straight onto the heading's own text, e.g. "R: Sing along"
                // becomes "<Label:R>Sing along".
                pendingLabel = label;
                put(rest);
            }
            continue;
        }
        if (isChordLine(line)) {
            const QList<Token> chords = tokens(line);
            // Merging needs a non-blank, non-chord next line that is not a heading either; that
            // line is then consumed by the ++i.
            const bool lyricsFollow = i + 1 < lines.size() && !lines[i + 1].trimmed().isEmpty() &&
                                      !isChordLine(lines[i + 1]);
            QString nextRest;
            if (lyricsFollow && headingLabel(lines[i + 1], &nextRest).isEmpty()) {
                put(merge(chords, lines[i + 1]));
                ++i;
            } else {
                put(chordsOnly(line, chords));
            }
            continue;
        }
        put(line);
    }
    // Lines are joined and ended with CR LF; with no lines the result is empty.
    return out.isEmpty() ? QString() : out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

Song readSong(const QString& sheet, const QString& fallbackName) {
    QString text = sheet;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    Song song;
    song.name = fallbackName;
    // A title line needs a blank line after it and must not be chords or a heading; both lines are
    // removed when it is taken.
    if (lines.size() >= 2 && lines[1].trimmed().isEmpty() && !isChordLine(lines[0])) {
        QString rest;
        if (headingLabel(lines[0], &rest).isEmpty()) {
            const QString title = lines[0].trimmed();
            // Only " - " with spaces splits the title; requiring dash > 0 keeps a line that starts
            // with " - " whole.
            const qsizetype dash = title.indexOf(QStringLiteral(" - "));
            song.name = dash > 0 ? title.left(dash).trimmed() : title;
            if (dash > 0)
                song.artist = title.mid(dash + 3).trimmed();
            lines.remove(0, 2);
        }
    }
    song.text = toSongText(lines.join(u'\n'));
    return song;
}

QStringList songRecord(const Song& song) {
    // Every column starts empty; the new song gets fixed defaults (tempo 100, capo, evaluation and
    // Sloupce 0) and goes to the imported-songs list.
    QStringList row(SongColumnCount);
    row[column(SongColumn::Name)] = ChordProDatabase::requiredField(song.name);
    row[column(SongColumn::Artist)] = ChordProDatabase::requiredField(song.artist);
    row[column(SongColumn::List)] = QString::fromLatin1(ChordProDatabase::ImportedSongList);
    row[column(SongColumn::Tempo)] = "100";
    row[column(SongColumn::DB)] = song.text;
    row[column(SongColumn::Capo)] = "0";
    row[column(SongColumn::Evaluation)] = "0";
    row[column(SongColumn::Sloupce)] = "0";
    return row;
}

} // namespace ChordSheet
