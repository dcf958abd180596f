// The song book's copies made block by block (joining songs, the marker-free copy that is
// paginated) against what a document fragment and a clone give: the same blocks, block
// formats, characters, character formats and pictures.
#include "print/DocumentCopy.h"

#include "PrintFixture.h"
#include "platform/RichText.h"
#include "print/BookCollector.h"
#include "print/BookDocument.h"
#include "print/Paginator.h"
#include "support/ScriptedDialogs.h"
#include "view/SongRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <vector>

namespace {

// Every character with its format, block by block, and the data of every picture.
// `copied`: the actual document is a copy, whose block formats with tab stops carry their hash.
void expectSameDocument(const QTextDocument& actual, const QTextDocument& expected,
                        bool copied = true) {
    ASSERT_EQ(actual.blockCount(), expected.blockCount());
    ASSERT_EQ(actual.toPlainText(), expected.toPlainText());
    QTextBlock a = actual.begin();
    for (QTextBlock e = expected.begin(); e.isValid(); e = e.next(), a = a.next()) {
        SCOPED_TRACE(QString("block %1: %2").arg(e.blockNumber()).arg(e.text()).toStdString());
        // The tab stops' hash is the only property the copies add.
        QTextBlockFormat withoutHash = a.blockFormat();
        EXPECT_EQ(withoutHash.hasProperty(DocumentCopy::TabStopsHash),
                  copied && withoutHash.hasProperty(QTextFormat::TabPositions));
        withoutHash.clearProperty(DocumentCopy::TabStopsHash);
        EXPECT_TRUE(withoutHash == e.blockFormat());
        EXPECT_TRUE(a.charFormat() == e.charFormat());
        QTextCursor ca(a), ce(e);
        for (int i = 1; i < e.length(); ++i) {
            ca.setPosition(a.position() + i);
            ce.setPosition(e.position() + i);
            ASSERT_TRUE(ca.charFormat() == ce.charFormat()) << "character " << i;
            if (ce.charFormat().isImageFormat()) {
                const QUrl name(ce.charFormat().toImageFormat().name());
                EXPECT_EQ(actual.resource(QTextDocument::ImageResource, name).value<QImage>(),
                          expected.resource(QTextDocument::ImageResource, name).value<QImage>());
            }
        }
    }
}

// How songs were joined before: a document fragment, then the pictures renamed.
void fragmentAppend(QTextDocument& book, const QTextDocument& song, int& counter) {
    QTextCursor cursor(&book);
    cursor.movePosition(QTextCursor::End);
    if (!book.isEmpty())
        cursor.insertBlock();
    const int firstBlock = cursor.blockNumber();
    cursor.insertFragment(QTextDocumentFragment(&song));
    QTextCursor(book.findBlockByNumber(firstBlock)).setBlockFormat(song.begin().blockFormat());
    QHash<QString, QString> renamed;
    for (QTextBlock block = book.findBlockByNumber(firstBlock); block.isValid();
         block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            QString& newName = renamed[format.name()];
            if (newName.isEmpty()) {
                newName = QStringLiteral("lyravox-book-%1").arg(++counter);
                book.addResource(QTextDocument::ImageResource, QUrl(newName),
                                 song.resource(QTextDocument::ImageResource, QUrl(format.name())));
            }
            format.setName(newName);
            QTextCursor c(&book);
            c.setPosition(fragment.position());
            c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(format);
        }
}

// A song with what the renderer may give: an empty first line (or not), a page break, a
// centred title with its marker in the paper colour, a picture used twice, a line separator,
// chords in their own format and markers split across formats.
std::unique_ptr<QTextDocument> syntheticSong(bool emptyFirstLine, const QColor& colour) {
    auto song = std::make_unique<QTextDocument>();
    RichText::prepareUnwrapped(*song);
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(colour);
    song->addResource(QTextDocument::ImageResource, QUrl("chord-C"), picture);
    QTextCursor c(song.get());
    QTextCharFormat plain;
    plain.setFontPointSize(11);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat hidden = plain;
    hidden.setForeground(Qt::white);
    QTextBlockFormat title;
    title.setAlignment(Qt::AlignHCenter);
    title.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (emptyFirstLine) {
        QTextCharFormat big = plain;
        big.setFontPointSize(30);
        c.setBlockCharFormat(big);
        c.insertBlock(title, plain);
    } else {
        c.setBlockFormat(title);
    }
    c.insertText("Song ", bold);
    c.insertText("title", plain);
    c.insertText("~~", hidden);
    QTextBlockFormat line;
    line.setLeftMargin(6);
    line.setTabPositions({QTextOption::Tab(40, QTextOption::LeftTab)});
    c.insertBlock(line, bold);
    QTextImageFormat image;
    image.setName("chord-C");
    c.insertText("C", bold);
    c.insertImage(image);
    c.insertText(QString("lyrics") + QChar::LineSeparator + "go on ", plain);
    c.insertImage(image);
    c.insertBlock(QTextBlockFormat(), plain);
    c.insertText("odd ~", plain);
    c.insertText("~~ and ~*", hidden);
    c.insertText("~**~ end ~**~", plain);
    c.insertBlock(line, hidden); // an empty last line
    return song;
}

} // namespace

TEST(DocumentCopy, JoinedSongsAreWhatAFragmentGives) {
    EnglishTexts texts;
    ScriptedDialogs dialogs;
    std::vector<std::shared_ptr<QTextDocument>> songs;
    songs.push_back(syntheticSong(true, Qt::red));
    songs.push_back(syntheticSong(false, Qt::blue));
    songs.push_back(syntheticSong(true, Qt::green));
    // Rendered songs as well.
    BookInput input;
    input.look = *RenderLooks::builtin("ZP1");
    input.setup = PageSetup::fromLook(input.look);
    for (int i = 0; i < 2; ++i) {
        RenderInput render;
        render.record = songRecord(i + 1, QString("Rendered %1").arg(i), verse(5), "2");
        render.look = input.look;
        render.batch = true;
        render.pageBreakBefore = i > 0;
        songs.push_back(std::move(renderSong(render).document));
    }
    QTextDocument joined, expected;
    RichText::prepareUnwrapped(joined);
    RichText::prepareUnwrapped(expected);
    int counter = 0;
    for (const auto& song : songs) {
        BookDocument::append(joined, *song);
        fragmentAppend(expected, *song, counter);
    }
    expectSameDocument(joined, expected);
    EXPECT_EQ(joined.toPlainText().count(QChar::ObjectReplacementCharacter), 6);
}

TEST(DocumentCopy, MarkerFreeCopyIsACloneWithoutTheMarkers) {
    for (const bool emptyFirstLine : {false, true}) {
        SCOPED_TRACE(emptyFirstLine);
        const auto source = syntheticSong(emptyFirstLine, Qt::red);
        std::unique_ptr<QTextDocument> expected(source->clone());
        RichText::replaceAll(*expected, ContentsMarker, QString(), Qt::CaseSensitive);
        RichText::replaceAll(*expected, IgnoredPageBreak, QString(), Qt::CaseSensitive);
        const auto copy = markerFreeCopy(*source);
        expectSameDocument(*copy, *expected);
        EXPECT_TRUE(copy->toPlainText().contains("odd ~ and ~* end "));
        EXPECT_EQ(copy->defaultFont(), source->defaultFont());
        EXPECT_EQ(copy->defaultTextOption().wrapMode(), source->defaultTextOption().wrapMode());
        EXPECT_EQ(copy->documentMargin(), source->documentMargin());
        // Removed in place (a laid-out document, to drop its layout too): the same document.
        const auto inPlace = syntheticSong(emptyFirstLine, Qt::red);
        inPlace->documentLayout()->documentSize();
        removeMarkers(*inPlace);
        expectSameDocument(*inPlace, *expected, false);
    }
}
