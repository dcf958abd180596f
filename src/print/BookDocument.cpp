#include "print/BookDocument.h"

#include "platform/RichText.h"
#include "print/DocumentCopy.h"
#include "print/Paginator.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

namespace BookDocument {

namespace {

const char* const ImageCounter = "lyravoxBookImages";

} // namespace

void append(QTextDocument& book, const QTextDocument& song) {
    // Copied block by block into the book: a document fragment would copy the song twice.
    const bool empty = book.isEmpty();
    QTextCursor cursor(&book);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    // Pictures get names of their own in the book, with the picture data of the song.
    int counter = book.property(ImageCounter).toInt();
    QHash<QString, QString> renamed;
    const auto rename = [&](QTextCharFormat& format) {
        if (!format.isImageFormat())
            return;
        QTextImageFormat image = format.toImageFormat();
        const QString name = image.name();
        QString& newName = renamed[name];
        if (newName.isEmpty()) {
            newName = QStringLiteral("lyravox-book-%1").arg(++counter);
            book.addResource(QTextDocument::ImageResource, QUrl(newName),
                             song.resource(QTextDocument::ImageResource, QUrl(name)));
        }
        image.setName(newName);
        format = image;
    };
    for (QTextBlock block = song.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = DocumentCopy::withTabStopsHash(block.blockFormat());
        if (block != song.begin()) {
            cursor.insertBlock(format, block.charFormat());
        } else if (!empty) {
            // The first line starts a block of its own, with its own format (a page break
            // before it is kept) and the character format the book ends with.
            cursor.insertBlock(format);
        } else {
            cursor.setBlockFormat(format);
            if (block.length() > 1)
                cursor.setBlockCharFormat(block.charFormat());
        }
        DocumentCopy::insertBlockText(cursor, block, {}, rename);
    }
    cursor.endEditBlock();
    book.setProperty(ImageCounter, counter);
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
