// db dump|build|check: song database files (and any other grid file, such as a chord bank).
#include "cli/CliCommand.h"
#include "database/DatabaseUpgrade.h"
#include "database/GridFile.h"
#include "database/GridHeader.h"
#include "database/SongDatabase.h"
#include "database/SongSearch.h"
#include "database/TableJson.h"
#include "platform/StringTable.h"

#include <QFile>
#include <cstdio>
#include <QFileInfo>
#include <optional>

namespace {

// The header is loaded with the table so the JSON carries it, and db build can write it back.
int dump(const QStringList& args, const QCommandLineParser&) {
    StringTable table;
    GridHeader header;
    QString error;
    if (!GridFile::load(args[0], &table, &error, &header))
        return printError(error);
    printOut(QString::fromUtf8(TableJson::dump(table, header)));
    return 0;
}

// Errors from the JSON step are prefixed with the input path. Read and save errors are printed as
// GridFile reports them.
int build(const QStringList& args, const QCommandLineParser&) {
    QByteArray json;
    QString error;
    if (!GridFile::readWholeFile(args[0], &json, &error))
        return printError(error);
    StringTable table;
    GridHeader header;
    if (!TableJson::build(json, &table, &header, &error))
        return printError(args[0] + ": " + error);
    if (!GridFile::save(args[1], table, &error, &header))
        return printError(error);
    return 0;
}

// OpravVerziDatabaze runs on a copy, so the report shows what an upgrade would do while `table`
// keeps its loaded columns for comparison.
QString upgradeDescription(const QString& marker, const StringTable& table) {
    StringTable copy = table;
    const DatabaseUpgradeResult result = OpravVerziDatabaze(marker, copy);
    if (result.upgraded) {
        return QString("upgrade: %1 -> %2 columns, new IDPlayList values for songs without one")
            .arg(table.columnCount())
            .arg(copy.columnCount());
    }
    // Nothing was upgraded, but the marker is not the current version: an old marker on a table
    // that already has the columns.
    if (result.version != DatabaseVersion::Current)
        return QString("upgrade: none (the marker names an older layout, but the table already "
                       "has %1 columns)")
            .arg(table.columnCount());
    return QStringLiteral("upgrade: none (current layout)");
}

int check(const QStringList& args, const QCommandLineParser&) {
    // The absolute path is used both in the messages and for LoadDatabaseCheck.
    const QString path = QFileInfo(args[0]).absoluteFilePath();
    if (!QFileInfo(path).isFile())
        return printError("No such file: " + path);
    if (!LoadDatabaseCheck(path))
        return 1; // the check printed its message
    StringTable table;
    QString error;
    QVector<GridReader::InvalidText> invalidTexts;
    if (!GridFile::load(path, &table, &error, nullptr, &invalidTexts))
        return printError(error);
    // An empty table gives an empty marker rather than reading cell (0, 0) out of range.
    const QString marker = table.rowCount() > 0 && table.columnCount() > 0 ? table.cell(0, 0) : "";
    // The song count leaves out row 0, and qMax keeps an empty table at 0 instead of -1.
    printOut(QString("file: %1\ncolumns: %2\nsongs: %3\nmarker: %4 (version number %5)\n%6\n")
                 .arg(path)
                 .arg(table.columnCount())
                 .arg(qMax(0, table.rowCount() - 1))
                 .arg(marker)
                 .arg(databaseVersionNumber(marker))
                 .arg(upgradeDescription(marker, table)));
    // Such cells load with replacement characters, and a save would keep those for good.
    for (const GridReader::InvalidText& cell : invalidTexts)
        std::fprintf(stderr, "%s\n",
                     qPrintable(QString("invalid UTF-8: song row %1 (ID %2), column %3 (%4), "
                                        "offset %5")
                                    .arg(cell.row)
                                    .arg(table.cell(0, cell.row))
                                    .arg(cell.column)
                                    .arg(cell.column < SongColumnCount
                                             ? SongDatabase::headerName(SongColumn(cell.column))
                                             : QString("?"))
                                    .arg(cell.offset)));
    // The report goes to stdout either way, but any cell with invalid UTF-8 makes the exit status
    // 1.
    return invalidTexts.isEmpty() ? 0 : 1;
}

// The search bar's fields by name.
std::optional<SongSearch::Field> fieldNamed(const QString& name) {
    using F = SongSearch::Field;
    // "text" searches the DB column as song text. "all" passes -1 as its column because it covers
    // every column.
    if (name == "text")
        return F{F::SongText, column(SongColumn::DB)};
    if (name == "all")
        return F{F::AllColumns, -1};
    const std::pair<const char*, SongColumn> columns[] = {{"name", SongColumn::Name},
                                                          {"artist", SongColumn::Artist},
                                                          {"group", SongColumn::List},
                                                          {"note", SongColumn::Note}};
    for (const auto& [key, c] : columns)
        if (name == QLatin1String(key))
            return F{F::Column, column(c)};
    // An unknown name gives nothing, and search turns that into its error message.
    return std::nullopt;
}

int search(const QStringList& args, const QCommandLineParser& parser) {
    // Without --field the option's default "all" is used.
    const std::optional<SongSearch::Field> field = fieldNamed(parser.value("field"));
    if (!field)
        return printError("Unknown field: " + parser.value("field") +
                          " (use text, name, artist, group, note or all)");
    const QString query = parser.value("query");
    // An empty value covers both --query "" and no --query at all.
    if (query.isEmpty())
        return printError("No search text: give --query TEXT");
    StringTable table;
    QString error;
    if (!GridFile::load(args[0], &table, &error))
        return printError(error);
    const QStringList ids = SongSearch::matchingIds(table, query, *field);
    for (const QString& id : ids)
        printOut(id + u'\n');
    // With no match nothing is printed and the status is 1, so scripts can test the result.
    return ids.isEmpty() ? 1 : 0;
}

} // namespace

// Each entry has equal minimum and maximum argument counts, so each command takes an exact number
// of arguments.
QList<CliCommand> dbCommands() {
    return {
        {"db",
         "dump",
         "Prints a database (or any grid file) as JSON.",
         {"FILE: the .db2 file"},
         {},
         1,
         1,
         dump},
        {"db",
         "build",
         "Writes a database from JSON in the form that db dump prints.",
         {"JSON: the JSON file", "OUT: the .db2 file to write"},
         {},
         2,
         2,
         build},
        {"db",
         "check",
         "Runs the validity test and the reader, and tells what an upgrade would do.",
         {"FILE: the .db2 file"},
         {},
         1,
         1,
         check},
        {"db",
         "search",
         "Prints the IDs of the songs where the text is found, one a line, as the search bar "
         "finds them: ignoring case, song texts without their chords. Exit status 1 when "
         "nothing matches.",
         {"DATABASE: the .db2 file"},
         {QCommandLineOption("field", "Where to look: text, name, artist, group, note or all.",
                             "FIELD", "all"),
          QCommandLineOption("query", "The text to look for.", "TEXT")},
         1,
         1,
         search},
    };
}
