/*
 * Assembles record-stream bytes in one growing buffer through chained calls, each appending a
 * piece and returning the builder, so a fixture reads as record(...), a run of typed properties,
 * then end(). Names and short strings carry a one-byte length prefix. Each property is its name, a
 * one-byte type code, then its value, with numbers in little-endian order.
 */
#pragma once
// Builds record-stream bytes by hand, independently of RecordWriter, for fixtures and for
// checking what the writer produced.

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

class StreamBytes {
public:
    // Signature, class name, empty object name.
    StreamBytes& record(QByteArrayView className) {
        m_bytes += "TPF0";
        return shortString(className).byte(0);
    }
    // End of properties and end of children.
    StreamBytes& end() { return byte(0).byte(0); }
    // The prefix is the length cast to one byte, so the text must be at most 255 bytes long.
    StreamBytes& shortString(QByteArrayView text) {
        byte(quint8(text.size()));
        m_bytes += text;
        return *this;
    }
    StreamBytes& name(QByteArrayView propertyName) { return shortString(propertyName); }
    StreamBytes& byte(quint8 value) {
        m_bytes += char(value);
        return *this;
    }
    // Writes the value's bytes little-endian whatever the host order is: qint16 0x0102 appends 02
    // then 01.
    template <typename T> StreamBytes& le(T value) {
        char buffer[sizeof(T)];
        qToLittleEndian<T>(value, buffer);
        m_bytes.append(buffer, sizeof(T));
        return *this;
    }
    StreamBytes& raw(QByteArrayView bytes) {
        m_bytes += bytes;
        return *this;
    }
    // A boolean has no payload: the type byte itself carries the value, 9 for true and 8 for
    // false.
    StreamBytes& boolean(QByteArrayView propertyName, bool value) {
        return name(propertyName).byte(value ? 9 : 8);
    }
    StreamBytes& int8(QByteArrayView propertyName, qint8 value) {
        return name(propertyName).byte(2).byte(quint8(value));
    }
    StreamBytes& int16(QByteArrayView propertyName, qint16 value) {
        return name(propertyName).byte(3).le<qint16>(value);
    }
    StreamBytes& int32(QByteArrayView propertyName, qint32 value) {
        return name(propertyName).byte(4).le<qint32>(value);
    }
    // A String (type 6) value.
    StreamBytes& text(QByteArrayView propertyName, QByteArrayView ascii) {
        return name(propertyName).byte(6).shortString(ascii);
    }

    const QByteArray& bytes() const { return m_bytes; }
    // The implicit conversion lets a finished chain be passed wherever a QByteArray is expected.
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
