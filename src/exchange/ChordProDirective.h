#pragma once
// One ChordPro directive line, "{name: argument}" or "{name argument}": its canonical name (short
// forms such as "t", "soc" or "c" spelt out, lower case) and its argument.

#include <QString>
#include <optional>

struct ChordProDirective {
    QString name;     // canonical name, lower case
    QString written;  // the name as written in the file
    QString argument; // trimmed; for the program's own "x_lyravox_" directives kept exactly
    QString line;     // the whole directive as written (trimmed line)

    // Whether the reader maps the directive to a field or to markup (otherwise it is kept as
    // hidden text).
    bool isMapped() const;

    // The directive of a line, or nothing when the line is not one.
    static std::optional<ChordProDirective> parse(const QString& line);
};
