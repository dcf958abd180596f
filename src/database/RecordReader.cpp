/*
 * Implements a bounds-checked reader over a byte buffer of TPF0 records, with one cursor (m_pos)
 * advancing through signatures, names, property names and typed values. Each read first calls
 * need(), which records an end-of-data fault when too few bytes remain. fail() keeps only the
 * first message and moves the cursor to the end, so every later read fails and the caller can
 * check failed() once. Typed readers accept only their own value types; readTextOrUtf8 can hand
 * back raw bytes instead of decoding them, and skipValue walks any value by its layout, up to a
 * nesting limit.
 */
#include "database/RecordReader.h"

#include "database/RecordStream.h"
#include "database/Utf8Text.h"

#include <QStringDecoder>
#include <QtEndian>
#include <utility>

using RecordStream::ValueType;

namespace {

// Lists and collections may nest; a limit keeps hostile input from exhausting the stack.
constexpr int MaxNesting = 32;

} // namespace

RecordReader::RecordReader(QByteArrayView data, QString sourceName)
    : m_data(data), m_sourceName(std::move(sourceName)) {}

bool RecordReader::fail(qsizetype at, const QString& reason) {
    // Only the first fault is kept; later ones, including the end-of-data faults that follow from
    // the cursor move below, leave it untouched.
    if (!failed()) {
        // One arg() call, so that a "%" in the file name is never taken for a placeholder.
        m_error = QStringLiteral("Error reading file %1 at offset %2: %3")
                      .arg(m_sourceName, QString::number(at), reason);
    }
    // Moving to the end makes every later need() fail, so reading stops without each caller
    // checking.
    m_pos = m_data.size();
    return false;
}

bool RecordReader::endOfData() {
    return fail(m_pos, QStringLiteral("unexpected end of data"));
}

bool RecordReader::readLength(qsizetype unitSize, qsizetype* length) {
    const qsizetype at = m_pos;
    if (!need(4))
        return false;
    // Widened to 64 bits before the multiplication below, so value × unitSize cannot overflow.
    const qint64 value = qFromLittleEndian<qint32>(m_data.data() + m_pos);
    m_pos += 4;
    if (value < 0)
        return fail(at, QStringLiteral("negative length %1").arg(value));
    // The whole payload is checked before anything is sliced: a WString of length 5 needs 10 bytes
    // after the length.
    if (value * unitSize > remaining()) {
        return fail(at, QStringLiteral("length %1 exceeds the %2 bytes that remain")
                            .arg(value * unitSize)
                            .arg(remaining()));
    }
    *length = qsizetype(value);
    return true;
}

bool RecordReader::unexpectedType(qsizetype at, quint8 type, const char* expected) {
    return fail(at, QStringLiteral("expected %1 value, found value type %2")
                        .arg(QLatin1StringView(expected))
                        .arg(type));
}

bool RecordReader::beginRecord(QByteArrayView* className) {
    const qsizetype at = m_pos;
    if (!need(RecordStream::Signature.size()))
        return false;
    if (!RecordStream::sameBytes(m_data.sliced(m_pos, RecordStream::Signature.size()),
                                 RecordStream::Signature))
        return fail(at, QStringLiteral("the record does not start with TPF0"));
    m_pos += RecordStream::Signature.size();
    QByteArrayView objectName;
    // The object name is read only to move past it; the caller gets only the class name.
    return readShortString(className) && readShortString(&objectName);
}

bool RecordReader::nextProperty(QByteArrayView* name) {
    if (!need(1))
        return false;
    m_propertyOffset = m_pos;
    // A non-zero byte is the length of a property name; a zero ends the property list.
    if (peekByte() != 0)
        return readShortString(name);
    ++m_pos;
    const qsizetype childrenAt = m_pos;
    if (!need(1))
        return false;
    // A second zero must follow as the empty list of children, and anything else is a fault.
    // Either way false ends the record, so callers tell the two cases apart with failed().
    if (takeByte() != 0)
        return fail(childrenAt, QStringLiteral("the record has children"));
    return false;
}

bool RecordReader::readInteger(qint64* value) {
    const qsizetype at = m_pos;
    if (!need(1))
        return false;
    const quint8 type = takeByte();
    // The payload pointer is taken before skip() checks that its bytes exist, and it is only
    // dereferenced after that check passes.
    const char* payload = m_data.data() + m_pos;
    switch (ValueType(type)) {
    case ValueType::Int8:
        if (!skip(1))
            return false;
        *value = qint8(payload[0]);
        return true;
    case ValueType::Int16:
        if (!skip(2))
            return false;
        *value = qFromLittleEndian<qint16>(payload);
        return true;
    case ValueType::Int32:
        if (!skip(4))
            return false;
        *value = qFromLittleEndian<qint32>(payload);
        return true;
    case ValueType::Int64:
        if (!skip(8))
            return false;
        *value = qFromLittleEndian<qint64>(payload);
        return true;
    default:
        return unexpectedType(at, type, "an integer");
    }
}

bool RecordReader::readInteger32(qint64* value) {
    // The type byte is only peeked, so the fault is reported at the start of the value and
    // readInteger is never reached for a 64-bit value.
    if (need(1) && ValueType(peekByte()) == ValueType::Int64)
        return fail(m_pos, QStringLiteral("the value is stored as a 64-bit integer"));
    return readInteger(value);
}

bool RecordReader::readText(QString* value) {
    const qsizetype at = m_pos;
    m_lastTextInvalid = false;
    if (!need(1))
        return false;
    const quint8 type = takeByte();
    qsizetype length = 0;
    switch (ValueType(type)) {
    case ValueType::String: {
        // Short and long strings are 8-bit text; this writer only puts ASCII into them.
        QByteArrayView bytes;
        if (!readShortString(&bytes))
            return false;
        *value = QString::fromLatin1(bytes);
        return true;
    }
    case ValueType::LString:
        if (!readLength(1, &length))
            return false;
        *value = QString::fromLatin1(m_data.data() + m_pos, length);
        m_pos += length;
        return true;
    case ValueType::UTF8String:
        if (!readLength(1, &length))
            return false;
        *value = utf8ToString(m_data.sliced(m_pos, length));
        // Replacement characters come from the bytes themselves or from invalid sequences;
        // only the rare text holding one is decoded again to tell which.
        if (value->contains(QChar::ReplacementCharacter)) {
            // Stateless: a sequence cut off at the end of the text is as invalid as one
            // broken in its middle.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString check = decoder.decode(m_data.sliced(m_pos, length));
            // The decoded copy is thrown away; only the decoder's error flag is kept.
            m_lastTextInvalid = decoder.hasError();
        }
        m_pos += length;
        return true;
    case ValueType::WString: {
        // Here the length counts 16-bit units, so 2 bytes per unit are required and the cursor
        // moves by twice the length.
        if (!readLength(2, &length))
            return false;
        QString text(length, Qt::Uninitialized);
        // Converts each little-endian unit straight into the storage of the string.
        qFromLittleEndian<quint16>(m_data.data() + m_pos, length, text.data());
        *value = std::move(text);
        m_pos += 2 * length;
        return true;
    }
    default:
        return unexpectedType(at, type, "a text");
    }
}

bool RecordReader::readTextOrUtf8(QString* value, QByteArrayView* utf8, qsizetype minBytes) {
    *utf8 = QByteArrayView();
    // With fewer than two bytes left, or after a fault, nothing can be handed back as bytes, so
    // readText reads the value and reports any fault.
    if (remaining() < 2 || failed())
        return readText(value);
    const qsizetype at = m_pos;
    const ValueType type = ValueType(peekByte());
    // The type byte is consumed here; on the fallback path the cursor returns to `at`, so readText
    // reads it again.
    ++m_pos;
    QByteArrayView bytes;
    bool plain = false;
    switch (type) {
    case ValueType::String:
        if (!readShortString(&bytes))
            return false;
        // Short and long strings are read as Latin-1: the same as UTF-8 only for ASCII.
        plain = bytes.size() >= minBytes && isAscii(bytes);
        break;
    case ValueType::LString:
    case ValueType::UTF8String: {
        qsizetype length = 0;
        if (!readLength(1, &length))
            return false;
        bytes = m_data.sliced(m_pos, length);
        m_pos += length;
        plain = length >= minBytes &&
                (type == ValueType::UTF8String ? isPlainUtf8(bytes) : isAscii(bytes));
        break;
    }
    default:
        break;
    }
    // Any text not handed back as bytes, such as a 3-byte ASCII string with minBytes 4 or any
    // WString, is reread from its type byte and decoded.
    if (!plain) {
        m_pos = at;
        return readText(value);
    }
    // The raw bytes skip the invalid-UTF-8 check, so the flag left by an earlier text is cleared.
    m_lastTextInvalid = false;
    *utf8 = bytes;
    return true;
}

bool RecordReader::readBool(bool* value) {
    const qsizetype at = m_pos;
    if (!need(1))
        return false;
    const quint8 type = takeByte();
    if (ValueType(type) != ValueType::False && ValueType(type) != ValueType::True)
        return unexpectedType(at, type, "a Boolean");
    *value = ValueType(type) == ValueType::True;
    return true;
}

bool RecordReader::skipValue(int depth) {
    const qsizetype at = m_pos;
    if (!need(1))
        return false;
    const quint8 type = takeByte();
    qsizetype length = 0;
    QByteArrayView text;
    switch (ValueType(type)) {
    case ValueType::Null:
    case ValueType::Nil:
    case ValueType::False:
    case ValueType::True:
        // These types carry no payload beyond the type byte.
        return true;
    case ValueType::Int8:
        return skip(1);
    case ValueType::Int16:
        return skip(2);
    case ValueType::Int32:
    case ValueType::Single:
        return skip(4);
    case ValueType::Int64:
    case ValueType::Double:
    case ValueType::Currency:
    case ValueType::Date:
        return skip(8);
    case ValueType::Extended:
        return skip(10);
    case ValueType::String:
    case ValueType::Ident:
        return readShortString(&text);
    case ValueType::LString:
    case ValueType::UTF8String:
    case ValueType::Binary:
        return readLength(1, &length) && skip(length);
    case ValueType::WString:
        return readLength(2, &length) && skip(2 * length);
    case ValueType::Set:
        // A set is a run of short names ended by an empty one.
        do {
            if (!readShortString(&text))
                return false;
        } while (!text.isEmpty());
        return true;
    case ValueType::List:
        // The depth check comes before descending, so at most MaxNesting nested lists or
        // collections are entered.
        if (depth >= MaxNesting)
            return fail(at, QStringLiteral("values nested too deeply"));
        // List items follow until a 0 byte, which skip(1) then consumes; each item is one nested
        // value, one level deeper.
        while (need(1) && peekByte() != 0) {
            if (!skipValue(depth + 1))
                return false;
        }
        return skip(1);
    case ValueType::Collection:
        if (depth >= MaxNesting)
            return fail(at, QStringLiteral("values nested too deeply"));
        return skipCollection(depth);
    }
    // A type byte that matches no case above is a fault rather than a guess.
    return fail(at, QStringLiteral("unknown value type %1").arg(type));
}

// Items until a 0: each an optional integer order value, a list marker and properties up to an
// empty name.
bool RecordReader::skipCollection(int depth) {
    while (need(1) && peekByte() != 0) {
        const quint8 first = peekByte();
        if (first == quint8(ValueType::Int8) || first == quint8(ValueType::Int16) ||
            first == quint8(ValueType::Int32)) {
            // The order value is read only to move past it.
            qint64 order = 0;
            if (!readInteger(&order))
                return false;
        }
        const qsizetype markerAt = m_pos;
        if (!need(1))
            return false;
        if (takeByte() != quint8(ValueType::List))
            return fail(markerAt, QStringLiteral("a collection item does not start with a list"));
        QByteArrayView name;
        // Each property is a short name and one value. A 0 byte ends the item and is consumed by
        // skip(1), and a final 0 ends the collection.
        while (need(1) && peekByte() != 0) {
            if (!readShortString(&name) || !skipValue(depth + 1))
                return false;
        }
        if (!skip(1))
            return false;
    }
    return skip(1);
}
