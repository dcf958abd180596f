/*
 * Reads the JFIF density pair from at most the first 1000 bytes of a file, by finding the
 * identifier and reading two big-endian 16-bit numbers after it.
 */
#include "view/JpegDensity.h"

#include <QFile>

namespace {

constexpr qsizetype HeadSize = 1000;

int bigEndian16(QByteArrayView bytes, qsizetype at) {
    return (uchar(bytes[at]) << 8) | uchar(bytes[at + 1]);
}

} // namespace

JpegDensity jfifDensity(QByteArrayView head) {
    head = head.first(qMin(head.size(), HeadSize));
    static constexpr char marker[] = {'J', 'F', 'I', 'F', '\0'};
    const qsizetype at = head.indexOf(QByteArrayView(marker, sizeof marker));
    // The vertical density's second byte is the last one read.
    if (at < 0 || at + 11 >= head.size())
        return {};
    return {bigEndian16(head, at + 8), bigEndian16(head, at + 10)};
}

JpegDensity GetDPIFromJPG(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return jfifDensity(file.read(HeadSize));
}
