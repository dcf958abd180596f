#pragma once
// The cipher of protected files: RC4 keyed with the first 16 bytes of the SHA-1 digest of the
// password's first L UTF-16LE bytes (L = the password's length in characters), run as one
// stream over the whole byte sequence. Enciphering and deciphering are the same operation.

#include <QByteArray>
#include <QString>

namespace Cipher {

// The password of settings, looks, backups and language tables.
QString settingsPassword();

QByteArray keyFor(const QString& password);
QByteArray rc4(const QByteArray& key, QByteArray data);
inline QByteArray apply(const QString& password, const QByteArray& data) {
    return rc4(keyFor(password), data);
}

// Text <-> UTF-16LE bytes without byte-order mark. Decoding drops an odd trailing byte and a
// leading byte-order mark.
QByteArray utf16le(const QString& text);
QString fromUtf16le(const QByteArray& bytes);

} // namespace Cipher
