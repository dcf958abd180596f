/*
 * Checks the settings cipher. RC4 is tested against fixed key, plaintext and ciphertext triples.
 * The key is the first 16 bytes of the SHA-1 hash of part of the password. One key stream covers a
 * whole file, so applying it twice restores the bytes. The settings password has a decimal form,
 * and UTF-16LE decoding is tested too.
 */
#include "settings/Cipher.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

TEST(Cipher, Rc4MatchesTheKnownTestVectors) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipherHex;
    } cases[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cipher::rc4(c.key, c.plain).toHex(), QByteArray(c.cipherHex)) << c.key;
}

TEST(Cipher, KeyHashesOnlyTheFirstHalfOfThePasswordBytes) {
    // Six characters contribute six bytes: the low byte and a zero byte of the first three.
    const QByteArray expected =
        QCryptographicHash::hash(QByteArray("a\0b\0c\0", 6), QCryptographicHash::Sha1).left(16);
    EXPECT_EQ(Cipher::keyFor("abcdef"), expected);
    // "abcxyz" shares only its first three characters with "abcdef", so the last three never reach
    // the hash.
    EXPECT_EQ(Cipher::keyFor("abcxyz"), expected);
    EXPECT_EQ(Cipher::keyFor("abcdef").size(), 16);
}

TEST(Cipher, WholeFileIsOneStreamAndApplyingTwiceRestores) {
    QByteArray data(5000, 'x');
    const QByteArray once = Cipher::apply("123456", data);
    // No 512-byte block restarts the key stream.
    EXPECT_NE(once.mid(0, 512), once.mid(512, 512));
    EXPECT_EQ(Cipher::apply("123456", once), data);
}

TEST(Cipher, SettingsPasswordIsAShortSigned32BitDecimal) {
    const QString password = Cipher::settingsPassword();
    bool ok = false;
    const qlonglong value = password.toLongLong(&ok);
    EXPECT_TRUE(ok);
    EXPECT_GE(value, INT_MIN);
    EXPECT_LE(value, INT_MAX);
    // Eleven characters is the longest a signed 32-bit decimal can be, as in -2147483648.
    EXPECT_LE(password.size(), 11);
}

TEST(Cipher, Utf16DecodingDropsOddByteAndByteOrderMark) {
    QByteArray bytes = Cipher::utf16le(QString(QChar(0xFEFF)) + "Žluť");
    bytes.append('\x01');
    EXPECT_EQ(Cipher::fromUtf16le(bytes), "Žluť");
}
