#pragma once
// Shared vocabulary of the "TPF0" record stream: the signature and the value type bytes.

#include <QByteArrayView>
#include <QtGlobal>
#include <cstring>

namespace RecordStream {

// Every record opens with these four bytes.
inline constexpr QByteArrayView Signature("TPF0");

// The type byte in front of every property value.
enum class ValueType : quint8 {
    Null = 0,
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6,
    Ident = 7,
    False = 8,
    True = 9,
    Binary = 10,
    Set = 11,
    LString = 12,
    Nil = 13,
    Collection = 14,
    Single = 15,
    Currency = 16,
    Date = 17,
    WString = 18,
    Int64 = 19,
    UTF8String = 20,
    Double = 21,
};

// Byte-wise equality that the compiler can inline for the short constant names of the format
// (QByteArrayView's own comparison is an out-of-line call, made several times per cell).
inline bool sameBytes(QByteArrayView a, QByteArrayView b) {
    return a.size() == b.size() &&
           (a.isEmpty() || std::memcmp(a.data(), b.data(), size_t(a.size())) == 0);
}

} // namespace RecordStream
