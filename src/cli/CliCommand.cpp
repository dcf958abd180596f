#include "cli/CliCommand.h"

#include "database/GridFile.h"
#include "database/SongDatabase.h"
#include "platform/Dialogs.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"

#include <QFileInfo>
#include <QHash>
#include <cstdio>

namespace {

// Prints every message to stderr without a caption and counts them.
class CliDialogs final : public HeadlessDialogs {
public:
    int count = 0;
    void message(const QString&, const QString& text, MsgType) override {
        ++count;
        printError(text);
    }
};

CliDialogs dialogs;

} // namespace

void printOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void printText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    printOut(text);
}

int printError(const QString& text) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    return 1;
}

int shownMessageCount() {
    return dialogs.count;
}

void installCliDialogs() {
    Dialogs::install(&dialogs);
}

QCommandLineOption cliLanguageOption() {
    return {"language", "Language of the messages and texts: czech or english.", "NAME", "english"};
}

std::unique_ptr<LanguageTable> installCliLanguage(const QCommandLineParser& parser) {
    const QString language = parser.value("language").toUpper();
    std::unique_ptr<LanguageTable> table = installBuiltInLanguage(language);
    if (!table)
        printError("Unknown language: " + parser.value("language"));
    return table;
}

std::optional<QStringList> loadCliSong(const QString& path, const QCommandLineParser& parser) {
    if (!parser.isSet("id")) {
        printError("--id is required: the song's Id (column 0).");
        return std::nullopt;
    }
    StringTable songs;
    if (!loadCliDatabase(path, &songs))
        return std::nullopt;
    const QString id = parser.value("id").trimmed();
    for (int r = 1; r < songs.rowCount(); ++r)
        if (songs.cell(column(SongColumn::Id), r).trimmed() == id)
            return songs.row(r);
    printError(QString("No song with Id %1 in %2.").arg(id, path));
    return std::nullopt;
}

std::optional<QList<int>> chosenSongRows(const StringTable& songs, const QCommandLineParser& parser,
                                         QString* error) {
    if (parser.isSet("all") == parser.isSet("ids")) {
        *error = "Choose the songs with either --ids 1,5,7 or --all.";
        return std::nullopt;
    }
    QList<int> rows;
    if (parser.isSet("all")) {
        for (int r = 1; r < songs.rowCount(); ++r)
            rows.append(r);
    } else {
        // The first row of an ID, as a search from the top finds it.
        QHash<QString, int> rowOfId;
        for (int r = songs.rowCount() - 1; r >= 1; --r)
            rowOfId.insert(songs.cell(column(SongColumn::Id), r).trimmed(), r);
        for (const QString& id : parser.value("ids").split(u',', Qt::SkipEmptyParts)) {
            const int row = rowOfId.value(id.trimmed(), -1);
            if (row < 0) {
                *error = QString("No song with Id %1.").arg(id.trimmed());
                return std::nullopt;
            }
            rows.append(row);
        }
    }
    if (rows.isEmpty()) {
        *error = "No songs chosen.";
        return std::nullopt;
    }
    return rows;
}

bool loadCliDatabase(const QString& path, StringTable* songs) {
    if (!QFileInfo(path).isFile()) {
        printError("No such database: " + path);
        return false;
    }
    QString error;
    if (!GridFile::load(path, songs, &error)) {
        printError("Cannot read the database " + path + ": " + error);
        return false;
    }
    return true;
}
