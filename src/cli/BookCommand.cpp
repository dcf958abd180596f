// lyravox-cli book: songs of a database collected into a song book (pages, header, footer and
// contents as the print preview window makes them) and written as PDF or RTF.
#include "cli/CliCommand.h"
#include "cli/CliDatabase.h"
#include "cli/CliLooks.h"
#include "database/SongDatabase.h"
#include "platform/RtfWriter.h"
#include "print/BookCollector.h"
#include "print/BookDocument.h"
#include "print/BookPages.h"
#include "print/PageExport.h"
#include "print/Paginator.h"
#include "settings/ProtectedIni.h"
#include "view/RenderSources.h"

#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <cstdio>
#include <unistd.h>

namespace {

// Progress on a terminal only, so scripts reading stderr see just the messages.
class TerminalProgress : public BookCollectorHost {
public:
    // A carriage return rewrites the same terminal line for each song. The newline after the last
    // song lets later messages start on a fresh line.
    void songCollected(int done, int total) override {
        if (m_terminal)
            std::fprintf(stderr, "\rCollecting songs: %d of %d", done, total);
        if (m_terminal && done == total)
            std::fputc('\n', stderr);
    }
    bool abortRequested() override { return false; }

private:
    // The terminal test is made once, when the object is built.
    bool m_terminal = isatty(fileno(stderr)) != 0;
};

int book(const QStringList& arguments, const QCommandLineParser& parser) {
    const QString database = arguments[0];
    if (!parser.isSet("out"))
        return printError("--out FILE is required (.pdf or .rtf).");
    const QString out = parser.value("out");
    const QString suffix = QFileInfo(out).suffix().toLower();
    if (suffix != u"pdf" && suffix != u"rtf")
        return printError("Unknown output format \"" + suffix + "\": use .pdf or .rtf.");
    // The value is lower-cased, so "Alpha" is accepted. When the option is absent the value is
    // empty: that keeps the look's order and still prints the contents, since empty is not "none".
    const QString contents = parser.value("contents").toLower();
    if (parser.isSet("contents") && contents != u"alpha" && contents != u"page" &&
        contents != u"none")
        return printError("--contents takes alpha, page or none.");

    // On failure the command returns 1 without adding a message of its own.
    const auto chosen = loadChosenSongs(database, parser);
    if (!chosen)
        return 1;
    // The records follow the order of the chosen rows, which is the book order.
    QList<QStringList> records;
    for (int row : chosen->rows)
        records.append(chosen->songs.row(row));
    QString error;
    const std::optional<CliRenderSetup> setup = cliRenderSetup(parser, database, &error);
    if (!setup)
        return printError(error);
    const QString& programFolder = setup->programFolder;
    const Look& look = setup->look;

    BookInput input;
    input.look = look;
    input.setup = PageSetup::fromLook(look);
    input.ignoreNewPages = parser.isSet("ignore-new-pages");
    input.askWidth = false; // nobody to ask: wide songs are printed clipped, as after "Ignore"
    input.programFolder = programFolder;
    // input keeps only a pointer to pictures, so pictures must stay alive until the collection is
    // made.
    const ImageFolderPictures pictures(programFolder);
    input.songPictures = &pictures;
    TerminalProgress progress;
    BookCollection collection = NacteniRXdoPrint(records, input, progress);

    BookLayout layout = BookLayout::fromLook(look);
    // Both flags are assigned whether or not they are set, so an absent flag turns off whatever
    // the look had.
    layout.options.twoColumns = parser.isSet("two-columns");
    layout.options.forceTwoColumns = parser.isSet("force-two-columns");
    // Order 0 is alphabetical and 1 is by page. With no --contents, neither branch runs.
    if (contents == u"alpha")
        layout.contents.order = 0;
    else if (contents == u"page")
        layout.contents.order = 1;
    const bool withContents = contents != u"none";
    const QString noRoomText =
        QStringLiteral("The margins, header and footer of the look leave no room for text.");
    QByteArray bytes;
    // For PDF, paintBook paginates, adds the contents and paints the pages itself. It returns
    // false when the look leaves no room for text.
    if (suffix == u"pdf") {
        PageExport::PdfPages pdf(QFileInfo(out).completeBaseName());
        // The book document is not needed afterwards: it is paginated itself, not a copy.
        if (!paintBook(std::move(collection.document), layout, withContents, pdf))
            return printError(noRoomText);
        bytes = pdf.finish();
    } else {
        // For RTF, pagination is still needed, both to detect a look with no room and to get the
        // page numbers the contents list.
        const BookPages pages = paginateBook(*collection.document, layout);
        if (pages.pagination.noRoom)
            return printError(noRoomText);
        if (withContents) {
            // The contents become their own document. The first block is marked with a page break
            // before it, so after appending they begin on a new page after the songs.
            const auto text = GenerujObjah(pages.contents, layout.contents, layout.setup);
            QTextDocument page;
            QTextCursor(&page).insertFragment(QTextDocumentFragment(text.get()));
            QTextCursor start(&page);
            QTextBlockFormat format = start.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            start.setBlockFormat(format);
            BookDocument::append(*collection.document, page);
        }
        // The contents markers only serve pagination: the file holds the song text alone.
        bytes = toRtf(*markerFreeCopy(*collection.document));
    }
    // Both formats are written to disk in one step.
    if (!PageExport::writeFile(out, bytes, &error))
        return printError("Cannot write " + out + ": " + error);
    return 0;
}

} // namespace

QList<CliCommand> bookCommands() {
    return {
        {"book",
         "",
         "Collects songs into a song book with pages, header, footer and contents as the print "
         "preview shows them, written by the extension of --out: .pdf or .rtf.",
         {"DATABASE: the song database (.db2)"},
         {{"ids", "The songs' Ids (column 0) in book order, separated by commas.", "1,5,7"},
          {"all", "Every song of the database, in database order."},
          {"look", "A built-in look ZP1 to ZP6 (default ZP1), a look file, or a look in LYRAVOX.",
           "NAME|FILE"},
          {"contents", "Contents order alpha or page, or none (default: the look's order).",
           "alpha|page|none"},
          {"ignore-new-pages", "Songs follow each other without starting new pages."},
          {"two-columns", "Pages in two columns where the text fits (\"Dva sloupce\")."},
          {"force-two-columns",
           "Every page in two columns, without the width test (\"Vynutit dva sloupce\")."},
          {"program-folder", ProgramFolderHelp, "DIR"},
          {"language", "Language of the texts: czech or english.", "NAME", "english"},
          {"out", "The output file.", "FILE"}},
         1,
         1,
         book},
    };
}
