/*
 * Converts between a table with its grid header and a JSON document. Writing copies every row and
 * the header fields as they stand. Reading parses the document and collects the rows while
 * checking their shape and limits. It then lays the optional header fields over defaults drawn
 * from those rows and checks that the counts agree and the table is not too big. Only then does it
 * build the table and fill in any size lists the header left out. Each check reports its error
 * through one helper and stops the read.
 */
#include "database/TableJson.h"

#include "database/GridHeader.h"
#include "platform/StringTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

namespace TableJson {

namespace {

const QString HeaderKey = QStringLiteral("header");
const QString RowsKey = QStringLiteral("rows");
const QString ColCountKey = QStringLiteral("ColCount");
const QString RowCountKey = QStringLiteral("RowCount");
const QString ColWidthsKey = QStringLiteral("ColWidths");
const QString RowHeightsKey = QStringLiteral("RowHeights");
const QString FullGridKey = QStringLiteral("FullGrid");
const QString IdKey = QStringLiteral("ID");

// Keeps a padded-out table within reason: a song database of the largest size has 1.2 million.
constexpr qint64 MaxCells = qint64(1) << 24;

// Always false, so a failing check can report and return in one statement; a null `error` just
// drops the message.
bool report(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

// Reads an optional integer field; a present field must be a whole number within the range.
bool readInt(const QJsonObject& object, const QString& key, int min, int max, int* value,
             QString* error) {
    const QJsonValue field = object.value(key);
    if (field.isUndefined())
        return true;
    // A fraction fails the round trip through qint64: 2.5 becomes 2, and 2.0 differs from 2.5.
    // Texts and other non-numbers are rejected by isDouble.
    const double number = field.toDouble(-1.0);
    if (!field.isDouble() || number != double(qint64(number)) || number < min || number > max) {
        return report(error, QStringLiteral("header.%1 must be a whole number from %2 to %3")
                                 .arg(key)
                                 .arg(min)
                                 .arg(max));
    }
    *value = int(number);
    return true;
}

bool readText(const QJsonObject& object, const QString& key, QString* value, QString* error) {
    const QJsonValue field = object.value(key);
    if (field.isUndefined())
        return true;
    if (!field.isString())
        return report(error, QStringLiteral("header.%1 must be a text").arg(key));
    *value = field.toString();
    return true;
}

// Collects every row as a list of texts and sets `widest` to the longest row's length, which
// becomes the default ColCount and the least one allowed.
bool readRows(const QJsonValue& value, QVector<QStringList>* rows, int* widest, QString* error) {
    if (!value.isArray())
        return report(error, QStringLiteral("\"rows\" must be an array of rows"));
    const QJsonArray array = value.toArray();
    // The row and cell counts are checked before any row is copied, so an oversized array stops
    // the read early.
    if (array.size() > MaxGridRows)
        return report(error, QStringLiteral("\"rows\" has more than %1 rows").arg(MaxGridRows));
    rows->reserve(array.size());
    for (qsizetype r = 0; r < array.size(); ++r) {
        if (!array[r].isArray())
            return report(error, QStringLiteral("rows[%1] must be an array of texts").arg(r));
        const QJsonArray cells = array[r].toArray();
        if (cells.size() > MaxGridColumns) {
            return report(
                error,
                QStringLiteral("rows[%1] has more than %2 cells").arg(r).arg(MaxGridColumns));
        }
        QStringList row;
        row.reserve(cells.size());
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (!cells[c].isString())
                return report(error, QStringLiteral("rows[%1][%2] must be a text").arg(r).arg(c));
            row.append(cells[c].toString());
        }
        *widest = qMax(*widest, int(row.size()));
        rows->append(std::move(row));
    }
    return true;
}

// Which size lists "header" gave; the others take the table's default sizes.
struct GivenSizes {
    bool colWidths = false;
    bool rowHeights = false;
};

// Fields present in "header" replace those of `header`.
bool readHeader(const QJsonValue& value, GridHeader* header, GivenSizes* given, QString* error) {
    if (value.isUndefined())
        return true;
    if (!value.isObject())
        return report(error, QStringLiteral("\"header\" must be an object"));
    const QJsonObject object = value.toObject();
    // Presence alone counts, so a size list given as an empty text still replaces the default.
    given->colWidths = object.contains(ColWidthsKey);
    given->rowHeights = object.contains(RowHeightsKey);
    const QJsonValue fullGrid = object.value(FullGridKey);
    if (!fullGrid.isUndefined() && !fullGrid.isBool())
        return report(error, QStringLiteral("header.FullGrid must be true or false"));
    // An absent FullGrid reads as true.
    header->fullGrid = fullGrid.toBool(true);
    // The fields are read in this order, and reading stops at the first bad one, whose message is
    // the one reported.
    return readInt(object, ColCountKey, 0, MaxGridColumns, &header->colCount, error) &&
           readInt(object, RowCountKey, 0, MaxGridRows, &header->rowCount, error) &&
           readInt(object, IdKey, std::numeric_limits<qint32>::min(),
                   std::numeric_limits<qint32>::max(), &header->id, error) &&
           readText(object, ColWidthsKey, &header->colWidths, error) &&
           readText(object, RowHeightsKey, &header->rowHeights, error);
}

} // namespace

QByteArray dump(const StringTable& table, const GridHeader& header) {
    // The header is written as given, with no check against the table's real size.
    QJsonObject headerObject{
        {ColCountKey, header.colCount},   {RowCountKey, header.rowCount},
        {ColWidthsKey, header.colWidths}, {RowHeightsKey, header.rowHeights},
        {FullGridKey, header.fullGrid},   {IdKey, header.id},
    };
    QJsonArray rows;
    for (int r = 0; r < table.rowCount(); ++r)
        rows.append(QJsonArray::fromStringList(table.row(r)));
    // toJson writes the indented form.
    return QJsonDocument(QJsonObject{{HeaderKey, headerObject}, {RowsKey, rows}}).toJson();
}

bool build(const QByteArray& json, StringTable* table, GridHeader* header, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return report(error,
                      QStringLiteral("Malformed JSON at offset %1: %2")
                          .arg(QString::number(parseError.offset), parseError.errorString()));
    }
    if (!document.isObject())
        return report(error, QStringLiteral("The JSON document must be an object"));
    const QJsonObject root = document.object();
    if (!root.contains(RowsKey))
        return report(error, QStringLiteral("The JSON document has no \"rows\""));

    QVector<QStringList> rows;
    int widest = 0;
    if (!readRows(root.value(RowsKey), &rows, &widest, error))
        return false;

    // The counts start from the rows, so a header without ColCount or RowCount, or no header at
    // all, agrees with them.
    GridHeader given;
    given.colCount = widest;
    given.rowCount = int(rows.size());
    GivenSizes sizes;
    if (!readHeader(root.value(HeaderKey), &given, &sizes, error))
        return false;
    // A larger ColCount is allowed and pads every row with empty cells.
    if (given.colCount < widest) {
        return report(error, QStringLiteral("header.ColCount %1 is less than the widest row of %2 "
                                            "cells")
                                 .arg(given.colCount)
                                 .arg(widest));
    }
    // RowCount must match exactly, because rows are never padded or dropped.
    if (given.rowCount != rows.size()) {
        return report(error, QStringLiteral("header.RowCount %1 differs from the %2 rows given")
                                 .arg(given.rowCount)
                                 .arg(rows.size()));
    }

    // The product is taken in 64 bits so it cannot overflow int. 1 << 24 is 16,777,216 cells, so
    // by this limit alone 19 columns allow at most 883,011 rows.
    if (qint64(given.colCount) * given.rowCount > MaxCells) {
        return report(error, QStringLiteral("A table of %1 columns and %2 rows is too large")
                                 .arg(given.colCount)
                                 .arg(given.rowCount));
    }

    // Cells past the end of a short row are not set, so they stay as the new table made them.
    StringTable result(given.colCount, given.rowCount);
    for (int r = 0; r < result.rowCount(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            result.setCell(c, r, rows[r][c]);
    // describe() runs on the filled table, and only the size lists that the header left out are
    // taken from it.
    const GridHeader defaults = GridHeader::describe(result);
    if (!sizes.colWidths)
        given.colWidths = defaults.colWidths;
    if (!sizes.rowHeights)
        given.rowHeights = defaults.rowHeights;
    // Sizes are applied and the outputs written only after every check has passed, so a failed
    // build leaves `table` and `header` as they were.
    given.applySizesTo(result);
    *table = std::move(result);
    *header = std::move(given);
    return true;
}

} // namespace TableJson
