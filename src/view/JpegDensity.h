#pragma once
// `GetDPIFromJPG`: the horizontal and vertical density a JPEG file states in its JFIF header,
// read as the two raw numbers (Qt converts them by their unit and hides them). The unit byte is
// not looked at; a picture without a JFIF header has density 0 × 0.

#include <QByteArrayView>
#include <QString>

struct JpegDensity {
    int x = 0;
    int y = 0;
    bool operator==(const JpegDensity&) const = default;
};

// The density in the first 1000 bytes of a file: after the first "JFIF" followed by a zero
// byte, the big-endian numbers 8 and 10 bytes after the "J". Numbers that would lie past the
// bytes given count as unknown.
JpegDensity jfifDensity(QByteArrayView head);
// The same for a file; 0 × 0 when it cannot be read.
JpegDensity GetDPIFromJPG(const QString& fileName);
