/*
 * Decodes a byte stream of concatenated records into a table of strings. Each record holds the
 * four bytes "TPF0", a class name, an object name, name/value properties ending at an empty name,
 * and one closing byte. A TGridPropIO record sizes the table from RowCount and ColCount, and each
 * TGridCellIO record writes its Cell text at Row and Col. The Cursor keeps a sticky failure flag,
 * so a short read stops decoding, and the flag is reported as "truncated" unless another error
 * returned first.
 */
#include "BankStreamDecoder.h"

namespace {

struct Cursor {
    const QByteArray& data;
    int pos = 0;
    bool bad = false;

    // Once a read would pass the end, `bad` stays set and every later read returns zero or empty.
    bool has(int n) {
        if (pos + n > data.size())
            bad = true;
        return !bad;
    }
    quint32 uint(int bytes) {
        if (!has(bytes))
            return 0;
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= quint32(quint8(data[pos + i])) << (8 * i);
        pos += bytes;
        return v;
    }
    QByteArray take(int n) {
        if (!has(n))
            return {};
        const QByteArray b = data.mid(pos, n);
        pos += n;
        return b;
    }
    // A one-byte length followed by that many bytes.
    QByteArray shortString() { return take(int(uint(1))); }
    // A property value of the types grid files use, as text.
    QString value() {
        // The tag byte picks the encoding; an unknown tag marks the stream bad.
        switch (uint(1)) {
        case 2:
            return QString::number(qint8(uint(1)));
        case 3:
            return QString::number(qint16(uint(2)));
        case 4:
            return QString::number(qint32(uint(4)));
        case 6:
            return QString::fromLatin1(shortString());
        case 8:
            return "False";
        case 9:
            return "True";
        case 12:
            return QString::fromLatin1(take(int(uint(4))));
        case 18: {
            // The count is in UTF-16 code units, two bytes each.
            const QByteArray b = take(2 * int(uint(4)));
            return QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()),
                                      b.size() / 2);
        }
        case 20:
            return QString::fromUtf8(take(int(uint(4))));
        default:
            bad = true;
            return {};
        }
    }
};

} // namespace

DecodedBank decodeBank(const QByteArray& bytes) {
    DecodedBank bank;
    Cursor c{bytes};
    // Empty input gives an empty bank with no error.
    while (c.pos < bytes.size() && !c.bad) {
        if (c.take(4) != "TPF0") {
            bank.error = "no signature at " + QString::number(c.pos);
            return bank;
        }
        const QByteArray cls = c.shortString();
        c.shortString(); // object name
        QMap<QString, QString> props;
        while (!c.bad) {
            const QByteArray name = c.shortString();
            if (name.isEmpty())
                break;
            props.insert(QString::fromLatin1(name), c.value());
        }
        c.uint(1); // end of children
        if (cls == "TGridPropIO") {
            bank.header = props;
            bank.rows.resize(props.value("RowCount").toInt());
            for (QStringList& row : bank.rows)
                row = QStringList(props.value("ColCount").toInt());
        } else if (cls == "TGridCellIO") {
            const int col = props.value("Col").toInt(), row = props.value("Row").toInt();
            // A cell before the header finds no rows and fails this check.
            if (row >= bank.rows.size() || col >= bank.rows[row].size()) {
                bank.error = "cell outside the table";
                return bank;
            }
            bank.rows[row][col] = props.value("Cell");
        } else {
            bank.error = "unexpected record " + QString::fromLatin1(cls);
            return bank;
        }
    }
    if (c.bad)
        bank.error = "truncated";
    return bank;
}
