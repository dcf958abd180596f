/*
 * Renders each chosen song record in turn, appends it to one book document and writes one line per
 * song into a separate song and key list. Before each song the host is asked whether to abort, and
 * after it the host gets the progress count. When width checking is on, a song whose content plus
 * the page margins is wider than the page brings up a Yes/No/Ignore question. After the loop, the
 * title markers take the paper colour, forced page breaks are dropped when so set, and the key
 * list is highlighted.
 */
#include "print/BookCollector.h"

#include "database/SongDatabase.h"
#include "database/SongValues.h"
#include "platform/Dialogs.h"
#include "platform/RichText.h"
#include "print/BookDocument.h"
#include "print/PrintUnits.h"
#include "settings/LanguageTable.h"
#include "view/SongRenderer.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// Asks whether to go on with a song wider than the page: Yes goes on, No stops, Ignore goes
// on and stops asking.
MsgResult askWider(const QString& songName) {
    MessageRequest request;
    request.caption = NM(BookTexts::WidthCaption);
    request.message =
        NM(BookTexts::WidthSong) + " " + songName + " " + NM(BookTexts::WidthQuestion);
    request.type = MsgType::Confirmation;
    request.buttons = MsgButton::Yes | MsgButton::No | MsgButton::Ignore;
    // Yes is the default, so confirming the question goes on with the song.
    request.defaultResult = MsgResult::Yes;
    return Dialogs::instance().question(request);
}

} // namespace

BookCollection NacteniRXdoPrint(const QList<QStringList>& records, const BookInput& input,
                                BookCollectorHost& host) {
    BookCollection result;
    result.document = std::make_unique<QTextDocument>();
    RichText::prepareUnwrapped(*result.document);
    result.songKeyList = std::make_unique<QTextDocument>();
    RichText::prepareUnwrapped(*result.songKeyList);
    const TColor background = input.look.color("Color2Color");
    const QColor paper = toQColor(background);
    const LookFont textFont = input.look.font("Font1");
    QTextCharFormat listFormat;
    listFormat.setFont(toQFont(textFont));
    listFormat.setForeground(toQColor(textFont.color));
    QTextCursor listCursor(result.songKeyList.get());

    // A local copy because an answer of Ignore turns asking off for the rest of this run;
    // widthIgnored reports that answer back to the caller.
    bool ask = input.askWidth;
    const int total = int(records.size());
    for (int i = 0; i < total; ++i) {
        if (host.abortRequested()) {
            result.aborted = true;
            break;
        }
        RenderInput render;
        render.record = records[i];
        render.look = input.look;
        render.settings = input.settings;
        render.batch = true;
        // Keyed to the songs already collected, so every song but the first starts a new page and
        // the book does not open with a blank one.
        render.pageBreakBefore = result.collected > 0;
        render.batchBackground = background;
        // contentWidth is read only while asking, so the song is measured only then.
        render.measureSize = ask;
        render.programFolder = input.programFolder;
        render.chordPictures = input.chordPictures;
        render.songPictures = input.songPictures;
        const RenderResult song = renderSong(render);

        const QString name = render.record.value(column(SongColumn::Name));
        const int capo = SongValues::capo(render.record.value(column(SongColumn::Capo)));
        if (ask) {
            // The content width is rounded up to whole layout pixels and turned into millimetres,
            // then both margins are added. For example, 180 mm of content with margins of 20 and
            // 15 gives 215, which is more than a 210 mm page, so the question is asked.
            const int width =
                PrintUnits::PixelToMM(qCeil(song.contentWidth), PrintUnits::layoutDpi()) +
                input.setup.left + input.setup.right;
            if (width > input.setup.width) {
                const MsgResult answer = askWider(name);
                // Stops before this song is appended, so the book and the key list hold only the
                // songs before it.
                if (answer == MsgResult::No) {
                    result.aborted = true;
                    break;
                }
                if (answer == MsgResult::Ignore) {
                    ask = false;
                    result.widthIgnored = true;
                }
            }
        }
        // A new block only between lines, so the key list has no empty first line.
        if (result.collected > 0)
            listCursor.insertBlock();
        listCursor.insertText(songKeyLine(name, validChords(song.chords), capo, input.songKeyList),
                              listFormat);
        BookDocument::append(*result.document, *song.document);
        ++result.collected;
        host.songCollected(i + 1, total);
    }
    // Both the abort button and the answer No lead here, and the notice is shown once, after the
    // loop.
    if (result.aborted)
        Dialogs::instance().message(QString(), NM(BookTexts::Aborted), MsgType::Information);
    // Runs on an aborted book as well, so the songs collected so far are finished the same way.
    BookDocument::hideMarkers(*result.document, paper);
    if (input.ignoreNewPages)
        BookDocument::ignorePageBreaks(*result.document, paper);
    ZvirazniAKSeznam(*result.songKeyList, input.look);
    result.document->setModified(false);
    return result;
}
