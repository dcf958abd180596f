#include "database/GridFile.h"

#include "database/GridHeader.h"
#include "database/GridReader.h"
#include "database/GridWriter.h"
#include "platform/StringTable.h"

#include <QFile>
#include <QSaveFile>
#include <cstdint>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace GridFile {

namespace {

bool report(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

// Asks the kernel to back a large buffer with huge pages where it can: filling 32 MB of fresh
// memory page by page costs as much as copying the file into it.
void adviseHugePages(QByteArray& buffer) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t Huge = uintptr_t(2) << 20;
    if (buffer.size() < qsizetype(2 * Huge))
        return;
    const auto begin = reinterpret_cast<uintptr_t>(buffer.data());
    const uintptr_t first = (begin + Huge - 1) & ~(Huge - 1);
    const uintptr_t last = (begin + uintptr_t(buffer.size())) & ~(Huge - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(buffer);
#endif
}

// No song database comes near this size; a larger file is refused before it is read, so that a
// wrong file given by mistake is a message and not the machine's memory filled.
constexpr qint64 MaxFileBytes = qint64(1) << 30;

// Reads the open file to its end (but no more than one byte past the limit): the size it has
// now into one buffer, then anything it grew meanwhile.
QByteArray readToEnd(QFile& file) {
    const qint64 expected = qMin(file.size(), MaxFileBytes + 1);
    QByteArray bytes(qMax<qint64>(0, expected), Qt::Uninitialized);
    adviseHugePages(bytes);
    qint64 got = 0;
    while (got < expected) {
        const qint64 n = file.read(bytes.data() + got, expected - got);
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    if (got == expected && got <= MaxFileBytes)
        bytes += file.read(MaxFileBytes + 1 - got); // grown meanwhile
    return bytes;
}

} // namespace

bool readWholeFile(const QString& path, QByteArray* bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return report(error,
                      QStringLiteral("Cannot open file %1: %2").arg(path, file.errorString()));
    const auto tooLarge = [&] {
        return report(error, QStringLiteral("Cannot read file %1: it is larger than %2 MB")
                                 .arg(path)
                                 .arg(MaxFileBytes >> 20));
    };
    if (file.size() > MaxFileBytes)
        return tooLarge();
    QByteArray read = readToEnd(file);
    if (file.error() != QFileDevice::NoError)
        return report(error,
                      QStringLiteral("Cannot read file %1: %2").arg(path, file.errorString()));
    if (read.size() > MaxFileBytes)
        return tooLarge();
    *bytes = std::move(read);
    return true;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    return writeWholeFile(
        path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, error);
}

bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                    QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return report(error,
                      QStringLiteral("Cannot create file %1: %2").arg(path, file.errorString()));
    }
    if (!write(file) || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return report(error, QStringLiteral("Cannot write file %1: %2").arg(path, reason));
    }
    return true;
}

bool load(const QString& path, StringTable* table, QString* error, GridHeader* header,
          QVector<GridReader::InvalidText>* invalidTexts) {
    QByteArray bytes;
    return readWholeFile(path, &bytes, error) &&
           GridReader::read(bytes, path, table, error, header, invalidTexts);
}

bool save(const QString& path, const StringTable& table, QString* error, const GridHeader* header) {
    const GridHeader written = header ? *header : GridHeader::describe(table);
    if (!GridWriter::checkSize(written, error))
        return false;
    return writeWholeFile(path, GridWriter::encode(written, GridWriter::cellsOf(table)), error);
}

} // namespace GridFile
