/*
 * Parses a single trimmed line into a ChordPro directive. The line must be wrapped in braces, and
 * the name is the first run of characters that are neither spaces nor colons. canonicalName
 * lowercases the name and spells out short forms through a fixed table. The argument after an
 * optional colon is trimmed, except for "x_lyravox_" directives, which lose only the colon and one
 * space. isMapped tests the canonical name against a fixed set.
 */
#include "exchange/ChordProDirective.h"

#include <QHash>
#include <QSet>

namespace {

QString canonicalName(const QString& name) {
    static const QHash<QString, QString> shortForms{
        {"t", "title"},           {"st", "subtitle"},        {"c", "comment"},
        {"ci", "comment_italic"}, {"cb", "comment_box"},     {"soc", "start_of_chorus"},
        {"eoc", "end_of_chorus"}, {"sov", "start_of_verse"}, {"eov", "end_of_verse"},
        {"sot", "start_of_tab"},  {"eot", "end_of_tab"},     {"sog", "start_of_grid"},
        {"eog", "end_of_grid"},   {"np", "new_page"},        {"ns", "new_song"}};
    const QString lower = name.toLower();
    // Names not in the table come back lower-cased as written, so "SOC" gives "start_of_chorus"
    // and "Artist" gives "artist".
    return shortForms.value(lower, lower);
}

} // namespace

std::optional<ChordProDirective> ChordProDirective::parse(const QString& line) {
    const QString trimmed = line.trimmed();
    // "{}" passes this test but then has no name and is rejected below.
    if (trimmed.size() < 2 || !trimmed.startsWith(u'{') || !trimmed.endsWith(u'}'))
        return std::nullopt;
    const QString inner = trimmed.mid(1, trimmed.size() - 2);
    qsizetype nameStart = 0;
    while (nameStart < inner.size() && inner[nameStart].isSpace())
        ++nameStart;
    qsizetype nameEnd = nameStart;
    // The name stops at a colon or a space, so "{title:Song}" and "{title Song}" both give
    // "title".
    while (nameEnd < inner.size() && inner[nameEnd] != u':' && !inner[nameEnd].isSpace())
        ++nameEnd;
    if (nameEnd == nameStart)
        return std::nullopt;
    ChordProDirective directive;
    directive.line = trimmed;
    directive.written = inner.mid(nameStart, nameEnd - nameStart);
    directive.name = canonicalName(directive.written);
    QString rest = inner.mid(nameEnd);
    // The test uses the canonical, lower-case name, so any capitalisation of the prefix is
    // matched.
    if (directive.name.startsWith(u"x_lyravox_")) {
        // The program's own directives carry a song-text line exactly: only the ": " the
        // writer puts before it is taken off.
        if (rest.startsWith(u':'))
            rest.remove(0, 1);
        if (rest.startsWith(u' '))
            rest.remove(0, 1);
        directive.argument = rest;
        return directive;
    }
    // "{title : My Song }" leaves " : My Song "; trimming, dropping the colon and trimming again
    // gives "My Song".
    rest = rest.trimmed();
    if (rest.startsWith(u':'))
        rest = rest.mid(1).trimmed();
    directive.argument = rest;
    return directive;
}

bool ChordProDirective::isMapped() const {
    static const QSet<QString> mapped{
        "title",           "subtitle",        "artist",         "key",          "capo",
        "tempo",           "comment",         "comment_italic", "comment_box",  "highlight",
        "start_of_chorus", "end_of_chorus",   "start_of_verse", "end_of_verse", "chorus",
        "start_of_tab",    "end_of_tab",      "start_of_grid",  "end_of_grid",  "new_page",
        "new_song",        "x_lyravox_line",  "x_lyravox_text", "x_lyravox_title",
        "x_lyravox_artist"};
    // The lookup uses the canonical name, so short forms such as "c" count as mapped.
    return mapped.contains(name);
}
