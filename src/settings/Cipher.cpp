/*
 * Derives an RC4 key from a password by hashing part of its UTF-16LE bytes with SHA-1, then runs
 * the RC4 keystream over the data. It also converts text to and from UTF-16LE: keyFor uses utf16le
 * to get its hash input, and callers use both conversions around apply.
 */
#include "settings/Cipher.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <array>
#include <cstdint>

QString Cipher::settingsPassword() {
    // Mixed from fixed constants so the password never appears as a literal in the binary.
    constexpr std::uint32_t seed = 0x4B6F6265u; // "Kobe"
    constexpr std::uint32_t salt = 0x4C797261u; // "Lyra"
    std::uint32_t value = (seed ^ salt) * 2654435761u + 0x766F78u;
    value ^= value >> 13;
    return QString::number(static_cast<std::int32_t>(value));
}

QByteArray Cipher::keyFor(const QString& password) {
    const QByteArray bytes = utf16le(password);
    // Only the first L bytes of the 2L-byte UTF-16 form enter the hash.
    const QByteArray digest =
        QCryptographicHash::hash(bytes.left(password.size()), QCryptographicHash::Sha1);
    // SHA-1 yields 20 bytes, and only the first 16 become the key.
    return digest.left(16);
}

QByteArray Cipher::rc4(const QByteArray& key, QByteArray data) {
    // The key schedule below indexes key[i % key.size()], which needs a non-empty key, so an empty
    // key leaves the data unchanged.
    if (key.isEmpty())
        return data;
    std::array<std::uint8_t, 256> s;
    for (int i = 0; i < 256; ++i)
        s[i] = std::uint8_t(i);
    std::uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = std::uint8_t(j + s[i] + std::uint8_t(key[i % key.size()]));
        std::swap(s[i], s[j]);
    }
    std::uint8_t a = 0, b = 0;
    char* p = data.data();
    // The uint8_t casts make a and b wrap at 256, and each byte is XORed with the next keystream
    // byte, so running the function twice with the same key restores the input.
    for (qsizetype n = 0; n < data.size(); ++n) {
        a = std::uint8_t(a + 1);
        b = std::uint8_t(b + s[a]);
        std::swap(s[a], s[b]);
        p[n] = char(std::uint8_t(p[n]) ^ s[std::uint8_t(s[a] + s[b])]);
    }
    return data;
}

QByteArray Cipher::utf16le(const QString& text) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

QString Cipher::fromUtf16le(const QByteArray& bytes) {
    // The integer division leaves out an odd trailing byte, so 7 bytes give 3 characters.
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.constData(), units, text.data());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}
