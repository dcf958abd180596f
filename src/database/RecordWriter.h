#pragma once
// Appends records of the "TPF0" stream to one growing in-memory buffer.

#include "database/RecordStream.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <cstring>

class RecordWriter {
public:
    // `expectedSize` pre-reserves the buffer so that a large table is written without regrowth.
    explicit RecordWriter(qsizetype expectedSize = 0);

    // Signature, class name and the (always empty) object name.
    void beginRecord(QByteArrayView className);
    // Int8, Int16 or Int32, whichever is the smallest that holds the value.
    void writeInteger(QByteArrayView name, qint32 value);
    // WString, UTF8String, String or LString by the encoded form; empty text is left out.
    void writeText(QByteArrayView name, QStringView text);
    // Writes the text whose UTF-8 is `utf8` (valid, as isPlainUtf8() accepts) exactly as
    // writeText() writes that text, copying the bytes where the chosen form is UTF-8 or ASCII.
    void writeUtf8Text(QByteArrayView name, QByteArrayView utf8) {
        if (beginUtf8Text(name, utf8))
            writeBytes(utf8);
    }
    // The first part of writeUtf8Text(): when the chosen form holds `utf8` as it is, writes the
    // name, type and length and returns true (the caller appends the bytes, or has them written
    // otherwise); else writes the whole property and returns false.
    bool beginUtf8Text(QByteArrayView name, QByteArrayView utf8);
    // Appends `bytes` as they are.
    void writeBytes(QByteArrayView bytes) {
        if (bytes.isEmpty())
            return;
        std::memcpy(room(bytes.size()), bytes.data(), size_t(bytes.size()));
        m_size += bytes.size();
    }
    void writeBool(QByteArrayView name, bool value) {
        putShortString(name);
        put(char(value ? RecordStream::ValueType::True : RecordStream::ValueType::False));
    }
    // End of the properties and end of the (never present) children.
    void endRecord() {
        char* out = room(2);
        out[0] = 0;
        out[1] = 0;
        m_size += 2;
    }

    qsizetype size() const { return m_size; }
    // The bytes written so far, valid until the next write.
    QByteArrayView written() const { return QByteArrayView(m_buffer.constData(), m_size); }
    // Forgets the written bytes and keeps the buffer for the next ones.
    void clear() { m_size = 0; }
    // Hands the written bytes over and leaves the writer empty.
    QByteArray take();

private:
    // The helpers below run several times per cell, so they are inline.
    // Makes room for `count` more bytes and returns where they go; `m_size` is not advanced.
    char* room(qsizetype count) {
        if (m_size + count > m_buffer.size())
            grow(m_size + count);
        return m_buffer.data() + m_size;
    }
    void grow(qsizetype needed);
    void put(char byte) {
        *room(1) = byte;
        ++m_size;
    }
    void putShortString(QByteArrayView text) {
        Q_ASSERT(text.size() < 256);
        char* out = room(1 + text.size());
        out[0] = char(text.size());
        if (!text.isEmpty()) // an empty view may hold no pointer at all
            std::memcpy(out + 1, text.data(), size_t(text.size()));
        m_size += 1 + text.size();
    }
    void putInt32(char* at, qint32 value);

    QByteArray m_buffer; // its size is the capacity in use; the written bytes are [0, m_size)
    qsizetype m_size = 0;
};
