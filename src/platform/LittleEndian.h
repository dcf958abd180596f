#pragma once
// Binary file formats (WAV headers, pictures in RTF) store their numbers little-endian.

#include <QByteArray>
#include <QtEndian>

template <typename T>
void appendLittleEndian(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}
