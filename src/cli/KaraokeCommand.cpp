// lyravox-cli karaoke: a song's rendered lines with the times at which karaoke lights them, as
// the karaoke page pairs the stored timing list with the lines (a lyrics file with times).
#include "cli/CliCommand.h"
#include "cli/CliDatabase.h"
#include "cli/CliLooks.h"
#include "database/SongDatabase.h"
#include "karaoke/KaraokeTimings.h"
#include "view/RenderSources.h"
#include "view/SongRenderer.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// The song is loaded before the setup, so a missing --id or an unknown Id is reported before any
// look or folder error.
int runKaraoke(const QStringList& arguments, const QCommandLineParser& parser) {
    const QString database = arguments[0];
    const std::optional<QStringList> record = loadCliSong(database, parser);
    if (!record)
        return 1;
    QString error;
    const std::optional<CliRenderSetup> setup = cliRenderSetup(parser, database, &error);
    if (!setup)
        return printError(error);
    RenderInput input;
    input.record = *record;
    input.look = setup->look;
    input.programFolder = setup->programFolder;
    // `pictures` lives on this stack frame and `input` keeps only its address, so it has to
    // outlive renderSong.
    const ImageFolderPictures pictures(setup->programFolder);
    input.songPictures = &pictures;
    const RenderResult result = renderSong(input);
    // The reference points into `result`, which stays alive until the function returns.
    const QTextDocument& document = *result.document;

    const QString stored = record->value(column(SongColumn::Karaoke));
    // With no stored list, the defaults are sized to the rendered document's block count, one time
    // per line.
    const QStringList times = stored.isEmpty() ? KaraokeTimings::defaults(document.blockCount())
                                               : KaraokeTimings::parse(stored);
    // Line 0 lights 100 ms after the start; each line stays lit for its own time.
    qint64 at = 100;
    QString out;
    QTextBlock block = document.firstBlock();
    // The loop stops at whichever runs out first, the times or the blocks, and drops the rest of
    // the other without notice.
    for (int i = 0; i < times.size() && block.isValid(); ++i, block = block.next()) {
        // The lines gathered so far are printed before the error, so the output stops at the first
        // bad time and the status is 1.
        if (!KaraokeTimings::isValid(times[i])) {
            printText(out);
            return printError(QString("Line %1 has no valid time (\"%2\"): karaoke stops there.")
                                  .arg(i + 1)
                                  .arg(times[i]));
        }
        out += KaraokeTimings::clockText(at) + u'\t' + block.text() + u'\n';
        at += KaraokeTimings::runMs(times[i]);
    }
    printText(out);
    return 0;
}

} // namespace

QList<CliCommand> karaokeCommands() {
    // The verb stays empty, so this is the single-word command "karaoke".
    CliCommand karaoke;
    karaoke.group = "karaoke";
    karaoke.description = "Prints a song's rendered lines with the times karaoke lights them "
                          "(mm:ss.cc, a tab, the line), from its stored timing list or the "
                          "default 3 s a line.";
    karaoke.arguments = {"DATABASE: the song database (.db2)"};
    karaoke.options = {
        {"id", "The song's Id (column 0).", "N"},
        {"look", "A built-in look ZP1 to ZP6 (default ZP1), a look file, or a look in LYRAVOX.",
         "NAME|FILE"},
        {"program-folder", ProgramFolderHelp, "DIR"},
        cliLanguageOption(),
    };
    karaoke.minArguments = 1;
    karaoke.maxArguments = 1;
    karaoke.run = runKaraoke;
    return {karaoke};
}
