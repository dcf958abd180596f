/*
 * Builds an 8-bit mono WAV image of a sine tone in memory and hands it to the sound output, which
 * mixes it beside the synthesiser.
 */
#include "theory/SineTone.h"

#include "audio/WavImage.h"
#include "platform/Messages.h"
#include "theory/SoundOutput.h"

#include <algorithm>
#include <cmath>

QByteArray MakeSoundMetronom(int frequency, int milliseconds, int amplitude) {
    // The limit is 26,460 Hz; above it an SMS message is raised and an empty image is returned.
    if (frequency > 0.6 * ToneSampleRate) {
        SMS(QString("Sample rate of %1 is too Low to play a tone of %2Hz")
                .arg(ToneSampleRate)
                .arg(frequency));
        return {};
    }
    const qint64 ms = std::clamp<qint64>(milliseconds, 0, MaxToneMilliseconds);
    const double amp = qBound(0, amplitude, 127);
    const qint64 count = ms * ToneSampleRate / 1000;

    // 8-bit mono, one byte per sample.
    QByteArray out = wavHeader({ToneSampleRate, 1, 8, true}, quint32(count));
    out.reserve(out.size() + int(count));
    const double step = 2 * M_PI * frequency / ToneSampleRate;
    for (qint64 i = 0; i < count; ++i)
        out.append(char(quint8(int(std::trunc(std::sin(step * double(i)) * amp)) + 127)));
    return out;
}

bool MakeSound(SoundOutput& output, int frequency, int milliseconds, int amplitude) {
    const QByteArray image = MakeSoundMetronom(frequency, milliseconds, amplitude);
    return !image.isEmpty() && output.playWav(image);
}
