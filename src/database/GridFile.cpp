#include "database/GridFile.h"

#include "database/GridHeader.h"
#include "database/GridReader.h"
#include "database/GridWriter.h"
#include "platform/StringTable.h"

#include <QFile>
#include <QSaveFile>

namespace GridFile {

namespace {

bool report(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

} // namespace

bool readWholeFile(const QString& path, QByteArray* bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return report(error,
                      QStringLiteral("Cannot open file %1: %2").arg(path, file.errorString()));
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return report(error,
                      QStringLiteral("Cannot read file %1: %2").arg(path, file.errorString()));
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
