#include "database/RecordWriter.h"

#include "database/RecordStream.h"
#include "database/Utf8Text.h"

#include <QtEndian>
#include <cstring>
#include <limits>
#include <utility>

using RecordStream::ValueType;

namespace {

constexpr qsizetype ShortStringLimit = 256;

char typeByte(ValueType type) {
    return char(type);
}

} // namespace

RecordWriter::RecordWriter(qsizetype expectedSize) {
    if (expectedSize > 0)
        m_buffer.resize(expectedSize);
}

void RecordWriter::grow(qsizetype needed) {
    m_buffer.resize(qMax(needed, m_buffer.size() * 2));
}

void RecordWriter::putInt32(char* at, qint32 value) {
    qToLittleEndian<qint32>(value, at);
}

void RecordWriter::beginRecord(QByteArrayView className) {
    char* out = room(RecordStream::Signature.size());
    std::memcpy(out, RecordStream::Signature.data(), size_t(RecordStream::Signature.size()));
    m_size += RecordStream::Signature.size();
    putShortString(className);
    putShortString({});
}

void RecordWriter::writeInteger(QByteArrayView name, qint32 value) {
    putShortString(name);
    if (value >= std::numeric_limits<qint8>::min() && value <= std::numeric_limits<qint8>::max()) {
        char* out = room(2);
        out[0] = typeByte(ValueType::Int8);
        out[1] = char(qint8(value));
        m_size += 2;
    } else if (value >= std::numeric_limits<qint16>::min() &&
               value <= std::numeric_limits<qint16>::max()) {
        char* out = room(3);
        out[0] = typeByte(ValueType::Int16);
        qToLittleEndian<qint16>(qint16(value), out + 1);
        m_size += 3;
    } else {
        char* out = room(5);
        out[0] = typeByte(ValueType::Int32);
        putInt32(out + 1, value);
        m_size += 5;
    }
}

void RecordWriter::writeText(QByteArrayView name, QStringView text) {
    if (text.isEmpty())
        return;
    putShortString(name);

    // Encode straight into the buffer behind room for the type byte and a 4-byte length, then
    // decide the type from the encoded size. Every non-ASCII UTF-16 unit takes at least two
    // UTF-8 bytes, so the text is pure ASCII exactly when both sizes are equal.
    const qsizetype units = text.size();
    constexpr qsizetype headerSize = 5;
    char* out = room(headerSize + qMax(utf8Capacity(units), 2 * units));
    char* payload = out + headerSize;
    const qsizetype bytes = appendUtf8(payload, text) - payload;

    if (bytes >= 2 * units) {
        // The UTF-16 form is no longer than the UTF-8 one; it fits in the room reserved above.
        out[0] = typeByte(ValueType::WString);
        putInt32(out + 1, qint32(units));
        qToLittleEndian<quint16>(text.utf16(), units, payload);
        m_size += headerSize + 2 * units;
    } else if (bytes > units) {
        out[0] = typeByte(ValueType::UTF8String);
        putInt32(out + 1, qint32(bytes));
        m_size += headerSize + bytes;
    } else if (bytes < ShortStringLimit) {
        out[0] = typeByte(ValueType::String);
        out[1] = char(bytes);
        std::memmove(out + 2, payload, size_t(bytes));
        m_size += 2 + bytes;
    } else {
        out[0] = typeByte(ValueType::LString);
        putInt32(out + 1, qint32(bytes));
        m_size += headerSize + bytes;
    }
}

bool RecordWriter::beginUtf8Text(QByteArrayView name, QByteArrayView utf8) {
    const qsizetype bytes = utf8.size();
    const qsizetype units = utf16Length(utf8);
    // The same choice of form as writeText(); the UTF-16 form needs the decoded text.
    if (bytes == 0 || bytes >= 2 * units) {
        writeText(name, utf8ToString(utf8));
        return false;
    }
    putShortString(name);
    constexpr qsizetype headerSize = 5;
    char* out = room(headerSize);
    if (bytes > units) {
        out[0] = typeByte(ValueType::UTF8String);
        putInt32(out + 1, qint32(bytes));
        m_size += headerSize;
    } else if (bytes < ShortStringLimit) {
        out[0] = typeByte(ValueType::String);
        out[1] = char(bytes);
        m_size += 2;
    } else {
        out[0] = typeByte(ValueType::LString);
        putInt32(out + 1, qint32(bytes));
        m_size += headerSize;
    }
    return true;
}

QByteArray RecordWriter::take() {
    m_buffer.resize(m_size);
    m_size = 0;
    return std::exchange(m_buffer, QByteArray());
}
