/*
 * Builds the chord list and the chord diagram pictures of a rendered song. `buildChordPictures`
 * first clears both results and leaves them empty unless the look's `Check10` is on. It then
 * builds the distinct chord list, and, when pictures are asked for, fetches each chord's diagram
 * and centres it in a frame of fixed width. `ChordPictureRows::insert` then places the frames at
 * the picture place as image resources of the document. `chordList` and `picturedItems` report
 * what the last call produced.
 */
#include "view/SongChordPictures.h"

#include "platform/RichText.h"
#include "settings/Look.h"
#include "settings/LookKeys.h"
#include "view/ChordList.h"
#include "view/SongRender.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>

namespace {

// The diagram centred in a picture as wide as the captured chords window.
QImage framed(const QImage& diagram, int width, const QColor& background) {
    // A diagram as wide as the frame or wider is returned unframed. Its text keys are copied, so
    // the framed picture carries the same text entries.
    if (diagram.width() >= width)
        return diagram;
    QImage picture(width, diagram.height(), QImage::Format_RGB32);
    picture.fill(background);
    for (const QString& key : diagram.textKeys())
        picture.setText(key, diagram.text(key));
    QPainter painter(&picture);
    painter.drawImage((width - diagram.width()) / 2, 0, diagram);
    painter.end();
    return picture;
}

} // namespace

void SongChordPictures::buildChordPictures(QTextDocument& document, qsizetype place,
                                           const QList<ChordPosition>& chords, const Look& look,
                                           bool pictures) {
    m_list.clear();
    m_pictured.clear();
    if (!look.flag(LookKeys::check(10)))
        return;
    // A stored 1 sorts by root; any other value sorts alphabetically.
    const auto order = look.number(QStringLiteral("RazeniObrazkuAkordu")) == 1
                           ? ChordList::Order::ByRoot
                           : ChordList::Order::Alphabetical;
    m_list = ChordList::build(chords, order);
    if (!pictures)
        return;

    const QColor background =
        m_options.background.value_or(toQColor(look.color(QStringLiteral("Color2Color"))));
    const bool big = look.flag(LookKeys::check(21));
    const bool removeIndex = look.flag(LookKeys::check(30));
    QList<QImage> images;
    for (int n = 0; n < m_list.size(); ++n) {
        const QString& item = m_list[n];
        // Drops the first and last character of the list item, its brackets, to get the name the
        // dictionary expects.
        const QString name = item.mid(1, item.size() - 2);
        const ChordDiagramPicture diagram = m_diagrams.diagram(name, big, background, removeIndex);
        // `m_pictured` keeps the list indexes that got a picture, so hidden chords leave gaps:
        // hiding item 1 of three gives {0, 2}.
        if (diagram.hidden && !m_options.alwaysAll)
            continue;
        images.append(framed(diagram.image, pictureWidth(big), background));
        m_pictured.append(n);
    }
    // Stored list indexes: "1x" .. "4x" and "1" .. "20".
    const int divisor = qBound(0, look.number(QStringLiteral("ZmenaDPIObrazku")), 3) + 1;
    const int perRow = qBound(0, look.number(QStringLiteral("DeleniObrazkuPo")), 19) + 1;
    ChordPictureRows::insert(document, place, images, divisor, perRow);
}

namespace ChordPictureRows {

void insert(QTextDocument& document, qsizetype place, const QList<QImage>& pictures, int divisor,
            int perRow) {
    if (pictures.isEmpty())
        return;
    // Values below 1 would divide by zero in the size and in `j % perRow`.
    divisor = qMax(1, divisor);
    perRow = qMax(1, perRow);
    // Names unique within the document, so that several renderings joined into one document
    // keep their own pictures.
    static quint64 serial = 0;
    QTextCursor cursor(&document);
    // `characterCount()` includes the final separator, so one less is the last valid cursor
    // position.
    cursor.setPosition(int(std::clamp<qsizetype>(place, 0, document.characterCount() - 1)));
    // The insertions form one undo step.
    cursor.beginEditBlock();
    for (int j = 0; j < pictures.size(); ++j) {
        // Breaks come before each index that is a multiple of `perRow`; 7 pictures at 3 a row give
        // rows of 3, 3 and 1.
        if (j > 0 && j % perRow == 0)
            cursor.insertBlock();
        // A reduced picture is scaled smoothly once: scaled while painting, its one-pixel
        // lines would drop out.
        const QImage& original = pictures[j];
        // For example, 105x150 with divisor 2 is shown at 52.5x75. The pixels are scaled to 53x75
        // (`toSize` rounds), while the format keeps 52.5.
        const QSizeF shown = QSizeF(original.size()) / divisor;
        const QImage picture = divisor == 1 ? original
                                            : original.scaled(shown.toSize(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation);
        // The serial is static and never reset, so it grows across all documents and calls.
        const QString name = QStringLiteral("lyravox-chord-%1").arg(++serial);
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(shown.width());
        format.setHeight(shown.height());
        cursor.insertImage(format);
    }
    cursor.endEditBlock();
}

} // namespace ChordPictureRows
