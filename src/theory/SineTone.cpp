#include "theory/SineTone.h"

#include "platform/Messages.h"
#include "theory/SoundOutput.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

void put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray MakeSoundMetronom(int frequency, int milliseconds, int amplitude) {
    if (frequency > 0.6 * ToneSampleRate) {
        SMS(QString("Sample rate of %1 is too Low to play a tone of %2Hz")
                .arg(ToneSampleRate)
                .arg(frequency));
        return {};
    }
    const qint64 ms = std::clamp<qint64>(milliseconds, 0, MaxToneMilliseconds);
    const double amp = qBound(0, amplitude, 127);
    const qint64 count = ms * ToneSampleRate / 1000;

    QByteArray out;
    out.reserve(int(46 + count));
    out.append("RIFF");
    put32(out, quint32(count + 38));
    out.append("WAVEfmt ");
    put32(out, 18);
    put16(out, 1);              // PCM
    put16(out, 1);              // mono
    put32(out, ToneSampleRate); // samples per second
    put32(out, ToneSampleRate); // bytes per second
    put16(out, 1);              // block align
    put16(out, 8);              // bits per sample
    put16(out, 0);              // extra format bytes
    out.append("data");
    put32(out, quint32(count));
    const double step = 2 * M_PI * frequency / ToneSampleRate;
    for (qint64 i = 0; i < count; ++i)
        out.append(char(quint8(int(std::trunc(std::sin(step * double(i)) * amp)) + 127)));
    return out;
}

bool MakeSound(SoundOutput& output, int frequency, int milliseconds, int amplitude) {
    const QByteArray image = MakeSoundMetronom(frequency, milliseconds, amplitude);
    return !image.isEmpty() && output.playWav(image);
}
