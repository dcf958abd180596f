#include "print/PageFile.h"

#include "print/PrintUnits.h"

#include <QBuffer>
#include <QDataStream>

namespace PageFile {

namespace {
constexpr char Magic[4] = {'L', 'V', 'P', 'G'};
constexpr quint32 Version = 1;
constexpr quint32 MaxPages = 100000;
constexpr qint32 MaxSide = 1000000; // ten metres
} // namespace

QByteArray write(const QList<Page>& pages) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out.writeRawData(Magic, 4);
    out << Version << quint32(pages.size());
    for (const Page& page : pages) {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QPicture picture = page.picture; // save() is not const; the copy is shared, not deep
        picture.save(&buffer);
        out << qint32(page.size.width()) << qint32(page.size.height()) << data;
    }
    return bytes;
}

std::optional<QList<Page>> read(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    char magic[4];
    if (in.readRawData(magic, 4) != 4 || memcmp(magic, Magic, 4) != 0)
        return std::nullopt;
    quint32 version = 0, count = 0;
    in >> version >> count;
    if (in.status() != QDataStream::Ok || version != Version || count > MaxPages)
        return std::nullopt;
    QList<Page> pages;
    for (quint32 i = 0; i < count; ++i) {
        qint32 width = 0, height = 0;
        in >> width >> height;
        // QDataStream refuses a byte array longer than the data left, so a damaged length
        // cannot make it allocate beyond the input.
        QByteArray picture;
        in >> picture;
        if (in.status() != QDataStream::Ok || width <= 0 || height <= 0 || width > MaxSide ||
            height > MaxSide)
            return std::nullopt;
        Page page;
        page.size = QSize(width, height);
        QBuffer buffer(&picture);
        buffer.open(QIODevice::ReadOnly);
        if (!page.picture.load(&buffer))
            return std::nullopt;
        // The paper, not the painted content, bounds the page.
        const qreal dpi = PrintUnits::layoutDpi();
        page.picture.setBoundingRect(QRect(0, 0, qRound(PrintUnits::hmmToPixels(width, dpi)),
                                           qRound(PrintUnits::hmmToPixels(height, dpi))));
        pages.append(page);
    }
    if (!in.atEnd())
        return std::nullopt;
    return pages;
}

} // namespace PageFile
