#pragma once
// Reads records of the "TPF0" stream from one in-memory buffer. Every read is bounds-checked;
// the first fault stops all further reading and is kept as an error text that names the source
// and the byte offset, so a caller may test once after a whole record.

#include <QByteArrayView>
#include <QString>

class RecordReader {
public:
    // `data` must outlive the reader; `sourceName` is what error texts call the data (a path).
    RecordReader(QByteArrayView data, QString sourceName);

    qsizetype offset() const { return m_pos; }
    // Goes on reading at `offset` (within the data), as if the bytes before it had been read.
    void seek(qsizetype offset) { m_pos = qBound<qsizetype>(0, offset, m_data.size()); }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    bool failed() const { return !m_error.isEmpty(); }
    // "Error reading file <source> at offset <n>: <reason>", or empty while nothing failed.
    QString errorText() const { return m_error; }

    // Reads the signature, the class name and the object name of the next record.
    bool beginRecord(QByteArrayView* className);
    // Reads the next property name. Returns false at the end of the record, after consuming the
    // end of its properties and of its children, or after a fault.
    bool nextProperty(QByteArrayView* name);
    // Where the name of the last property read starts, for faults the caller finds in it.
    qsizetype propertyOffset() const { return m_propertyOffset; }

    // Each reads one value of its kind; any other value type is a fault.
    bool readInteger(qint64* value);
    // An integer stored in 8, 16 or 32 bits; a 64-bit value is a fault.
    bool readInteger32(qint64* value);
    bool readText(QString* value);
    // As readText(), except that a text of at least `minBytes` bytes stored as ASCII, or as
    // UTF-8 whose bytes isPlainUtf8() accepts, is not decoded: `*utf8` receives its bytes (within
    // the data) and `*value` is left as it was. `*utf8` is empty for any other text.
    bool readTextOrUtf8(QString* value, QByteArrayView* utf8, qsizetype minBytes);
    // Whether the last text read held bytes that are not UTF-8 (read as replacement characters).
    bool lastTextInvalid() const { return m_lastTextInvalid; }
    bool readBool(bool* value);
    // Skips a value of any type by its layout.
    bool skipValue() { return skipValue(0); }

    // Keeps a fault found by the caller at byte `at`; always returns false.
    bool fail(qsizetype at, const QString& reason);

private:
    bool skipValue(int depth);
    bool skipCollection(int depth);
    // The small readers below run several times per cell, so they are inline.
    bool need(qsizetype count) {
        if (count <= remaining() && !failed())
            return true;
        return !failed() && endOfData();
    }
    bool endOfData();
    quint8 peekByte() const { return quint8(m_data[m_pos]); }
    quint8 takeByte() { return quint8(m_data[m_pos++]); }
    bool readShortString(QByteArrayView* text) {
        if (!need(1))
            return false;
        const qsizetype length = takeByte();
        if (!need(length))
            return false;
        *text = m_data.sliced(m_pos, length);
        m_pos += length;
        return true;
    }
    // A 4-byte length followed by at least `unitSize` × length bytes.
    bool readLength(qsizetype unitSize, qsizetype* length);
    bool skip(qsizetype count) {
        if (!need(count))
            return false;
        m_pos += count;
        return true;
    }
    bool unexpectedType(qsizetype at, quint8 type, const char* expected);

    QByteArrayView m_data;
    QString m_sourceName;
    qsizetype m_pos = 0;
    qsizetype m_propertyOffset = 0;
    QString m_error;
    bool m_lastTextInvalid = false;
};
