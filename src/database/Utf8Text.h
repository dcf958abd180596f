#pragma once
// UTF-8 conversions tuned for song texts: mostly ASCII with accented letters between.

#include <QByteArrayView>
#include <QString>

// Always the same result as QString::fromUtf8(), about twice as fast on such texts.
QString utf8ToString(QByteArrayView bytes);

// Bytes `appendUtf8` may need for `units` UTF-16 units.
qsizetype utf8Capacity(qsizetype units);
// Writes `text` as UTF-8 at `out`, which has utf8Capacity(text.size()) bytes, and returns the
// end of the bytes written: always the same bytes as Qt's stateless UTF-8 encoder (a lone
// surrogate becomes U+FFFD).
char* appendUtf8(char* out, QStringView text);

// Whether `bytes` is UTF-8 that QString::fromUtf8() decodes without loss and that encodes back
// into the same bytes: valid (no overlong forms, surrogates or code points beyond U+10FFFF), no
// noncharacter, no leading byte-order mark. Runs of ASCII and two-byte sequences are checked
// sixteen bytes at a time.
bool isPlainUtf8(QByteArrayView bytes);
// Whether every byte is below 0x80.
bool isAscii(QByteArrayView bytes);
// The UTF-16 units of valid UTF-8 `bytes` (a four-byte sequence takes two).
qsizetype utf16Length(QByteArrayView bytes);
