// lyravox-cli render: one song of a database rendered as the song view shows it.
#include "cli/CliCommand.h"
#include "cli/CliDatabase.h"
#include "cli/CliLooks.h"
#include "database/SongDatabase.h"
#include "print/Paginator.h"
#include "settings/LanguageTable.h"
#include "settings/LookKeys.h"
#include "settings/ProtectedIni.h"
#include "songtext/Transposer.h"
#include "view/DocumentExport.h"
#include "view/RenderLooks.h"
#include "view/RenderSources.h"
#include "view/RenderTexts.h"
#include "view/SongRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextDocument>
#include <memory>

namespace {

// Why the picture of a "<Picture:" tag cannot be shown, in words for the command line; empty
// when it can. The song view only says that the file does not exist.
QString pictureProblem(const QString& programFolder, const QString& tagPath) {
    QString relative = tagPath.trimmed();
    relative.replace(u'\\', u'/');
    const QString folder = QDir::cleanPath(programFolder + "/IMAGE");
    const QString path = QDir::cleanPath(folder + "/" + relative);
    if (relative.isEmpty())
        return QStringLiteral("names no file");
    if (QDir::isAbsolutePath(relative) || !path.startsWith(folder + "/"))
        return QStringLiteral("is refused: pictures are taken only from the folder %1")
            .arg(QDir::toNativeSeparators(folder));
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("does not exist: %1").arg(QDir::toNativeSeparators(path));
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty() || !info.canonicalFilePath().startsWith(canonicalFolder + "/"))
        return QStringLiteral("is refused: it links to a file outside the folder %1")
            .arg(QDir::toNativeSeparators(folder));
    if (!info.isFile() || QImageReader(path).read().isNull())
        return QStringLiteral("is no picture that can be read: %1")
            .arg(QDir::toNativeSeparators(path));
    return QString();
}

// The picture tags of a song text whose picture is not shown, each with its reason.
QStringList pictureProblems(const QString& programFolder, const QString& songText) {
    static const QRegularExpression tag(QStringLiteral("<Picture:([^>]*)>"));
    QStringList problems;
    for (auto it = tag.globalMatch(songText); it.hasNext();) {
        const QString path = it.next().captured(1);
        const QString problem = pictureProblem(programFolder, path);
        if (!problem.isEmpty())
            problems.append(QStringLiteral("Picture \"%1\" %2.").arg(path, problem));
    }
    return problems;
}

int render(const QStringList& arguments, const QCommandLineParser& parser) {
    const QString database = arguments[0];
    const std::optional<QStringList> record = loadCliSong(database, parser);
    if (!record)
        return 1;
    QString error;
    int steps = 0;
    if (parser.isSet("steps")) {
        bool ok = false;
        steps = parser.value("steps").toInt(&ok);
        if (!ok)
            return printError("--steps needs a whole number of semitones (negative: down).");
    }
    const std::optional<CliRenderSetup> setup = cliRenderSetup(parser, database, &error);
    if (!setup)
        return printError(error);
    const QString& programFolder = setup->programFolder;
    if (!parser.isSet("out"))
        return printError("--out FILE is required (.pdf, .png, .html or .rtf).");

    RenderInput input;
    input.record = *record;
    input.look = setup->look;
    input.batch = parser.isSet("batch");
    input.key.capoAllowed = !parser.isSet("no-capo");
    input.programFolder = programFolder;
    const ImageFolderPictures pictures(programFolder);
    input.songPictures = &pictures;
    if (steps != 0) {
        // As the key box does: the song's own key moved by the steps, then shown in that key.
        const int own = keyNumber(Najdi1(input.record.value(column(SongColumn::DB))),
                                  input.settings.transposition);
        input.key.mode = 1;
        input.key.keyIndex = (((own < 0 ? 0 : own) + steps) % 12 + 12) % 12;
    }
    const RenderResult result = renderSong(input);
    // Picture notices say here what is wrong with each picture instead of the song view's
    // "does not exist".
    const QStringList problems =
        input.look.flag(LookKeys::check(9))
            ? pictureProblems(programFolder, input.record.value(column(SongColumn::DB)))
            : QStringList();
    for (const QString& problem : problems)
        printError(problem);
    if (!result.statusText().isEmpty() &&
        !(problems.size() > 0 && result.statusText().endsWith(NM(RenderText::PictureMissing))))
        printError(result.statusText());
    const QColor background = toQColor(input.look.color(QStringLiteral("Color2Color")));
    // Batch rendering ends the heading with the contents marker the book reads; a single song
    // written out has no contents, so the marker goes as the book's pages drop it.
    const std::unique_ptr<QTextDocument> shown =
        input.batch ? markerFreeCopy(*result.document) : nullptr;
    if (!DocumentExport::write(shown ? *shown : *result.document, background, parser.value("out"),
                               &error))
        return printError(error);
    return 0;
}

} // namespace

QList<CliCommand> renderCommands() {
    return {
        {"render",
         "",
         "Renders one song as the song view shows it, written by the extension of --out: .pdf "
         "(one page as tall as the song, vector text), .png, .html (pictures embedded in the file "
         "as "
         "PNG data) or .rtf (pictures as PNG).",
         {"DATABASE: the song database (.db2)"},
         {{"id", "The song's Id (column 0).", "N"},
          {"look", "A built-in look ZP1 to ZP6 (default ZP1), a look file, or a look in LYRAVOX.",
           "NAME|FILE"},
          {"steps", "Transpose by semitones, as the key box does.", "N"},
          {"no-capo", "Show the chords as written, without the capo."},
          {"batch", "Render as for printing: heading always shown, page breaks kept."},
          {"program-folder", ProgramFolderHelp, "DIR"},
          cliLanguageOption(),
          {"out", "The output file.", "FILE"}},
         1,
         1,
         render},
    };
}
