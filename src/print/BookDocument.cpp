#include "print/BookDocument.h"

#include "platform/RichText.h"
#include "print/Paginator.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVariant>

namespace BookDocument {

namespace {

const char* const ImageCounter = "lyravoxBookImages";

// Gives the pictures of the blocks from `first` on names of their own in `book`, with the
// picture data taken from `song`.
void copyImages(QTextDocument& book, const QTextDocument& song, QTextBlock first) {
    QHash<QString, QString> renamed;
    int counter = book.property(ImageCounter).toInt();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QString name = format.name();
            QString& newName = renamed[name];
            if (newName.isEmpty()) {
                newName = QStringLiteral("lyravox-book-%1").arg(++counter);
                book.addResource(QTextDocument::ImageResource, QUrl(newName),
                                 song.resource(QTextDocument::ImageResource, QUrl(name)));
            }
            format.setName(newName);
            QTextCursor cursor(&book);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    book.setProperty(ImageCounter, counter);
}

} // namespace

void append(QTextDocument& book, const QTextDocument& song) {
    QTextCursor cursor(&book);
    cursor.movePosition(QTextCursor::End);
    const bool empty = book.isEmpty();
    if (!empty)
        cursor.insertBlock();
    const int firstBlock = cursor.blockNumber();
    cursor.insertFragment(QTextDocumentFragment(&song));
    const QTextBlock first = book.findBlockByNumber(firstBlock);
    QTextCursor start(first);
    start.setBlockFormat(song.begin().blockFormat());
    copyImages(book, song, first);
}

void hideMarkers(QTextDocument& book, const QColor& paper) {
    QTextCharFormat invisible;
    invisible.setForeground(paper);
    for (qsizetype at = RichText::find(book, ContentsMarker, 0, Qt::CaseSensitive); at >= 0;
         at = RichText::find(book, ContentsMarker, at + ContentsMarker.size(), Qt::CaseSensitive)) {
        QTextCursor marker = RichText::select(book, at, at + ContentsMarker.size());
        marker.mergeCharFormat(invisible);
    }
}

void ignorePageBreaks(QTextDocument& book, const QColor& paper) {
    QTextCharFormat invisible;
    invisible.setForeground(paper);
    QList<int> breaks;
    for (QTextBlock block = book.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            breaks.append(block.blockNumber());
    // From the end, so the block numbers still to visit stay valid.
    for (qsizetype i = breaks.size() - 1; i >= 0; --i) {
        QTextCursor cursor(book.findBlockByNumber(breaks[i]));
        QTextBlockFormat format = cursor.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        cursor.setBlockFormat(format);
        QTextCharFormat marker = cursor.charFormat();
        marker.merge(invisible);
        cursor.insertText(IgnoredPageBreak, marker);
        cursor.insertBlock(format);
    }
}

} // namespace BookDocument
