// lyravox-resgen: turns the readable sources in resources/ into the built-in resources.
//   lyravox-resgen encipher OUT IN.txt...  UTF-8 texts, joined in order -> CR LF, UTF-16LE,
//                                          enciphered
//   lyravox-resgen database IN.json OUT  JSON table -> song database file
//   lyravox-resgen chords INSTRUMENT IN.txt OUT  chord-name list -> chord bank file
#include "chords/ChordBankBuilder.h"
#include "chords/ChordInstrument.h"
#include "database/GridFile.h"
#include "database/GridHeader.h"
#include "database/TableJson.h"
#include "platform/StringTable.h"
#include "settings/Cipher.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

// Prints the message to stderr with the tool's name in front and returns 1, so every command can
// return its result as the exit code.
int fail(const QString& message) {
    std::fprintf(stderr, "lyravox-resgen: %s\n", qUtf8Printable(message));
    return 1;
}

// Gives nullopt only when the file cannot be opened; an empty file yields an empty byte array.
std::optional<QByteArray> readAll(const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return in.readAll();
}

// QSaveFile replaces the target only on commit, and the && chain commits only after a complete
// write, so a failed run leaves any earlier output file in place.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

int encipher(const QString& out, const QStringList& inputs) {
    QString text;
    for (const QString& in : inputs) {
        const auto bytes = readAll(in);
        if (!bytes)
            return fail("cannot read " + in);
        text += QString::fromUtf8(*bytes);
        // Each input that does not end with a newline gets one before the next file is appended,
        // so files never run together on one line; while nothing has been read yet, no newline is
        // added.
        if (!text.isEmpty() && !text.endsWith(u'\n'))
            text += u'\n';
    }
    // CR LF is first reduced to LF so that input already using CR LF does not come out as CR CR LF
    // in the next step.
    text.replace("\r\n", "\n");
    text.replace('\n', "\r\n");
    // The whole text is encoded as UTF-16LE and then enciphered with the settings password.
    const QByteArray cipher = Cipher::apply(Cipher::settingsPassword(), Cipher::utf16le(text));
    return writeAll(out, cipher) ? 0 : fail("cannot write " + out);
}

int database(const QString& in, const QString& out) {
    const auto bytes = readAll(in);
    if (!bytes)
        return fail("cannot read " + in);
    StringTable table;
    GridHeader header;
    QString error;
    // The JSON gives both the table and its header, and both are saved; build errors are prefixed
    // with the input path.
    if (!TableJson::build(*bytes, &table, &header, &error))
        return fail(in + ": " + error);
    if (!GridFile::save(out, table, &error, &header))
        return fail(error);
    return 0;
}

int chords(const QString& instrumentKey, const QString& in, const QString& out) {
    const ChordInstrument* instrument = ChordInstrument::byKey(instrumentKey);
    // The instrument is checked before the input file is read, so an unknown key fails without
    // touching any file.
    if (!instrument)
        return fail("unknown instrument " + instrumentKey);
    const auto bytes = readAll(in);
    if (!bytes)
        return fail("cannot read " + in);
    StringTable table;
    QString error;
    if (!ChordBankBuilder::build(*instrument, QString::fromUtf8(*bytes), &table, &error))
        return fail(in + ": " + error);
    if (!GridFile::save(out, table, &error))
        return fail(error);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // encipher needs at least one input after OUT, while database and chords need exact argument
    // counts; anything else prints the usage and exits with 1.
    if (args.size() >= 4 && args[1] == "encipher")
        return encipher(args[2], args.mid(3));
    if (args.size() == 4 && args[1] == "database")
        return database(args[2], args[3]);
    if (args.size() == 5 && args[1] == "chords")
        return chords(args[2], args[3], args[4]);
    return fail("usage: lyravox-resgen encipher OUT IN... | database IN OUT | "
                "chords INSTRUMENT IN OUT");
}
